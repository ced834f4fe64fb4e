// Plain-HTML element blocks of every kind, byte for byte.
#include "codegen/element_markup_english.h"

#include "english_design.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvel {
namespace {

using namespace tarvel::test;
using Writer = std::function<std::string(const DesignFields&, const ComponentDesign&, std::string_view)>;

// Runs the plain-HTML element writers over a table of hand-built designs and compares each result
// with the exact page text. A row pairs a writer with a design and the event attributes to hand
// it. The main test parses the row's design line into fields, calls the writer with both the
// fields and the design, and compares the result after converting encoding and line ends. Three
// smaller tests cover what the table leaves out: the line-break argument of text blocks, the
// lookup of player controls, and a design line with no fields.
struct Case {
    const char* name;
    // Held as a std::function so that plain writer functions and the kTextBlock lambda fit in the
    // same column.
    Writer writer;
    ComponentDesign design;
    std::string expectedUtf8;
    // Goes into the tag as it stands, so a non-empty value must bring its own leading blank. The
    // empty default leaves "height:24px; >", while kClick gives "height:24px; onclick="X()"; >".
    std::string attributes = "";
};

// Same numbers as the Geometry defaults, spelled out because a row that sets rows and cols has to
// pass the geometry before them. The expected texts show width and height; left and top do not
// appear in them.
const Geometry kBox{10, 20, 100, 24};
// Differs from the default 100 by 24, so a button row fails if the size does not come from the
// design.
const Geometry kButton{30, 40, 75, 25};
// textBlockElementEnglish also accepts a line-break text. A call may leave that argument out, but
// a Writer passes exactly three arguments and cannot hold the function directly, so this lambda
// makes the short call. Rows using it therefore expect a plain "<BR>" after each line.
const Writer kTextBlock = [](const DesignFields& f, const ComponentDesign& c, std::string_view a) {
    return textBlockElementEnglish(f, c, a);
};
// Has the form buildEventAttributesEnglish returns, with a blank in front and a semicolon behind,
// so it can follow the style or a bare type without further separators.
const std::string kClick = " onclick=\"X()\";";

// Expected texts are UTF-8 with "\n"; the test converts them, so no row should contain "\r\n" on
// that side. Typed content does use "\r\n", since the writers split on it. A single-line edit box
// takes the first line: "abc\r\ndef" gives value=abc, "\r\nx" gives an empty value=, and "\r\n"
// alone gives no value at all. A password box drops its content, and an empty mode falls through
// to the text area.
std::vector<Case> cases() {
    // Attribute values stay bare until a character such as an ASCII blank, a quote or ">" forces
    // quotes; a full-width blank does not. Paths are percent-encoded as UTF-8, with "#" as %23 and
    // "?" as %3F, whereas links keep both and encode the quote as %22. Colours starting with "#"
    // are cut after six digits, so "#FF0000255" becomes #FF0000, while "red" stays whole. Combo
    // items end at a bar: "a||b|" gives three items, the middle one empty, and "a|b|" gives two.
    return {
        {"edit box single line, empty", editBoxElementEnglish, editBox("编辑框1", "单行输入", ""),
         "<DIV id=编辑框1>\n<INPUT type=Text style=width:100px;height:24px; >\n</DIV>\n"},
        {"edit box single line, CRLF only", editBoxElementEnglish, editBox("编辑框1", "单行输入", "\r\n"),
         "<DIV id=编辑框1>\n<INPUT type=Text style=width:100px;height:24px; >\n</DIV>\n"},
        {"edit box single line keeps the first line", editBoxElementEnglish,
         editBox("编辑框1", "单行输入", "abc\r\ndef"),
         "<DIV id=编辑框1>\n<INPUT type=Text value=abc style=width:100px;height:24px; >\n</DIV>\n"},
        {"edit box single line starting with CRLF", editBoxElementEnglish,
         editBox("编辑框1", "单行输入", "\r\nx"),
         "<DIV id=编辑框1>\n<INPUT type=Text value= style=width:100px;height:24px; >\n</DIV>\n"},
        {"edit box password hides content", editBoxElementEnglish, editBox("编辑框2", "密码方式", "secret"),
         "<DIV id=编辑框2>\n<INPUT type=Password style=width:100px;height:24px; >\n</DIV>\n"},
        {"edit box text area", editBoxElementEnglish, editBox("编辑框3", "多行输入", "中文\r\nx", kBox, "3", "20"),
         "<DIV id=编辑框3>\n<TEXTAREA  rows=3 cols=20 style=width:100px;height:24px; >\n中文\nx\n</TEXTAREA>\n"
         "</DIV>\n"},
        {"edit box text area, one byte", editBoxElementEnglish, editBox("编辑框3", "多行输入", "a"),
         "<DIV id=编辑框3>\n<TEXTAREA  rows=1 cols=10 style=width:100px;height:24px; >\na\n</TEXTAREA>\n</DIV>\n"},
        {"edit box text area holding its closing tag", editBoxElementEnglish,
         editBox("编辑框3", "多行输入", "a</TEXTAREA>\r\nR&D"),
         "<DIV id=编辑框3>\n<TEXTAREA  rows=1 cols=10 style=width:100px;height:24px; >\na&lt;/TEXTAREA&gt;\nR&amp;D\n"
         "</TEXTAREA>\n</DIV>\n"},
        {"edit box empty mode is a text area", editBoxElementEnglish, editBox("编辑框4", "", "", kBox, "", ""),
         "<DIV id=编辑框4>\n<TEXTAREA  rows= cols= style=width:100px;height:24px; >\n</TEXTAREA>\n</DIV>\n"},
        {"edit box with attributes", editBoxElementEnglish, editBox("编辑框1", "单行输入", ""),
         "<DIV id=编辑框1>\n<INPUT type=Text style=width:100px;height:24px; onclick=\"X()\"; >\n</DIV>\n", kClick},
        {"label", labelElementEnglish, label("标签1", "标签1"), "<DIV id=标签1>\n标签1\n</DIV>\n"},
        {"label with link", labelElementEnglish, label("标签1", "标签1", "a.html?x=1"),
         "<DIV id=标签1>\n<A href=\"a.html?x=1\">\n标签1\n</A>\n</DIV>\n"},
        {"label link differing only in case", labelElementEnglish, label("标签1", "<b> x", "xxx"),
         "<DIV id=标签1>\n<A href=\"xxx\">\n<b> x\n</A>\n</DIV>\n"},
        {"label empty caption", labelElementEnglish, label("标签2", ""), "<DIV id=标签2>\n\n</DIV>\n"},
        {"button ordinary", buttonElementEnglish, button("按钮1", "按钮1", "普通按钮", kButton),
         "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:75px;height:25px; >\n</DIV>\n"},
        {"button reset is a Reset", buttonElementEnglish, button("按钮1", "撤销", "撤销按钮", kButton),
         "<DIV id=按钮1>\n<INPUT type=Reset  value=撤销 style=width:75px;height:25px; >\n</DIV>\n"},
        {"button submit opens a form", buttonElementEnglish, button("按钮2", "确定", "提交按钮", kButton),
         "<DIV id=按钮2>\n<FORM name=xxx action=xxx method=post >\n<INPUT type=Submit value=确定 "
         "style=width:75px;height:25px; onclick=\"X()\"; >\n</DIV>\n",
         kClick},
        {"radio button checked", radioButtonElementEnglish, checkable("单选框1", true),
         "<DIV id=单选框1>\n<INPUT type=Radio checked >\n</DIV>\n"},
        {"radio button with events", radioButtonElementEnglish, checkable("Yes please", false),
         "<DIV id=\"Yes please\">\n<INPUT type=Radio onclick=\"X()\"; >\n</DIV>\n", kClick},
        {"radio button caption ending a tag", radioButtonElementEnglish, checkable("是>否", false),
         "<DIV id=\"是&gt;否\">\n<INPUT type=Radio >\n</DIV>\n"},
        {"check box not checked", checkBoxElementEnglish, checkable("选择框1", false),
         "<DIV id=选择框1>\n<INPUT type=Checkbox >\n</DIV>\n"},
        {"check box checked with events", checkBoxElementEnglish, checkable("选择框1", true),
         "<DIV id=选择框1>\n<INPUT type=Checkbox checked onclick=\"X()\"; >\n</DIV>\n", kClick},
        {"combo box new", comboBoxElementEnglish, comboBox("组合框1", "无标题", "项目", {0, 0, 120, 20}),
         "<DIV id=组合框1>\n<SELECT name=无标题 style=width:120px;height:20px; >\n<OPTION  value=无标题 >\n项目\n"
         "</SELECT>\n</DIV>\n"},
        {"combo box items, closing bar adds none", comboBoxElementEnglish, comboBox("组合框1", "t=1", "a|b|"),
         "<DIV id=组合框1>\n<SELECT name=t=1 style=width:100px;height:24px; >\n<OPTION  value=t=1 >\na\n"
         "<OPTION  value=t=1 >\nb\n</SELECT>\n</DIV>\n"},
        {"combo box empty item between bars", comboBoxElementEnglish, comboBox("组合框1", "t", "a||b|"),
         "<DIV id=组合框1>\n<SELECT name=t style=width:100px;height:24px; >\n<OPTION  value=t >\na\n"
         "<OPTION  value=t >\n\n<OPTION  value=t >\nb\n</SELECT>\n</DIV>\n"},
        {"combo box no items, empty title, events", comboBoxElementEnglish, comboBox("组合框2", "", ""),
         "<DIV id=组合框2>\n<SELECT name= style=width:100px;height:24px; onclick=\"X()\"; >\n</SELECT>\n"
         "</DIV>\n",
         kClick},
        {"text block two lines", kTextBlock, textBlock("文本框1", "ab\r\ncd"),
         "<DIV id=文本框1>\n<FONT  color=#000000  face=默认 size=默认 >\nab<BR>\ncd<BR>\n</FONT>\n</DIV>\n"},
        {"text block holding the closing tags", kTextBlock, textBlock("文本框1", "a</DIV>\r\n</FONT>&"),
         "<DIV id=文本框1>\n<FONT  color=#000000  face=默认 size=默认 >\na&lt;/DIV&gt;<BR>\n&lt;/FONT&gt;&amp;<BR>\n"
         "</FONT>\n</DIV>\n"},
        {"text block colour loses its decimal tail", kTextBlock, textBlock("文本框1", "", "#FF0000255"),
         "<DIV id=文本框1>\n<FONT  color=#FF0000  face=默认 size=默认 >\n</FONT>\n</DIV>\n"},
        {"text block empty colour, events", kTextBlock, textBlock("文本框1", "<i>", ""),
         "<DIV id=文本框1>\n<FONT  color=  face=默认 size=默认 onclick=\"X()\"; >\n&lt;i&gt;<BR>\n</FONT>\n</DIV>\n",
         kClick},
        {"picture box defaults", pictureBoxElementEnglish, pictureBox("图片框1", "XXX", "XXX", "XXX", {0, 0, 100, 100}),
         "<DIV id=图片框1>\n<IMG  width=100  height=100  alt=XXX  src=\"XXX\" >\n</IMG>\n</DIV>\n"},
        {"picture box with link and events", pictureBoxElementEnglish,
         pictureBox("图片框1", "a b", "c:/p q.png", "", {0, 0, 100, 100}),
         "<DIV id=图片框1>\n<A href=\"\">\n<IMG  width=100  height=100  alt=\"a b\"  src=\"c%3A/p%20q.png\" "
         "onclick=\"X()\"; >\n</IMG>\n</A>\n</DIV>\n",
         kClick},
        {"player new", playerElementEnglish, player("播放器1", "正常面板", "真", {0, 0, 32, 24}),
         "<DIV id=播放器1>\n<EMBED  width=32  height=24  src=\"媒体地址\"  starttime=1   volume=20 controls=console "
         "autostart=true loop=false hidden=false >\n</EMBED>\n</DIV>\n"},
        {"player odd word and unknown style", playerElementEnglish, player("播放器2", "暂停按钮", "假", {0, 0, 32, 24}),
         "<DIV id=播放器2>\n<EMBED  width=32  height=24  src=\"媒体地址\"  starttime=1   volume=20 "
         "controls=pausecutton autostart=false loop=false hidden=false >\n</EMBED>\n</DIV>\n"},
        {"table two by two", tableElementEnglish, table("表格1", {{"a", ""}, {"<b>", "d"}}, "#000000", {0, 0, 128, 96}),
         "<DIV id=表格1>\n<TABLE  width=128  height=96  border=1   cellspacing=1  framespacing=1  "
         "bordercolor=#000000  bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\n"
         "<TR><TD>a</TD><TD></TD></TR>\n<TR><TD>&lt;b&gt;</TD><TD>d</TD></TR>\n</TABLE>\n</DIV>\n"},
        {"table colours cut at =#, one column, events", tableElementEnglish,
         table("表格1", {{"x"}, {"y"}}, "#00FF0065280", {0, 0, 128, 96}),
         "<DIV id=表格1>\n<TABLE  width=128  height=96  border=1   cellspacing=1  framespacing=1  "
         "bordercolor=#00FF00  bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF "
         "onclick=\"X()\"; >\n<TR><TD>x</TD></TR>\n<TR><TD>y</TD></TR>\n</TABLE>\n</DIV>\n",
         kClick},
        {"table colour without =# stays whole", tableElementEnglish, table("表格1", {{}}, "red", {0, 0, 128, 96}),
         "<DIV id=表格1>\n<TABLE  width=128  height=96  border=1   cellspacing=1  framespacing=1  bordercolor=red  "
         "bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\n</TABLE>\n</DIV>\n"},
        {"button caption with a blank is quoted", buttonElementEnglish, button("按钮1", "Log in", "普通按钮", kButton),
         "<DIV id=按钮1>\n<INPUT type=Button  value=\"Log in\" style=width:75px;height:25px; >\n</DIV>\n"},
        {"button caption with quotes and markup", buttonElementEnglish, button("按钮1", "a \"b\" <c>", "提交按钮", kButton),
         "<DIV id=按钮1>\n<FORM name=xxx action=xxx method=post >\n<INPUT type=Submit value=\"a &quot;b&quot; &lt;c&gt;\" "
         "style=width:75px;height:25px; >\n</DIV>\n"},
        {"edit box value with a blank", editBoxElementEnglish, editBox("编辑框1", "单行输入", "Log in"),
         "<DIV id=编辑框1>\n<INPUT type=Text value=\"Log in\" style=width:100px;height:24px; >\n</DIV>\n"},
        {"label link holding a quote is one attribute", labelElementEnglish,
         label("标签1", "标签1", "x.html\" onclick=\"alert(1)"),
         "<DIV id=标签1>\n<A href=\"x.html%22%20onclick=%22alert(1)\">\n标签1\n</A>\n</DIV>\n"},
        {"picture path and link as URLs, a full-width description as typed", pictureBoxElementEnglish,
         pictureBox("图片框1", "登　录", "/图片/照片#1.png", "a\"b.html?c=1#d", {0, 0, 100, 100}),
         "<DIV id=图片框1>\n<A href=\"a%22b.html?c=1#d\">\n<IMG  width=100  height=100  alt=登　录  "
         "src=\"/%E5%9B%BE%E7%89%87/%E7%85%A7%E7%89%87%231.png\" >\n</IMG>\n</A>\n</DIV>\n"},
        {"player path as a URL path", playerElementEnglish,
         player("播放器1", "正常面板", "真", {0, 0, 32, 24}, "/视频/a?b c.avi"),
         "<DIV id=播放器1>\n<EMBED  width=32  height=24  src=\"/%E8%A7%86%E9%A2%91/a%3Fb%20c.avi\"  starttime=1   "
         "volume=20 controls=console autostart=true loop=false hidden=false >\n</EMBED>\n</DIV>\n"},
        {"full-width caption as typed", buttonElementEnglish, button("按钮1", "“登　录”＞", "普通按钮", kButton),
         "<DIV id=按钮1>\n<INPUT type=Button  value=“登　录”＞ style=width:75px;height:25px; >\n</DIV>\n"},
        {"font face with blanks", kTextBlock, textBlock("文本框1", "a", "#000000", {}, "Times New Roman"),
         "<DIV id=文本框1>\n<FONT  color=#000000  face=\"Times New Roman\" size=默认 >\na<BR>\n</FONT>\n</DIV>\n"},
        {"combo title with a blank, items that would end the list", comboBoxElementEnglish,
         comboBox("组合框1", "a b", "</SELECT>|x<y|"),
         "<DIV id=组合框1>\n<SELECT name=\"a b\" style=width:100px;height:24px; >\n<OPTION  value=\"a b\" >\n"
         "&lt;/SELECT&gt;\n<OPTION  value=\"a b\" >\nx&lt;y\n</SELECT>\n</DIV>\n"},
        {"cell that would end the table", tableElementEnglish, table("表格1", {{"</TABLE>"}}, "#000000", {0, 0, 128, 96}),
         "<DIV id=表格1>\n<TABLE  width=128  height=96  border=1   cellspacing=1  framespacing=1  "
         "bordercolor=#000000  bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\n"
         "<TR><TD>&lt;/TABLE&gt;</TD></TR>\n</TABLE>\n</DIV>\n"},
        {"rectangle bar", rectBarElementEnglish, rectBar("矩形条1", "#FFFFFF"), "<DIV id=矩形条1>\n</DIV>\n"},
    };
}

TEST(ElementMarkupEnglish, EveryKind) {
    for (const Case& c : cases()) {
        // The rows share one loop, so the name is what identifies a failing row. EXPECT_EQ lets
        // the rows after it still run.
        SCOPED_TRACE(c.name);
        // The writer needs the design as well as these parsed fields, because the checked state,
        // combo items, text-block text and table cells are kept outside the design line.
        const DesignFields parts(c.design.designLine);
        // The writer works in GB2312, so the attributes are converted on the way in and the result
        // on the way out. Comparing in UTF-8 keeps a failure message readable, and turning "\n"
        // into CRLF on the expected side means the writer must produce CRLF itself.
        EXPECT_EQ(gbToUtf8(c.writer(parts, c.design, gb(c.attributes))), lfToCrlf(c.expectedUtf8));
    }
}

TEST(ElementMarkupEnglish, EmitterLineBreakOfTextBlocks) {
    const ComponentDesign c = textBlock("文本框2", "甲\r\n乙");
    // The fourth argument replaces the text written after each line, including the last one. With
    // "<BR> " the two typed lines become "甲<BR> " and "乙<BR> ", each with its blank kept before
    // the CRLF.
    EXPECT_EQ(gbToUtf8(textBlockElementEnglish(DesignFields(c.designLine), c, "", "<BR> ")),
              lfToCrlf("<DIV id=文本框2>\n<FONT  color=#000000  face=默认 size=默认 >\n甲<BR> \n乙<BR> \n</FONT>\n"
                       "</DIV>\n"));
}

TEST(ElementMarkupEnglish, PlayerControlsByFirstWordOfTheTable) {
    // The search looks for a known word anywhere in the text, so " controls=较小面板" still gives
    // smallconsole. When two words occur, the order of the lookup table decides and not their
    // position: "音量按钮正常面板" gives console although the volume word comes first. Text without a
    // known word gives an empty value.
    const std::pair<const char*, const char*> rows[] = {
        {"正常面板", "console"},       {"较小面板", "smallconsole"}, {"播放按钮", "playbutton"},
        {"暂停按钮", "pausecutton"},   {"停止按钮", "stopbutton"},   {"音量按钮", "volumelever"},
        {" controls=较小面板", "smallconsole"}, {"音量按钮正常面板", "console"}, {"别的", ""},
    };
    for (const auto& [word, value] : rows) {
        SCOPED_TRACE(word);
        // The result is compared without conversion because the control values are plain ASCII;
        // the word looked up is Chinese and has to be GB2312.
        EXPECT_EQ(playerControlsValue(gb(word)), value);
    }
}

TEST(ElementMarkupEnglish, ShortOrDamagedLinesDoNotBreakTheWriters) {
    // This line has a name and the marker but no "$qarnvet&" field, so each lookup the writer
    // makes finds nothing.
    const ComponentDesign c = fromLine(gb("编辑框9|qarnvet名称|"));
    const DesignFields parts(c.designLine);
    // A missing field reads as empty text and does not stop the writer. The input mode is then
    // neither single-line nor password, which selects the text area, and rows and cols come out
    // empty. The style loses the property names along with the numbers, leaving ":px;:px;", but
    // the element is still closed properly.
    EXPECT_EQ(gbToUtf8(editBoxElementEnglish(parts, c, "")),
              lfToCrlf("<DIV id=编辑框9>\n<TEXTAREA  rows= cols= style=:px;:px; >\n</TEXTAREA>\n</DIV>\n"));
}

}  // namespace
}  // namespace tarvel
