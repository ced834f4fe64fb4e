// The pinyin-initial typing pass, the Backspace re-filter and prefix listing.
#include "editors/pinyin_filter.h"

#include "core/globals.h"
#include "editors/html_hint_tables.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvel {
namespace {

// Made-up initials, so every rule can be shown with short candidates.
std::string fakeInitial(std::string_view gbChar) {
    // The keys are GB bytes because the filter hands over GB characters. The map is static, so it
    // is built once, on the first call.
    static const std::map<std::string, std::string> initials = {
        {gb("中"), "zh"}, {gb("字"), "z"}, {gb("小"), "x"}, {gb("山"), "sh"}, {gb("三"), "s"},
        {gb("一"), "y"},  {gb("好"), "h"}, {gb("长"), "ch"}, {gb("词"), "c"}, {gb("安"), "a"},
    };
    // The view is copied into a string because a map with the default comparison can't be searched
    // by string_view.
    const auto it = initials.find(std::string(gbChar));
    // A character outside the table gives an empty initial, which the tests use as a character
    // that matches no letter.
    return it == initials.end() ? std::string() : it->second;
}

std::vector<std::string> gbs(std::initializer_list<const char*> words) {
    std::vector<std::string> out;
    for (const char* w : words) out.push_back(gb(w));
    return out;
}

class PinyinFilter : public ::testing::Test {
protected:
    void SetUp() override { initGlobals(); }

    // Feeds the letters one call at a time, as typing does, and returns only the list from the
    // last call. What was typed stays in the global filter set, so a second call goes on from the
    // first unless the set is cleared. Without letters the result is empty.
    static std::vector<std::string> type(const std::vector<std::string>& candidates, const std::string& letters) {
        std::vector<std::string> last;
        for (char c : letters)
            last = filterHintsByPinyinInitials(htmlPinyinFilterSet(), candidates, std::string(1, c), fakeInitial);
        return last;
    }
};

TEST_F(PinyinFilter, LettersUpToFourAcceptTheHFormAtEveryPosition) {
    // The initials are zh-x-sh-y, z-x-s-y, zh-x-s-h, x-zh and ch-c. Against "zxsy" the third fails
    // at its last character, the fourth and fifth at their first.
    const auto candidates = gbs({"中小山一", "字小三一", "中小三好", "小中", "长词"});
    EXPECT_EQ(type(candidates, "zxsy"), gbs({"中小山一", "字小三一"}));
}

TEST_F(PinyinFilter, HFormsAndExactMatchesByLetterCount) {
    struct Case {
        const char* name;
        std::string letters;
        std::vector<std::string> expected;
    } const cases[] = {
        {"z takes z and zh", "z", gbs({"中中中中中", "字字字字字", "中好"})},
        {"zh: z or zh, then h", "zh", gbs({"中好"})},
        {"c takes ch", "c", gbs({"长词"})},
        {"five letters are exact", "zzzzz", gbs({"字字字字字"})},
        {"ten letters list nothing", "zzzzzzzzzz", {}},
    };
    // For "zh" only 中好 (zh, h) stays, because the second character of 中中中中中 is zh and not h. With
    // five letters zh no longer passes for z, which leaves 字字字字字.
    const auto candidates = gbs({"中中中中中", "字字字字字", "中好", "长词"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case has to drop the letters of the one
        // before it.
        initGlobals();
        EXPECT_EQ(type(candidates, c.letters), c.expected);
        // Letters are recorded even when nothing is listed: the last case ends with ten.
        EXPECT_EQ(globals().htmlTypedLetters.size(), c.letters.size());
    }
}

TEST_F(PinyinFilter, EarlierPositionsCompareWithTheAcceptedLetters) {
    const auto candidates = gbs({"小一", "安一"});
    EXPECT_EQ(type(candidates, "x"), gbs({"小一"}));
    EXPECT_EQ(globals().htmlAcceptedLetters[0], "x");
    // "q" lists nothing and leaves slot 1 as it was...
    clearTypedLetters(htmlPinyinFilterSet());
    EXPECT_TRUE(type(candidates, "q").empty());
    EXPECT_EQ(globals().htmlAcceptedLetters[0], "x");
    // ...so the next letter is compared with the "x" kept there.
    EXPECT_EQ(type(candidates, "y"), gbs({"小一"}));
    EXPECT_EQ(globals().htmlAcceptedLetters[1], "y");
}

TEST_F(PinyinFilter, EqualCandidatesAreListedAsOftenAsTheyOccur) {
    // Both 小 entries come back, so the result is not reduced to distinct texts.
    const auto candidates = gbs({"小", "安", "小"});
    EXPECT_EQ(type(candidates, "x"), gbs({"小", "小"}));
}

TEST_F(PinyinFilter, ShortCandidatesAndCharactersWithoutInitialNeverMatch) {
    // "xy" needs two characters with initials x and y. The first candidate has only one, and the
    // bytes "ab" in the second have no entry in the table.
    const auto candidates = std::vector<std::string>{gb("小"), gb("小") + "ab", gb("小一")};
    EXPECT_EQ(type(candidates, "xy"), gbs({"小一"}));
}

TEST_F(PinyinFilter, RefilterFirstLetterOnlyForOneLetterExactAfterThat) {
    // The initials are zh-h, z-h, ch-c and sh-x. A single "z" takes zh as well, but "z", "h" is
    // compared exactly and drops 中好, which the typing pass would keep.
    const auto candidates = gbs({"中好", "字好", "长词", "山小"});
    struct Case {
        std::vector<std::string> typed;
        std::vector<std::string> expected;
    } const cases[] = {
        {{}, {}},
        {{"z"}, gbs({"中好", "字好"})},
        {{"s"}, gbs({"山小"})},
        {{"z", "h"}, gbs({"字好"})},
        {std::vector<std::string>(10, "z"), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(refilterByPinyin(c.typed, candidates, fakeInitial), c.expected);
}

TEST_F(PinyinFilter, BackspaceDropsTheLastLetterAndTheCount) {
    PinyinFilterSet set = htmlPinyinFilterSet();
    set.typedLetters = {"b", "g"};
    set.typedCount = 2;
    dropLastTypedLetter(set);
    EXPECT_EQ(set.typedLetters, std::vector<std::string>{"b"});
    EXPECT_EQ(set.typedCount, 1);
    dropLastTypedLetter(set);
    // The third drop meets an empty list and must leave the count at 0, not take it to -1.
    dropLastTypedLetter(set);
    EXPECT_TRUE(set.typedLetters.empty());
    EXPECT_EQ(set.typedCount, 0);
}

TEST_F(PinyinFilter, PrefixListingComparesBytes) {
    // 标题 occurs inside 表格标题 but does not start with 表格, and 表单 shares only the first character. An
    // empty prefix matches every entry.
    const auto entries = gbs({"表格", "表格标题", "标题", "表单"});
    EXPECT_EQ(entriesWithPrefix(entries, gb("表格")), gbs({"表格", "表格标题"}));
    EXPECT_EQ(entriesWithPrefix(entries, ""), entries);
    EXPECT_TRUE(entriesWithPrefix(entries, gb("表格标题栏")).empty());
}

TEST_F(PinyinFilter, RealInitialsPickTheTableTags) {
    loadHtmlTagHints();
    const auto& tags = globals().htmlTagHints;
    std::vector<std::string> last;
    // No initial function is passed here, so the filter's own lookup is used. The result after "g"
    // depends on the "b" recorded by the call before.
    for (const char* l : {"b", "g"}) last = filterHintsByPinyinInitials(htmlPinyinFilterSet(), tags, l);
    EXPECT_EQ(last, gbs({"表格", "表格标题", "表格列", "表格栏", "表格标头"}));
}

}  // namespace
}  // namespace tarvel
