// The CSS and JavaScript hint tables as the program embeds them.
#include "core/globals.h"
#include "editors/css_js_hint_tables.h"
#include "platform/text.h"
#include "translate/keyword_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel {
namespace {

// Pins the hint data built into the program: the CSS property names, the CSS value table and two
// JavaScript lists. Sizes, first and last entries and chosen lines are compared, and the value
// table is also checked against the CSS keyword table. The property names and JavaScript lists are
// read from globals(), so their load functions must run first. Entries are held in GB encoding,
// which is why the expected Chinese texts go through gb().
long countOf(const std::vector<std::string>& v, const std::string& s) { return std::count(v.begin(), v.end(), s); }

TEST(CssPropertyHintList, HoldsItsNamesInOrderWithTheThreeRepeats) {
    const std::string& text = cssPropertyHintText();
    EXPECT_EQ(text.size(), 2877u);
    // The text must not end in a line break; the last check of this test also wants no empty name
    // in the list.
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");
    loadCssPropertyHints();
    const std::vector<std::string>& names = globals().cssPropertyHints;
    ASSERT_EQ(names.size(), 246u);
    EXPECT_EQ(names.front(), gb("动画"));
    EXPECT_EQ(names[21], gb("边框宽度"));
    EXPECT_EQ(names.back(), gb("页面内容位置"));
    // With three names standing twice, the 246 entries hold at most 243 different ones.
    for (const char* twice : {"高度", "宽度", "文本阴影效果"}) EXPECT_EQ(countOf(names, gb(twice)), 2) << twice;
    EXPECT_EQ(countOf(names, std::string()), 0);
}

TEST(CssValueTable, KeysAndTellingLinesAsStored) {
    const std::vector<std::string> lines = splitLines(cssValueTableText());
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines.front(), gb("动画过渡类型-线性过渡,平滑过渡,由慢到快,由快到慢,慢到快再慢,"));
    // Only the key and its dash are compared for the last line, not its values.
    EXPECT_EQ(lines.back().substr(0, gb("设备扫描-").size()), gb("设备扫描-"));
    for (const char* told : {"背景图片-无背景图片,地址,线性渐变创建,径向渐变创建,重复线性渐变创建,重复径向渐变创建",
                             "边框样式-无轮廓,隐藏边框,点状轮廓,虚线轮廓,实线轮廓,双线轮廓,凹槽轮廓,凸槽轮廓,凹边轮廓,凸边轮廓",
                             "边框图片-无背景图片,地址,图片拉伸,图片静态平铺,图片动态平铺", "定位-无特殊定位,正常定位,绝对定位,以窗口定位",
                             "过渡-所有过渡,指定过渡,不指定过渡,", "背景图片区域- \\\\\\这个还没有翻译",
                             "背景绘制区域- \\\\\\这个还没有翻译",
                             "插入内容-不生成值,地址,插入字符串,使用计数器,使用所有计数器,增加其嵌套级别,减少其嵌套级别,插入前标记,插入后标记"})
        EXPECT_EQ(countOf(lines, gb(told)), 1) << told;
    int trailing = 0;
    std::vector<std::string> keys;
    for (const std::string& line : lines) {
        // Counts the lines that end in a comma, such as the one for 过渡. back() needs a line that
        // is not empty.
        trailing += line.back() == ',';
        keys.push_back(splitTagAttributeLine(line).tag);
    }
    EXPECT_EQ(trailing, 5);
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // Sorting brings equal keys next to each other, so finding no equal neighbours proves that
    // each key occurs once.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "keys are unique";
    const std::vector<TagAttributeLine> split = cssValueLines();
    const auto longest = std::max_element(split.begin(), split.end(), [](const auto& a, const auto& b) {
        return a.attributes.size() < b.attributes.size();
    });
    EXPECT_EQ(longest->tag, gb("列表项标记类型"));
    EXPECT_EQ(longest->attributes.size(), 20u);
}

// Each line offers the Chinese values the CSS keyword table lists under its
// property (up to the next heading), in table order.
TEST(CssValueTable, ValuesComeFromTheKeywordTablesValueRows) {
    const std::vector<std::string>& kw = cssKeywordTable().lines();
    const std::string sep(kKeywordSeparator);
    auto keyOf = [&](const std::string& l) { return l.substr(0, l.find(sep)); };
    for (const TagAttributeLine& line : cssValueLines()) {
        // Skips the placeholder lines: a single value with a blank at index 0 and three
        // backslashes from index 1. They have no keyword rows to compare with.
        if (line.attributes.size() == 1 && line.attributes[0].find("\\\\\\") == 1) continue;
        std::vector<std::string> expected;
        // The search starts at row 275, so the same word in an earlier row is not taken for the
        // property's heading.
        auto at = std::find_if(kw.begin() + 275, kw.end(), [&](const std::string& l) { return keyOf(l) == line.tag; });
        ASSERT_NE(at, kw.end()) << fromGb(line.tag).toStdString();
        // Steps over the heading, then collects rows until the table ends, a row has no separator
        // or its key is empty. The separator needs its own test, because keyOf returns the whole
        // row when there is none.
        for (++at; at != kw.end() && at->find(sep) != std::string::npos && !keyOf(*at).empty(); ++at)
            expected.push_back(keyOf(*at));
        std::vector<std::string> got = line.attributes;
        // A comma at the end of a line leaves one empty value after the split, which has no row in
        // the keyword table.
        if (!got.empty() && got.back().empty()) got.pop_back();
        EXPECT_EQ(got, expected) << fromGb(line.tag).toStdString();
    }
}

TEST(JsHintLists, SplitIntoTheirLinesWithEmptyGroupDividers) {
    loadJsHintLists();
    struct Case {
        const std::vector<std::string>& entries;
        size_t lines;
        long empty;
        const char* second;
    };
    const Globals& g = globals();
    // The line counts include the empty dividers: 747 lines with 65 empty ones leave 682 entries,
    // and 970 with 57 leave 913.
    for (const Case& c : {Case{g.jsMemberHints, 747, 65, "设置数值"}, Case{g.jsTypeMemberHints, 970, 57, "取对象数据"}}) {
        ASSERT_EQ(c.entries.size(), c.lines);
        EXPECT_EQ(countOf(c.entries, std::string()), c.empty);
        EXPECT_EQ(c.entries.back(), gb("数值到文本"));
        EXPECT_EQ(c.entries[1], gb(c.second));
    }
    // An empty group leaves two empty lines in a row; 数学类型 stands twice.
    const auto& m = g.jsMemberHints;
    EXPECT_NE(std::adjacent_find(m.begin(), m.end(), [](auto& a, auto& b) { return a.empty() && b.empty(); }), m.end());
    EXPECT_EQ(countOf(m, gb("数学类型")), 2);
    EXPECT_EQ(g.jsTypeMemberHints.front(), gb("数组型"));
}

}  // namespace
}  // namespace tarvel
