// The one insertion step of the new-component emitters: where the rules and
// the element blocks go, the CRLF rebuild, and the offsets kept in place.
#include "codegen/new_component_code.h"

#include "design_line_fixtures.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvel {
namespace {

using test::pageText;

struct Case {
    const char* name;
    CodeMode mode;
    const char* page;      // UTF-8 with LF line ends
    const char* expected;  // likewise
    const char* rules = "R\n";
    const char* elements = "E\n";
};

const Case kCases[] = {
    {"a page as the Chinese generator writes it", CodeMode::Chinese,
     "<文件声明>\n<开头>\n<标题>页</标题>\nold rule\n</开头>\n<内容>\nold element\n</内容>\n</文件声明>\n",
     "<文件声明>\n<开头>\n<标题>页</标题>\nR\nold rule\n</开头>\n<内容>\nE\nold element\n</内容>\n</文件声明>\n"},
    {"a page as the English generator writes it", CodeMode::English,
     "<HTML>\n<HEAD>\n<TITLE>T</TITLE>\n</HEAD>\n<BODY bgcolor=#FFFFFF>\n</BODY>\n</HTML>\n",
     "<HTML>\n<HEAD>\n<TITLE>T</TITLE>\nR\n</HEAD>\n<BODY bgcolor=#FFFFFF>\nE\n</BODY>\n</HTML>\n"},
    {"every title line and every body line", CodeMode::Chinese, "<标题>a\n<标题>b\n<内容>\nx<内容 y\n",
     "<标题>a\nR\n<标题>b\nR\n<内容>\nE\nx<内容 y\nE\n"},
    {"a line with both anchors takes the rules only", CodeMode::Chinese, "<标题>T</标题><内容>\n",
     "<标题>T</标题><内容>\nR\n"},
    {"a lower-case body tag is no anchor", CodeMode::English, "<TITLE>T</TITLE>\n<body>\n", "<TITLE>T</TITLE>\nR\n<body>\n"},
    {"closing tags are no anchors", CodeMode::Chinese, "</内容>\n</标题>\n", "</内容>\n</标题>\n"},
    {"closing body tag is no anchor", CodeMode::English, "</BODY>\n", "</BODY>\n"},
    {"Chinese anchors mean nothing to the English step", CodeMode::English, "<标题>T</标题>\n<内容>\n",
     "<标题>T</标题>\n<内容>\n"},
    {"English anchors mean nothing to the Chinese step", CodeMode::Chinese, "<TITLE>T</TITLE>\n<BODY>\n",
     "<TITLE>T</TITLE>\n<BODY>\n"},
    {"a page without a final CRLF gets one", CodeMode::Chinese, "<标题>T</标题>\n<内容>", "<标题>T</标题>\nR\n<内容>\nE\n"},
    {"a final CRLF adds no blank line", CodeMode::Chinese, "a\n\nb\n", "a\n\nb\n"},
    {"an empty page stays empty", CodeMode::Chinese, "", ""},
    {"inserted text holding anchors inserts nothing more", CodeMode::Chinese, "<标题>\n<内容>\n",
     "<标题>\n<标题>\n<内容>\n<内容>\n<内容>\n", "<标题>\n<内容>\n", "<内容>\n"},
};

TEST(InsertNewComponentCode, RulesAfterTitleLinesAndElementsAfterBodyLines) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(insertNewComponentCode(pageText(c.page), pageText(c.rules), pageText(c.elements), c.mode),
                  pageText(c.expected));
    }
}

TEST(InsertNewComponentCode, LoneLineFeedIsNoLineBreak) {
    // Only CRLF ends a line: "x\n<标题>" with a bare LF is one line holding the anchor.
    EXPECT_EQ(insertNewComponentCode(gb("x\n<标题>"), "R\r\n", "E\r\n", CodeMode::Chinese), gb("x\n<标题>\r\nR\r\n"));
}

TEST(InsertNewComponentCode, OffsetsStayWithTheirText) {
    const std::string page = pageText("a<标题>\nb\n<内容>\nc");
    const std::string rules = "R\r\n";
    const std::string elements = "EE\r\n";
    const size_t titleEnd = page.find("\r\n");
    const size_t bLine = page.find('b');
    const size_t cLine = page.find('c');
    std::array<size_t, 7> at{0, 3, titleEnd, titleEnd + 1, bLine, cLine, page.size()};
    const std::string out = insertNewComponentCode(page, rules, elements, CodeMode::Chinese, at);
    ASSERT_EQ(out, pageText("a<标题>\nR\nb\n<内容>\nEE\nc\n"));
    EXPECT_EQ(at[0], 0u);
    EXPECT_EQ(at[1], 3u);
    EXPECT_EQ(at[2], titleEnd);       // the end of the title line: before the rules
    EXPECT_EQ(at[3], titleEnd + 1);   // between CR and LF
    EXPECT_EQ(out[at[4]], 'b');       // the start of the next line: after the rules
    EXPECT_EQ(out[at[5]], 'c');
    EXPECT_EQ(at[6], out.size() - 2);  // the end of a last line without CRLF: before the added one
}

TEST(InsertNewComponentCode, EndOfAPageEndingWithCrlfFollowsTheInsertion) {
    const std::string page = pageText("<标题>\n<内容>\n");
    std::array<size_t, 1> at{page.size()};
    const std::string out = insertNewComponentCode(page, "R\r\n", "E\r\n", CodeMode::Chinese, at);
    EXPECT_EQ(out, pageText("<标题>\nR\n<内容>\nE\n"));
    EXPECT_EQ(at[0], out.size());
}

TEST(AppendNewComponentCode, EnglishTextLinesEndInABreakAndABlank) {
    ComponentDesign c = test::component(test::designLine(
        "文本框2", {{"left", "1"}, {"top", "2"}, {"width", "3"}, {"height", "4"}, {"visibility", "true"},
                    {"color", "#000000255"}, {"face", "默认"}, {"size", "默认"}}));
    c.text = gb("甲\r\n乙\r\n丙");
    NewComponentCode code;
    appendNewComponentCode(code, ComponentKind::TextBlock, c, CodeMode::English);
    EXPECT_EQ(code.elements, pageText("<DIV id=文本框2>\n<FONT  color=#000000  face=默认 size=默认 >\n"
                                      "甲<BR> \n乙<BR> \n丙<BR> \n</FONT>\n</DIV>\n"));
    EXPECT_EQ(code.rules, pageText("<STYLE>\n#文本框2 {\nposition:absolute;\nleft:1px; top:2px; width:3px; height:4px;\n }\n"
                                   "</STYLE>\n"));
}

TEST(AppendNewComponentCode, RulesAndElementsFollowOneAnother) {
    NewComponentCode code;
    appendNewComponentCode(code, ComponentKind::RectBar, test::component(test::rectBarLine("矩形条1", "#FFA8FF16754175")),
                           CodeMode::Chinese);
    appendNewComponentCode(code, ComponentKind::RectBar, test::component(test::rectBarLine("矩形条2", "#000000")),
                           CodeMode::Chinese);
    EXPECT_EQ(code.elements,
              pageText("<定义元素 身份=矩形条1>\n</定义元素>\n<定义元素 身份=矩形条2>\n</定义元素>\n"));
    EXPECT_EQ(code.rules, pageText("<样式表>\n#矩形条1 {\n定位:绝对定位;\n左边:400px; 上边:10px; 宽度:40px; 高度:40px; "
                                   "背景颜色:#FFA8FF;\n }\n</样式表>\n"
                                   "<样式表>\n#矩形条2 {\n定位:绝对定位;\n左边:400px; 上边:10px; 宽度:40px; 高度:40px; "
                                   "背景颜色:#000000;\n }\n</样式表>\n"));
}

}  // namespace
}  // namespace tarvel
