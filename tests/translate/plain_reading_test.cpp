// The indexed translator gives the same bytes as the direct reading on
// generated pages full of keys, delimiters, markers and awkward characters.
#include "translate/plain_translator.h"
#include "translate/translator.h"

#include "platform/text.h"
#include "translate/keyword_table.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvel {
namespace {

class PageMaker {
public:
    // Keys from every table, or the few given, which then come back often.
    explicit PageMaker(unsigned seed, std::vector<std::string> keys = {}) : rng_(seed), keys_(std::move(keys)) {
        for (const KeywordTable* t : {&htmlKeywordTable(), &cssKeywordTable(), &jsKeywordTable()})
            for (const std::string& line : t->lines()) {
                std::string_view key, english;
                if (keys_.empty() && splitMappingLine(line, key, english)) keys_.emplace_back(key);
            }
        for (const char* p : {"<", ">", ":", ";", " ", "=", "(", ")", "{", "}", "[", "]", ".", ",", "\"",
                              "'", "%", "+", "-", "*", "/", "\t", "\n", "\r", "a", "x1", "#", "px",
                              "<脚本>", "</脚本>", "<script>", "</SCRIPT>", "<br/>", "<换行/>", "<BR/>",
                              "甲", "按钮1", "乕", "氨晏狻", "a氨晏狻 标题", "标题", "x乕[返回", "　", "＜", "＞", "：", "；", "“", "”", "😀",
                              "id=", "ID=", "身份=", "身份=\"", "\\", "\\ ", "\\>", "\\31 "})
            pieces_.push_back(gb(p));
    }

    std::string line() {
        std::string out;
        for (int n = pick(12); n > 0; --n) {
            out += pick(3) == 0 ? pieces_[pick(pieces_.size())] : keys_[pick(keys_.size())];
            if (pick(2)) out += " =:;<>("[pick(7)];
        }
        return out;
    }

    std::string page() {
        std::string out;
        for (int n = pick(25); n > 0; --n) out += line() + "\r\n";
        return pick(2) ? out : out + line();
    }

private:
    int pick(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_)); }
    std::mt19937 rng_;
    std::vector<std::string> keys_;
    std::vector<std::string> pieces_;
};

TEST(PlainReading, SamePages) {
    PageMaker maker(4);
    for (int i = 0; i < 300; ++i) {
        const std::string page = maker.page();
        SCOPED_TRACE(gbToUtf8(page));
        ASSERT_EQ(translateHtmlText(page), plainTranslateHtmlText(page));
    }
}

void expectSameLines(PageMaker& maker) {
    for (int i = 0; i < 1000; ++i) {
        const std::string line = toHalfWidth(maker.line());
        SCOPED_TRACE(gbToUtf8(line));
        ASSERT_EQ(translateJsLine(line), plainTranslateLine(line, TableKind::Js, jsKeywordTable().text()));
        ASSERT_EQ(translateHtmlTagLine(line), plainTranslateLine(line, TableKind::Html, htmlKeywordTable().text()));
        ASSERT_EQ(translateCssLine(line), plainTranslateLine(line, TableKind::Css, cssKeywordTable().text()));
    }
}

TEST(PlainReading, SameLines) {
    PageMaker maker(7);
    expectSameLines(maker);
}

// Ids and selectors holding the keys that stand beside them.
TEST(PlainReading, SameLinesAmongNames) {
    PageMaker maker(11, gbAll({"是", "否", "图片", "身份", "标题", "左边"}));
    expectSameLines(maker);
}

// A page is read 64 bytes at a time: each awkward character at each place
// about a chunk's edge, inside a line and at its end, in every translator.
TEST(PlainReading, SameAcrossChunkEdges) {
    std::vector<std::string> awkward = gbAll({"＜", "　", "“是”", "乕", "😀", "是", "<脚本>", "身份=是", "#是\\ 否", "＃是"});
    // Bytes of one-byte characters among those of two-byte ones, and lead
    // bytes whose trail is a delimiter (\xCA\xC7 is 是).
    for (const char* bytes : {"\x80", "\xFF", "\xB0", "\r", "\n", "\xB0\r", "\xA3", "\x80\xB0[\xCA\xC7", "\xFF\xB0<\xCA\xC7"})
        awkward.emplace_back(bytes);
    const std::string css = cssKeywordTable().text();
    for (const std::string& a : awkward)
        for (size_t at = 40; at < 104; ++at) {  // the line ends at each place of a chunk too
            const std::string page = gb("<定义元素 ") + std::string(at, 'a') + a + gb(" 左边:1px; 是=否>标题</定义元素>\r\n") +
                                     gb("#甲{左边:1px;}") + std::string(at, ' ') + a + "\r\n" + std::string(at, 'b') + a +
                                     "\r\n" + std::string(at + 64, 'c') + a + gb("是;标题:");
            SCOPED_TRACE(gbToUtf8(page));
            ASSERT_EQ(translateHtmlText(page), plainTranslateHtmlText(page));
            std::string plainCss;
            for (const std::string& line : splitLines(page))
                plainCss += plainTranslateLine(toHalfWidth(line), TableKind::Css, css) + "\r\n";
            ASSERT_EQ(translateCssText(page), plainCss);
        }
}

}  // namespace
}  // namespace tarvel
