// The HTML tag hint list and the tag-attribute table as the program embeds them.
#include "editors/html_hint_tables.h"

#include "core/globals.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel {
namespace {

// Pins the embedded tag list and attribute table to exact sizes, line counts and a few sample
// words, so that an accidental edit of the data shows up. The tag names are read from the globals,
// which initGlobals() has to set up before loadHtmlTagHints() fills them; the attribute lines come
// straight from their accessor. Sizes count GB-encoded bytes.
TEST(HtmlHintTables, TagListHas84NamesInOneCrlfText) {
    const std::string& text = htmlTagHintText();
    EXPECT_EQ(text.size(), 710u);
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");
    initGlobals();
    loadHtmlTagHints();
    const auto& tags = globals().htmlTagHints;
    ASSERT_EQ(tags.size(), 84u);
    EXPECT_EQ(tags.front(), gb("文件声明"));
    EXPECT_EQ(tags[42], gb("表格"));
    EXPECT_EQ(tags.back(), gb("画板"));
}

TEST(HtmlHintTables, AttributeTableLinesAsWritten) {
    const std::string& text = htmlTagAttributeTableText();
    EXPECT_EQ(text.size(), 1655u);
    // A blank would become part of a tag or attribute name, and names are compared whole.
    EXPECT_EQ(text.find(' '), std::string::npos);
    const auto& lines = htmlTagAttributeLines();
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0].tag, gb("内容"));
    EXPECT_EQ(lines[0].attributes.size(), 11u);
    EXPECT_EQ(lines[6].tag, gb("表格"));
    EXPECT_EQ(lines[6].attributes.size(), 13u);
    EXPECT_EQ(lines[6].attributes.front(), gb("宽度"));
    EXPECT_EQ(lines[6].attributes.back(), gb("列数"));
    EXPECT_EQ(lines[35].tag, gb("进度显示"));
}

TEST(HtmlHintTables, WordsKeepTheirOddities) {
    const auto& lines = htmlTagAttributeLines();
    const auto count = [](const std::vector<std::string>& v, const char* w) {
        return std::count(v.begin(), v.end(), gb(w));
    };
    EXPECT_EQ(lines[15].tag, gb("图片"));
    EXPECT_EQ(count(lines[15].attributes, "路劲"), 1);
    EXPECT_EQ(lines[18].tag, gb("多媒体"));
    EXPECT_EQ(count(lines[18].attributes, "路劲"), 1);
    // 多媒体 has a second line here, with the other spelling; both lines count as that tag's
    // attributes.
    EXPECT_EQ(lines[24].tag, gb("多媒体"));
    EXPECT_EQ(count(lines[24].attributes, "路径"), 1);
    EXPECT_EQ(lines[23].tag, gb("走动文字"));
    EXPECT_EQ(count(lines[23].attributes, "次数"), 2);
}

// The "-" ends the tag and commas part the attributes. 选择 occurs on both sides, so an attribute
// may bear the name of its tag.
TEST(HtmlHintTables, LineSplitCutsTheTagOffTheFirstAttribute) {
    const TagAttributeLine l = splitTagAttributeLine(gb("选择-标题,选择"));
    EXPECT_EQ(l.tag, gb("选择"));
    EXPECT_EQ(l.attributes, (std::vector<std::string>{gb("标题"), gb("选择")}));
}

}  // namespace
}  // namespace tarvel
