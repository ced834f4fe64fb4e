// The code removers over page texts laid out as the generators write them.
#include "codegen/code_removers.h"
#include "page_lines.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;
using M = CodeMode;

// Runs the code removers over small whole pages and compares everything that remains, so both code
// left behind and code removed by mistake fail a test. A component's code consists of a style
// rule, an element and the scripts its events call; the tests place similar code from other
// components or the user next to it. Pages are built as GB text with CRLF line ends. The component
// kind and the code mode passed in affect which lines count as the component's own.
const char* const kRule1[] = {"<样式表>", "#按钮1 {position:absolute; left:40px;}", "</样式表>"};

// Button 12 comes first and its name begins with that of button 1, so a plain text search would
// hit the wrong rule and element. The input line calls the handler twice, which is why exactly two
// script blocks go and the third stays.
TEST(CodeRemovers, AButtonWithTwoEventsLosesItsRuleElementAndBothScripts) {
    const std::string text = page({"<开头>", "<样式表>", "#按钮12 {left:1px;}", "</样式表>", "<样式表>",
                                   "#按钮1 {left:40px;}", "</样式表>", "</开头>",
                                   "<定义元素 身份=\"按钮12\">", "<输入域 类型=\"按钮\" 单击=\"按钮12()\">",
                                   "</定义元素>", "<定义元素 身份=\"按钮1\">",
                                   "<输入域 单击=\"按钮1()\" 双击=\"按钮1()\">", "</定义元素>", "<脚本>",
                                   "function 按钮1(){}", "</脚本>", "<脚本>", "function 按钮1(){}", "</脚本>",
                                   "<脚本>", "other", "</脚本>", "</主体>"});
    EXPECT_EQ(pageWithoutComponent(text, K::Button, M::Chinese, gb("按钮1")),
              page({"<开头>", "<样式表>", "#按钮12 {left:1px;}", "</样式表>", "</开头>",
                    "<定义元素 身份=\"按钮12\">", "<输入域 类型=\"按钮\" 单击=\"按钮12()\">", "</定义元素>",
                    "<脚本>", "other", "</脚本>", "</主体>"}));
}

struct Case {
    // Printed when the comparison fails, to tell which row of the table it was.
    const char* what;
    K kind;
    M mode;
    std::vector<const char*> lines;
    std::vector<const char*> expected;
};

class RemoverCases : public ::testing::TestWithParam<Case> {};

// Each line, the last one included, ends in CRLF; an empty list gives an empty page.
std::string pageOf(const std::vector<const char*>& lines) {
    std::string out;
    for (const char* l : lines) out += gb(l) + "\r\n";
    return out;
}

TEST_P(RemoverCases, KeepsExactlyTheOtherLines) {
    const Case& c = GetParam();
    // The name follows from the kind and always carries number 1. A kind other than label or edit
    // box gets the button's name, so a row for a further kind needs its own branch here.
    const std::string name = gb(c.kind == K::Label ? "标签1" : c.kind == K::EditBox ? "编辑框1" : "按钮1");
    EXPECT_EQ(pageWithoutComponent(pageOf(c.lines), c.kind, c.mode, name), pageOf(c.expected)) << c.what;
}

// The number of scripts removed follows the handler calls on the element's own input or text-area
// line, not calls elsewhere on the page. A button without an element keeps everything, whereas a
// label still loses its rule. A rule opens on the line above the name, so a name on the first line
// has no opening to remove. Chinese mode also handles upper-case English tags, but with lower-case
// script tags the whole component stays. Blocks and rules of the user that merely mention the name
// remain as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoverCases,
    ::testing::Values(
        Case{"button without events ends at its closing line", K::Button, M::Chinese,
             {"<样式表>", "#按钮1 {}", "</样式表>", "<定义元素 身份=\"按钮1\">", "<输入域 >", "</定义元素>",
              "<脚本>", "</脚本>"},
             {"<脚本>", "</脚本>"}},
        Case{"text-area line gives the count", K::EditBox, M::Chinese,
             {"<定义元素 身份=\"编辑框1\">", "<文字区块 a=\"编辑框1()\">", "</定义元素>", "<脚本>", "</脚本>", "x"},
             {"x"}},
        Case{"English member finds nothing in Chinese code", K::Button, M::English,
             {"<样式表>", "#按钮1 {}", "</样式表>", "<定义元素 身份=\"按钮1\">", "</定义元素>"},
             {"<样式表>", "#按钮1 {}", "</样式表>", "<定义元素 身份=\"按钮1\">", "</定义元素>"}},
        Case{"Chinese member on English code", K::Button, M::Chinese,
             {"<STYLE>", "#按钮1 {}", "</STYLE>", "<DIV id=\"按钮1\">", "<INPUT onclick=\"按钮1()\">", "</DIV>",
              "<SCRIPT>", "</SCRIPT>", "y"},
             {"y"}},
        Case{"Chinese member does not count lower-case script ends", K::Button, M::Chinese,
             {"<STYLE>", "#按钮1 {}", "</STYLE>", "<DIV id=\"按钮1\">", "<INPUT onclick=\"按钮1()\">", "</DIV>",
              "<script>", "</script>"},
             {"<STYLE>", "#按钮1 {}", "</STYLE>", "<DIV id=\"按钮1\">", "<INPUT onclick=\"按钮1()\">", "</DIV>",
              "<script>", "</script>"}},
        Case{"label without element still loses its rule", K::Label, M::Chinese,
             {"<样式表>", "#标签1 {}", "</样式表>", "z"}, {"z"}},
        Case{"button without element keeps everything", K::Button, M::Chinese,
             {"<样式表>", "#按钮1 {}", "</样式表>", "z"}, {"<样式表>", "#按钮1 {}", "</样式表>", "z"}},
        Case{"a name line on line 1 opens no rule", K::Label, M::English,
             {"#标签1 {}", "</STYLE>", "<DIV id=\"标签1\">", "</DIV>", "w"}, {"#标签1 {}", "</STYLE>", "w"}},
        Case{"a block titled with the label's name stays", K::Label, M::Chinese,
             {"<样式表>", "#标签1 {}", "</样式表>", "<DIV title=标签1>", "我的说明", "</DIV>", "<定义元素 身份=标签1>",
              "标签1", "</定义元素>", "v"},
             {"<DIV title=标签1>", "我的说明", "</DIV>", "v"}},
        Case{"a user's rule naming the button stays", K::Button, M::Chinese,
             {"<样式表>", "a[href=\"#按钮1\"] { color:red; }", "</样式表>", "<样式表>", "#按钮1 {}", "</样式表>",
              "<定义元素 身份=按钮1>", "<输入域 >", "</定义元素>"},
             {"<样式表>", "a[href=\"#按钮1\"] { color:red; }", "</样式表>"}},
        Case{"a user's line calling the handler counts no scripts", K::Button, M::Chinese,
             {"<定义元素 身份=按钮1>", "<输入域 单击鼠标=\"按钮1()\";>", "</定义元素>", "<脚本>", "函数 按钮1(){}",
              "</脚本>", "<脚本>", "我的", "</脚本>", "<INPUT onclick=\"按钮1()\" ondblclick=\"按钮1()\">"},
             {"<脚本>", "我的", "</脚本>", "<INPUT onclick=\"按钮1()\" ondblclick=\"按钮1()\">"}},
        Case{"a longer name's label is left alone", K::Label, M::Chinese,
             {"<样式表>", "#标签12 {}", "</样式表>", "<定义元素 身份=\"标签12\">", "</定义元素>"},
             {"<样式表>", "#标签12 {}", "</样式表>", "<定义元素 身份=\"标签12\">", "</定义元素>"}}));

// A caption as id and selector, as the generators write it: its code goes,
// that of a caption it begins with stays.
TEST(CodeRemovers, ACaptionWrittenAsIdAndSelector) {
    for (const M mode : {M::Chinese, M::English}) {
        const bool cn = mode == M::Chinese;
        const char* const style = cn ? "<样式表>" : "<STYLE>";
        const char* const styleEnd = cn ? "</样式表>" : "</STYLE>";
        const std::string open = cn ? "<定义元素 身份=" : "<DIV id=";
        const char* const end = cn ? "</定义元素>" : "</DIV>";
        // This caption is the beginning of the removed one, and its id stands without quotes; its
        // element has to survive.
        const std::string other = open + "是>";
        // The caption 是>否 appears in two spellings: with a backslash before the sign in the
        // selector, and as &gt; in the id. The temporary strings behind c_str() live until page()
        // has returned.
        const std::string text = page({style, "#是\\>否 {", "}", styleEnd, style, "#是 {", "}", styleEnd,
                                       (open + "\"是&gt;否\">").c_str(), "<INPUT onclick=\"选择框1()\">", end,
                                       "<SCRIPT>", "function 选择框1(){}", "</SCRIPT>", other.c_str(), end});
        // A component is given by its kind, the caption used as id and selector, and the name its
        // event handler carries. Here the last two differ, so the script is found through 选择框1 and
        // not through the caption.
        EXPECT_EQ(pageWithoutComponents(text, mode, {{K::CheckBox, gb("是>否"), gb("选择框1")}}),
                  page({style, "#是 {", "}", styleEnd, other.c_str(), end}))
            << (cn ? "Chinese" : "English");
    }
}

TEST(CodeRemovers, AWholePageOfOneComponentGivesAnEmptyResult) {
    const std::string text = page({"<样式表>", "#标签1 {}", "</样式表>", "<定义元素 身份=\"标签1\">", "</定义元素>"});
    // When no line is left the result is truly empty, without a lone CRLF.
    EXPECT_EQ(pageWithoutComponent(text, K::Label, M::Chinese, gb("标签1")), "");
    EXPECT_EQ(pageWithoutComponent("", K::Label, M::Chinese, gb("标签1")), "");
    // A text without a last CRLF comes back with one.
    EXPECT_EQ(pageWithoutComponent("a\r\nb", K::Label, M::Chinese, gb("标签1")), "a\r\nb\r\n");
}

TEST(CodeRemovers, WholeNames) {
    // Only the character after the name counts, and anything but a digit ends it, here a blank.
    EXPECT_TRUE(holdsNameNotFollowedByDigit(gb("#按钮1 {"), gb("按钮1")));
    EXPECT_FALSE(holdsNameNotFollowedByDigit(gb("#按钮12 {"), gb("按钮1")));
    // The first hit is followed by 2 and does not count, so the search has to go on to the second
    // one.
    EXPECT_TRUE(holdsNameNotFollowedByDigit(gb("按钮12 按钮1"), gb("按钮1")));
    // What stands before the name is not examined, so a hit in the middle of a word counts as
    // well.
    EXPECT_TRUE(holdsNameNotFollowedByDigit(gb("x按钮1"), gb("按钮1")));
}

}  // namespace
}  // namespace tarvel::test
