// Typed text put into a text block's or an edit box's element.
#include "codegen/element_text.h"

#include "page_lines.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using M = CodeMode;

// Checks how newly typed text is put into an element of an existing page, in Chinese and in
// English mode. Each row gives a page, the typed text and the whole page expected afterwards, so a
// change outside the target element fails too. One test rewrites the lines of a text block, the
// other the value or content of an edit box. The target name is fixed in each test, and rows whose
// two pages are equal show when the page must be left alone.
struct Case {
    const char* name;
    M mode;
    const char* typed;
    std::string in, expected;
};

// The target is the element whose id equals the whole name, so 文本框12 is passed over when 文本框1 is
// asked for, and a title with that name does not count. The page must also hold the "#文本框1 {"
// rule; without it nothing changes. The old lines end at a line that is the closing tag itself, so
// "x</设置文字><换行> " is still replaced as text.
TEST(ElementText, TextBlockLines) {
    // Typed "<", ">" and "&" become entities in both modes, so text cannot close the element
    // around it. Chinese mode ends a line with "<换行> " including the blank, and writes full-width
    // characters as numeric references: "＞" is U+FF1E and becomes &#65310;, the full-width blank
    // U+3000 becomes &#12288;. That keeps them from a later half-width conversion. English mode
    // ends with "<BR>" and leaves full-width characters as typed.
    const Case cases[] = {
        {"the block beside a longer name", M::Chinese, "a\r\nb",
         page({"#文本框12 {", "#文本框1 {", "<定义元素 身份=文本框12>", "<设置文字 颜色=#000000 >", "12<换行> ",
               "</设置文字>", "</定义元素>", "<定义元素 身份=文本框1>", "<设置文字 颜色=#000000 >", "old<换行> ",
               "</设置文字>", "</定义元素>"}),
         page({"#文本框12 {", "#文本框1 {", "<定义元素 身份=文本框12>", "<设置文字 颜色=#000000 >", "12<换行> ",
               "</设置文字>", "</定义元素>", "<定义元素 身份=文本框1>", "<设置文字 颜色=#000000 >", "a<换行> ",
               "b<换行> ", "</设置文字>", "</定义元素>"})},
        {"a block without lines gets them", M::English, "x",
         page({"#文本框1 {", "<DIV id=文本框1>", "<FONT color=#000000 >", "</FONT>", "</DIV>"}),
         page({"#文本框1 {", "<DIV id=文本框1>", "<FONT color=#000000 >", "x<BR>", "</FONT>", "</DIV>"})},
        {"text that reads like the closing tag stays text", M::Chinese, "new",
         page({"#文本框1 {", "<定义元素 身份=文本框1>", "<设置文字 >", "x</设置文字><换行> ", "</设置文字>",
               "</定义元素>"}),
         page({"#文本框1 {", "<定义元素 身份=文本框1>", "<设置文字 >", "new<换行> ", "</设置文字>", "</定义元素>"})},
        {"a block titled with the name keeps its lines", M::Chinese, "new",
         page({"#文本框1 {", "<DIV title=文本框1>", "<FONT >", "mine", "</FONT>", "</DIV>"}),
         page({"#文本框1 {", "<DIV title=文本框1>", "<FONT >", "mine", "</FONT>", "</DIV>"})},
        {"full-width text kept from the half-width pass", M::Chinese, "下一页＞　“好”",
         page({"#文本框1 {", "<定义元素 身份=文本框1>", "<设置文字 >", "old<换行> ", "</设置文字>", "</定义元素>"}),
         page({"#文本框1 {", "<定义元素 身份=文本框1>", "<设置文字 >", "下一页&#65310;&#12288;&#8220;好&#8221;<换行> ",
               "</设置文字>", "</定义元素>"})},
        {"full-width text as typed in english", M::English, "下一页＞　",
         page({"#文本框1 {", "<DIV id=文本框1>", "<FONT >", "old<BR>", "</FONT>", "</DIV>"}),
         page({"#文本框1 {", "<DIV id=文本框1>", "<FONT >", "下一页＞　<BR>", "</FONT>", "</DIV>"})},
        {"typed markup is text", M::Chinese, "a</定义元素>\r\n&",
         page({"#文本框1 {", "<定义元素 身份=文本框1>", "<设置文字 >", "</设置文字>", "</定义元素>"}),
         page({"#文本框1 {", "<定义元素 身份=文本框1>", "<设置文字 >", "a&lt;/定义元素&gt;<换行> ", "&amp;<换行> ",
               "</设置文字>", "</定义元素>"})},
        {"typed markup is text, English", M::English, "x</DIV>",
         page({"#文本框1 {", "<DIV id=文本框1>", "<FONT >", "</FONT>", "</DIV>"}),
         page({"#文本框1 {", "<DIV id=文本框1>", "<FONT >", "x&lt;/DIV&gt;<BR>", "</FONT>", "</DIV>"})},
        {"no rule, no change", M::Chinese, "new",
         page({"<定义元素 身份=文本框1>", "<设置文字 >", "old<换行> ", "</设置文字>", "</定义元素>"}),
         page({"<定义元素 身份=文本框1>", "<设置文字 >", "old<换行> ", "</设置文字>", "</定义元素>"})},
    };
    // The name and the typed text are converted here, while the two pages come from page() ready
    // to compare. The row name is streamed into the message because this loop sets no trace.
    for (const Case& c : cases) EXPECT_EQ(pageWithTextBlockText(c.in, c.mode, gb("文本框1"), gb(c.typed)), c.expected) << c.name;
}

// The tag found inside the element decides what happens. An input field takes the first typed line
// as its value, so "x\r\ny" gives value=x, and a text area has the lines between its tags
// replaced. A password field is left as it was. As with text blocks, 编辑框10 must not be taken for
// 编辑框1.
TEST(ElementText, EditBoxText) {
    const Case cases[] = {
        {"a value added", M::Chinese, "a b",
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 样式=宽度:80px; 高度:24px; >", "</定义元素>"}),
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 值=\"a b\" 样式=宽度:80px; 高度:24px; >",
               "</定义元素>"})},
        {"a quoted value replaced by its first line", M::English, "x\r\ny",
         page({"#编辑框1 {", "<DIV id=编辑框1>", "<INPUT type=Text value=\"a b\" style=width:80px; >", "</DIV>"}),
         page({"#编辑框1 {", "<DIV id=编辑框1>", "<INPUT type=Text value=x style=width:80px; >", "</DIV>"})},
        {"an emptied box has no value", M::Chinese, "",
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 值=old 样式=宽度:80px; >", "</定义元素>"}),
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 样式=宽度:80px; >", "</定义元素>"})},
        {"a text area's lines", M::Chinese, "p\r\nq",
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<文字区块  行数=3 列数=20 样式=宽度:80px; >", "old",
               "</文字区块>", "</定义元素>"}),
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<文字区块  行数=3 列数=20 样式=宽度:80px; >", "p", "q",
               "</文字区块>", "</定义元素>"})},
        {"a full-width value kept from the half-width pass", M::Chinese, "登　录",
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 样式=宽度:80px; >", "</定义元素>"}),
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 值=\"登&#12288;录\" 样式=宽度:80px; >",
               "</定义元素>"})},
        {"a text area line that would close it after the half-width pass", M::Chinese, "＜/文字区块＞",
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<文字区块  行数=3 列数=20 样式=宽度:80px; >", "old",
               "</文字区块>", "</定义元素>"}),
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<文字区块  行数=3 列数=20 样式=宽度:80px; >",
               "&#65308;/文字区块&#65310;", "</文字区块>", "</定义元素>"})},
        {"a text area's content holding its closing tag", M::Chinese, "a</文字区块>",
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<文字区块  行数=3 列数=20 样式=宽度:80px; >", "</文字区块>",
               "</定义元素>"}),
         page({"#编辑框1 {", "<定义元素 身份=编辑框1>", "<文字区块  行数=3 列数=20 样式=宽度:80px; >",
               "a&lt;/文字区块&gt;", "</文字区块>", "</定义元素>"})},
        {"a text area's content holding its closing tag, English", M::English, "</TEXTAREA>x",
         page({"#编辑框1 {", "<DIV id=编辑框1>", "<TEXTAREA  rows=3 cols=20 style=width:80px; >", "</TEXTAREA>",
               "</DIV>"}),
         page({"#编辑框1 {", "<DIV id=编辑框1>", "<TEXTAREA  rows=3 cols=20 style=width:80px; >", "&lt;/TEXTAREA&gt;x",
               "</TEXTAREA>", "</DIV>"})},
        {"a password box keeps no text", M::English, "secret",
         page({"#编辑框1 {", "<DIV id=编辑框1>", "<INPUT type=Password style=width:80px; >", "</DIV>"}),
         page({"#编辑框1 {", "<DIV id=编辑框1>", "<INPUT type=Password style=width:80px; >", "</DIV>"})},
        {"another box's input stays", M::Chinese, "new",
         page({"#编辑框1 {", "<定义元素 身份=编辑框10>", "<输入域 类型=单行输入 样式=宽度:80px; >", "</定义元素>",
               "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 值=old 样式=宽度:80px; >", "</定义元素>"}),
         page({"#编辑框1 {", "<定义元素 身份=编辑框10>", "<输入域 类型=单行输入 样式=宽度:80px; >", "</定义元素>",
               "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 值=new 样式=宽度:80px; >", "</定义元素>"})},
    };
    // Both tests compare complete pages, so unchanged neighbours are checked in the same step as
    // the edited box.
    for (const Case& c : cases) EXPECT_EQ(pageWithEditBoxText(c.in, c.mode, gb("编辑框1"), gb(c.typed)), c.expected) << c.name;
}

}  // namespace
}  // namespace tarvel::test
