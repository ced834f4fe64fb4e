// The keyword translator: line classes, token cutting, the cursor rule and
// the normalisations, as one table of cases over every entry point.
#include "translate/translator.h"

#include "platform/code_editor.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

enum class Entry { Html, Js, Css, JsLine, TagLine, CssLine };

std::string run(Entry entry, const std::string& in) {
    switch (entry) {
    case Entry::Html: return translateHtmlText(in);
    case Entry::Js: return translateJsText(in);
    case Entry::Css: return translateCssText(in);
    case Entry::JsLine: return translateJsLine(in);
    case Entry::TagLine: return translateHtmlTagLine(in);
    case Entry::CssLine: return translateCssLine(in);
    }
    return {};
}

// Input and expected text are written in UTF-8 and compared as GB2312.
struct Case { const char* name; Entry entry; const char* input; const char* expected; };

const Case kCases[] = {
    {"empty editor", Entry::Html, "", ""},
    {"empty js text", Entry::Js, "", ""},
    {"empty css text", Entry::Css, "", ""},
    {"last line gets CRLF", Entry::Html, "<段落>", "<P>\r\n"},
    {"trailing CRLF adds no line", Entry::Html, "<段落>\r\n", "<P>\r\n"},
    {"lone LF stays inside the line", Entry::Html, "<段落>\n<段落>", "<P>\n<P>\r\n"},
    {"delimiter-free script line", Entry::Html, "<脚本>\r\n返回\r\n返回;",
     "<SCRIPT>\r\n返回\r\nreturn;\r\n"},
    {"delimiter-free line", Entry::JsLine, "返回", "返回"},
    {"ASCII-led token", Entry::Js, "URL路径;x返回;", "URL路径;x返回;\r\n"},
    {"number sign and name", Entry::CssLine, "#按钮1{左边:1px;}", "#按钮1{left:1px;}"},
    {"tab-indented keyword", Entry::Js, "\t返回;\r\n  返回;", "\t返回;\r\n  return;\r\n"},
    {"title text between tags", Entry::Html, "<标题>标题</标题>", "<TITLE>TITLE</TITLE>\r\n"},
    {"tag and attribute, name stays", Entry::Html, "<定义元素 身份=按钮1>", "<DIV id=按钮1>\r\n"},
    {"key inside a标题", Entry::Html, "<a标题 标题>", "<aTITLE 标题>\r\n"},
    {"comparison inside script is a tag line", Entry::Html,
     "<脚本>\r\n如果真(x<1 && y>2) 标题;\r\n如果真(x) 标题;",
     "<SCRIPT>\r\n如果真(x<1 && y>2) TITLE;\r\nif(x) title;\r\n"},
    {"break tag through the js table", Entry::Html, "<换行/>标题,", "<换行/>title,\r\n"},
    {"other break tag case is a tag line", Entry::Html, "<Br/>标题,", "<Br/>TITLE,\r\n"},
    {"break tag never opens a script", Entry::Html, "<br/><脚本>\r\n定位:绝对定位;",
     "<br/><脚本>\r\nposition:absolute;\r\n"},
    {"script start then declaration", Entry::Html, "<脚本 type=text/javascript>\r\n定位:绝对定位;",
     "<SCRIPT type=text/javascript>\r\nposition:绝对定位;\r\n"},
    {"declaration outside script", Entry::Html, "左边:10px;", "left:10px;\r\n"},
    {"colon alone is plain", Entry::Html, "左边:10px", "左边:10px\r\n"},
    {"semicolon alone is plain", Entry::Html, "左边;", "左边;\r\n"},
    {"tag-shaped in any order", Entry::Html, "a>定义元素 b<", "a>DIV b<\r\n"},
    {"closed script goes back to css", Entry::Html,
     "<脚本>\r\n定位:绝对定位;\r\n</脚本>\r\n定位:绝对定位;",
     "<SCRIPT>\r\nposition:绝对定位;\r\n</SCRIPT>\r\nposition:absolute;\r\n"},
    {"script opened and closed on one line", Entry::Html, "<script>x</script>\r\n左边:1px;",
     "<script>x</script>\r\nleft:1px;\r\n"},
    {"script reopened behind a close", Entry::Html, "<script>x</script><script>\r\n定位:绝对定位;",
     "<script>x</script><script>\r\nposition:绝对定位;\r\n"},
    {"empty line inside script", Entry::Html, "<脚本>\r\n\r\n返回;", "<SCRIPT>\r\n\r\nreturn;\r\n"},
    {"empty lines outside script", Entry::Html, "\r\n\r\n<段落>", "\r\n\r\n<P>\r\n"},
    {"full-width delimiters and blanks", Entry::Html, "＜定义元素　身份＝按钮1＞", "<DIV id=按钮1>\r\n"},
    {"full-width in js text", Entry::Js, "返回；", "return;\r\n"},
    {"curly quotes straightened", Entry::Html, "<定义元素 类名=“甲”>", "<DIV class=\"甲\">\r\n"},
    {"lone right curly quote", Entry::Html, "<段落 类名=乙”>", "<P class=乙\">\r\n"},
    {"js text keeps curly quotes", Entry::Js, "提示框(“你好”);", "prompt(“你好”);\r\n"},
    {"css text keeps curly quotes", Entry::Css, "内容:“甲”;", "BODY:“甲”;\r\n"},
    {"empty English removes the token", Entry::Js, "甲=赋值操作符;", "甲=;\r\n"},
    {"English with a blank", Entry::Js, "分支 分支;", "else if else if;\r\n"},
    {"longer and shorter English", Entry::TagLine, "<定义元素 身份=甲 类名=乙>", "<DIV id=甲 class=乙>"},
    {"first row wins", Entry::TagLine, "<表单 字体=甲>", "<FORM face=甲>"},
    {"table by line class", Entry::Html, "<居中>\r\n文本水平位置:居中;",
     "<CENTER>\r\ntext-align:center;\r\n"},
    {"event attribute", Entry::Html, "<定义元素 单击鼠标=\"按钮1()\">", "<DIV onclick=\"按钮1()\">\r\n"},
    {"unknown token moves the cursor", Entry::JsLine, "甲 标题 甲标题;", "甲 title 甲标题;"},
    {"inserted English is not searched again", Entry::JsLine, "标题=标题;", "title=title;"},
    {"lone CR stays in the line", Entry::Js, "返回;\r", "return;\r\r\n"},
    // 乕 is 81 5B: its second byte is a square bracket but no delimiter.
    {"trail byte is no delimiter", Entry::JsLine, "乕返回;", "乕返回;"},
    // 氨晏狻 is B0B1 EACC E2A1 and holds the bytes of 标题 across characters.
    {"no match across characters", Entry::JsLine, "a氨晏狻 标题;", "a氨晏狻 title;"},
    // An id is a name: 是 and 否 are keys of the HTML table, 图片 of the CSS table.
    {"quoted id stays whole", Entry::Html, "<定义元素 身份=\"是&gt;否\">", "<DIV id=\"是&gt;否\">\r\n"},
    {"bare id up to the tag's end", Entry::Html, "<定义元素 身份=是>是</定义元素>", "<DIV id=是>yes</DIV>\r\n"},
    {"quoted id with a blank, keys after it", Entry::TagLine, "<定义元素 身份=\"是 否\" 类名=是>",
     "<DIV id=\"是 否\" class=yes>"},
    {"English id attribute", Entry::TagLine, "<DIV id=是 类名=否>", "<DIV id=是 class=no>"},
    {"id attribute in any case", Entry::TagLine, "<DIV ID=是>", "<DIV ID=是>"},
    {"id typed full-width", Entry::Html, "<定义元素 身份＝“是 否”＞", "<DIV id=\"是 否\">\r\n"},
    {"a later key is not searched for inside the id", Entry::TagLine, "<DIV id=否 否>", "<DIV id=否 no>"},
    {"id= inside a quoted value is no id", Entry::TagLine, "<定义元素 值=\"身份=是\">", "<DIV value=\"id=yes\">"},
    {"id= in the text between tags is no id", Entry::Html, "<段落>身份=是</段落>", "<P>id=yes</P>\r\n"},
    {"an attribute ending in the key is no id", Entry::TagLine, "<定义元素 a身份=是>", "<DIV a身份=yes>"},
    {"escaped blank in a selector", Entry::CssLine, "#甲\\ 图片 {左边:1px;}", "#甲\\ 图片 {left:1px;}"},
    {"escaped delimiter in a selector", Entry::Html, "#是\\:图片 {左边:1px;}", "#是\\:图片 {left:1px;}\r\n"},
    {"hex escape takes its blank", Entry::Css, "#\\31 图片{左边:1px;}", "#\\31 图片{left:1px;}\r\n"},
    {"an unescaped blank ends the selector", Entry::CssLine, "#甲 图片 {左边:1px;}", "#甲 IMG {left:1px;}"},
    {"a later key is not searched for inside the selector", Entry::CssLine, "#图片,图片{左边:1px;}",
     "#图片,IMG{left:1px;}"},
    {"colour in a rule", Entry::CssLine, "#甲{背景颜色:#FF0000;左边:1px;}", "#甲{background-color:#FF0000;left:1px;}"},
    {"selector on a tag-shaped line", Entry::Html, "#\\<是\\>否 {", "#\\<是\\>否 {\r\n"},
    {"script lines hold no names", Entry::JsLine, "甲(\"#图片\",图片);", "甲(\"#Image\",图片);"},
};

TEST(Translator, EdgeCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gbToUtf8(run(c.entry, gb(c.input))), c.expected);
    }
}

TEST(Translator, OneResultLinePerInputLine) {
    const std::string page = gb("<脚本>\r\n\r\n返回\r\n\r\n</脚本>\r\n\r\n左边:1px;\r\nplain\r\n\r\n");
    const std::string out = translateHtmlText(page);
    EXPECT_EQ(splitLines(out).size(), splitLines(page).size());
    EXPECT_TRUE(splitText(out).endsWithCrlf);
}

TEST(Translator, ReadsTheEditorAndLeavesItAlone) {
    CodeEditor editor;
    const std::string text = gb("<定义元素 身份=“按钮1”>\r\n左边：10px；");
    editor.setGbText(text);
    EXPECT_EQ(readHtmlEditorTextNormalised(editor), gb("<定义元素 身份=\"按钮1\">\r\n左边:10px;"));
    EXPECT_EQ(translateHtmlEditorText(editor), gb("<DIV id=\"按钮1\">\r\nleft:10px;\r\n"));
    EXPECT_EQ(editor.gbText(), text);
    editor.setGbText("");
    EXPECT_EQ(translateHtmlEditorText(editor), "");
}

// A quoted value keeps its quotes and entities through the translation.
TEST(Translator, QuotedValuesStayWhole) {
    const std::string out = translateHtmlText(
        gb("<输入域 类型=普通按钮 值=\"a &quot;b&quot; &lt;c&gt; &amp; d\" 样式=宽度:80px;高度:30px; >\r\n"
           "<设置文字  颜色=#000000  字体=\"Times New Roman\" 大小=默认 >\r\n"));
    EXPECT_NE(out.find("value=\"a &quot;b&quot; &lt;c&gt; &amp; d\" style=width:80px;height:30px; >"), std::string::npos)
        << gbToUtf8(out);
    EXPECT_NE(out.find("face=\"Times New Roman\""), std::string::npos) << gbToUtf8(out);
}

}  // namespace
}  // namespace tarvel
