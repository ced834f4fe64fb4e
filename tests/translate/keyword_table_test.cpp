// The compiled-in keyword tables: their shape, and that the first row of a
// repeated key wins.
#include "translate/keyword_table.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvel {
namespace {

TEST(KeywordTable, LineCounts) {
    struct Case { const char* name; const KeywordTable& table; size_t lines; int mapping; };
    const Case cases[] = {
        {"js", jsKeywordTable(), 671, 668},
        {"html", htmlKeywordTable(), 438, 406},
        {"css", cssKeywordTable(), 648, 546},
        {"event", eventKeywordTable(), 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.lines().size(), c.lines);
        EXPECT_EQ(c.table.mappingLineCount(), c.mapping);
        // Joined by CRLF without one after the last line, and nothing lost.
        const std::string text = c.table.text();
        EXPECT_NE(text.substr(text.size() - 2), "\r\n");
        EXPECT_EQ(KeywordTable::fromText(text).lines(), c.table.lines());
    }
}

TEST(KeywordTable, TablesAreGb2312) {
    // A Chinese key takes two bytes per character, as the translator counts.
    EXPECT_EQ(htmlKeywordTable().lines()[9], gb("定义元素") + "|qarnvet|DIV");
    EXPECT_EQ(htmlKeywordTable().lines()[9].size(), 8u + 9u + 3u);
}

TEST(KeywordTable, Delimiters) {
    const std::vector<std::string>& d = tokenDelimiters();
    ASSERT_EQ(d.size(), 21u);
    std::set<char> bytes;
    for (const std::string& s : d) {
        ASSERT_EQ(s.size(), 1u);
        bytes.insert(s[0]);
    }
    EXPECT_EQ(bytes, (std::set<char>{'+', '-', '*', '/', '=', '>', '<', ',', '.', ';', '\'', '"', ':',
                                     '(', ')', '{', '}', ' ', '[', ']', '%'}));
    EXPECT_EQ(joinLines(d, false).size(), 61u);
}

TEST(KeywordTable, FirstRowWins) {
    struct Case { const KeywordTable& table; const char* key; const char* english; };
    const Case cases[] = {
        {htmlKeywordTable(), "表单", "FORM"},
        {htmlKeywordTable(), "样式表", "STYLE"},
        {htmlKeywordTable(), "字体", "face"},
        {htmlKeywordTable(), "检查", "checked"},
        {htmlKeywordTable(), "上下文菜单", "contextmenu"},
        {htmlKeywordTable(), "停止位置", "end"},
        {htmlKeywordTable(), "加载期间发生错误", "onerror"},
        {htmlKeywordTable(), "加载数据", "onloadeddata"},
        {htmlKeywordTable(), "窗口隐藏", "onpagehide"},
        {htmlKeywordTable(), "提交按钮", "Submit"},
        {cssKeywordTable(), "小型大写字母", "font-variant"},
        {cssKeywordTable(), "横跨所有列", "column-span"},
        {cssKeywordTable(), "链接", "target"},
        {cssKeywordTable(), "缩放", "fit"},
        {cssKeywordTable(), "居中", "center"},
        {cssKeywordTable(), "画板", "CANVAS"},
        {jsKeywordTable(), "取对象数据", "constructor"},
        {jsKeywordTable(), "取平方根", "SQRT2"},
        {jsKeywordTable(), "文本方向", "className"},
        {jsKeywordTable(), "默认值", "defaultChecked"},
        {jsKeywordTable(), "边框宽度", "borderWidth"},
        {jsKeywordTable(), "分支", "else if"},
        {jsKeywordTable(), "赋值操作符", ""},
        {eventKeywordTable(), "窗口可视", "onpageshow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string* english = c.table.englishFor(gb(c.key));
        ASSERT_NE(english, nullptr);
        EXPECT_EQ(*english, c.english);
    }
}

TEST(KeywordTable, HeadingsNeverMatch) {
    // Headings, notes and lines with an empty key are no keys.
    EXPECT_EQ(jsKeywordTable().englishFor(gb("样式表开始")), nullptr);
    EXPECT_EQ(jsKeywordTable().lines()[202], "");
    EXPECT_EQ(htmlKeywordTable().englishFor(gb("标签的属性")), nullptr);
    EXPECT_EQ(htmlKeywordTable().englishFor(""), nullptr);
    EXPECT_EQ(htmlKeywordTable().lines()[109], "|qarnvet|");
    const KeywordTable t = KeywordTable::fromText("|qarnvet|x\r\nk|qarnvet|a|qarnvet|b\r\nk|qarnvet|c");
    EXPECT_EQ(t.englishFor(""), nullptr);
    ASSERT_NE(t.englishFor("k"), nullptr);
    EXPECT_EQ(*t.englishFor("k"), "a|qarnvet|b");  // everything after the first separator
}

TEST(KeywordTable, CssEndsWithTheHtmlTags) {
    const auto& css = cssKeywordTable().lines();
    const auto& html = htmlKeywordTable().lines();
    EXPECT_EQ(css[563], gb("HTML标签"));
    EXPECT_TRUE(std::equal(html.begin(), html.begin() + 84, css.begin() + 564));
}

}  // namespace
}  // namespace tarvel
