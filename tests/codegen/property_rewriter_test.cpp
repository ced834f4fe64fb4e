// The property rewriters over plain page text, byte for byte, one row per
// kind, mode and change.
#include "codegen/property_rewriter.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace tarvel {
namespace {

constexpr CodeMode cn = CodeMode::Chinese;
constexpr CodeMode en = CodeMode::English;
using K = ComponentKind;

struct Case {
    const char* what;
    ComponentKind kind;
    CodeMode mode;
    const char* name;
    const char* property;
    const char* page;      // UTF-8, "\n" for CRLF
    const char* expected;  // nullptr: the editor is not written
    std::initializer_list<std::pair<int, const char*>> cells = {};
};

std::string text(const char* utf8) { return gb(lfToCrlf(utf8)); }

const char* const kRadioRule =
    "<样式表>\n#单选框1 {\n定位:绝对定位;\n左边:16px; 上边:40px; 宽度:60px; 高度:20px;\n }\n</样式表>\n";

const Case kCases[] = {
    // Geometry in the rule, the whole dispatch of radio buttons and check boxes.
    {"radio width", K::RadioButton, cn, "单选框1", "宽度:90", kRadioRule,
     "<样式表>\n#单选框1 {\n定位:绝对定位;\n左边:16px; 上边:40px; 宽度:90px; 高度:20px;\n }\n</样式表>\n"},
    {"check box as radio", K::CheckBox, cn, "单选框1", "宽度:90", kRadioRule,
     "<样式表>\n#单选框1 {\n定位:绝对定位;\n左边:16px; 上边:40px; 宽度:90px; 高度:20px;\n }\n</样式表>\n"},
    {"chinese member on an english rule", K::CheckBox, cn, "选择框1", "左边:25",
     "<STYLE>\n#选择框1 {\nposition:absolute;\nleft:16px; top:40px; width:60px; height:20px;\n }\n</STYLE>\n",
     "<STYLE>\n#选择框1 {\nposition:absolute;\n左边:25px; top:40px; width:60px; height:20px;\n }\n</STYLE>\n"},
    {"english member on a chinese rule", K::RadioButton, en, "单选框1", "left:25", kRadioRule, nullptr},
    {"unknown key", K::RadioButton, cn, "单选框1", "可视=真", kRadioRule, nullptr},
    {"empty value", K::RadioButton, cn, "单选框1", "高度:", kRadioRule,
     "<样式表>\n#单选框1 {\n定位:绝对定位;\n左边:16px; 上边:40px; 宽度:60px; 高度:px;\n }\n</样式表>\n"},
    {"no final line end", K::RadioButton, en, "单选框1", "top:7",
     "#单选框1 {\nleft:1px; top:2px;\n }", "#单选框1 {\nleft:1px; top:7px;\n }\n"},
    {"whole name, not a longer one", K::RadioButton, cn, "单选框1", "左边:5",
     "#单选框12 {\n左边:1px;\n }\n#单选框1 {\n左边:2px;\n }\n",
     "#单选框12 {\n左边:1px;\n }\n#单选框1 {\n左边:5px;\n }\n"},
    {"one-line rule", K::RadioButton, en, "单选框1", "top:9", "a\n#单选框1 { top:1px; }\nb\n",
     "a\n#单选框1 { top:9px; }\nb\n"},
    {"no rule", K::RadioButton, cn, "单选框1", "左边:5", "<内容>\n", nullptr},
    {"empty page", K::RadioButton, cn, "单选框1", "左边:5", "", nullptr},

    // Labels: caption and link in the element.
    {"label first link", K::Label, cn, "标签1", "超链接=a.html",
     "<定义元素 身份=标签1>\n标签1\n</定义元素>\n",
     "<定义元素 身份=标签1>\n<链接 超链接=\"a.html\">\n标签1\n</链接>\n</定义元素>\n", {{8, "a.html"}}},
    // The grid hands the link over as a quoted link value; the cell holds it as typed.
    {"label first link holding a quote", K::Label, en, "标签1", "href=\"x.html%22%20onclick=%22alert(1)\"",
     "<DIV id=标签1>\n标签1\n</DIV>\n",
     "<DIV id=标签1>\n<A href=\"x.html%22%20onclick=%22alert(1)\">\n标签1\n</A>\n</DIV>\n",
     {{8, "x.html\" onclick=\"alert(1)"}}},
    {"label second link", K::Label, cn, "标签1", "超链接=b.html",
     "<定义元素 身份=标签1>\n<链接 超链接=\"a.html\">\n标签1\n</链接>\n</定义元素>\n",
     "<定义元素 身份=标签1>\n<链接 超链接=\"b.html\">\n标签1\n</链接>\n</定义元素>\n", {{8, "b.html"}}},
    {"label target with a blank replaced whole", K::Label, cn, "标签1", "超链接=c.html",
     "<定义元素 身份=标签1>\n<链接 超链接=\"my page.html\">\n标签1\n</链接>\n</定义元素>\n",
     "<定义元素 身份=标签1>\n<链接 超链接=\"c.html\">\n标签1\n</链接>\n</定义元素>\n", {{8, "c.html"}}},
    {"english second link", K::Label, en, "标签1", "href=page2.html",
     "<DIV id=标签1>\n<A href=\"x.html\">\n标签1\n</A>\n</DIV>\n",
     "<DIV id=标签1>\n<A href=\"page2.html\">\n标签1\n</A>\n</DIV>\n", {{8, "page2.html"}}},
    {"label link XXX removes the link", K::Label, cn, "标签1", "超链接=XXX",
     "<定义元素 身份=标签1>\n<链接 超链接=\"a.html\">\n标签1\n</链接>\n</定义元素>\n",
     "<定义元素 身份=标签1>\n标签1\n</定义元素>\n", {{8, "XXX"}}},
    {"english empty link removes the link", K::Label, en, "标签1", "href=",
     "<DIV id=标签1>\n<A href=\"x.html\">\n标签1\n</A>\n</DIV>\n", "<DIV id=标签1>\n标签1\n</DIV>\n"},
    {"label link XXX on an unlinked label", K::Label, cn, "标签1", "超链接=XXX",
     "<定义元素 身份=标签1>\n标签1\n</定义元素>\n", nullptr, {{8, "XXX"}}},
    {"label english link", K::Label, en, "标签1", "href=x.html", "<DIV id=标签1>\n标签1\n</DIV>\n",
     "<DIV id=标签1>\n<A href=\"x.html\">\n标签1\n</A>\n</DIV>\n", {{8, "x.html"}}},
    {"label caption", K::Label, cn, "标签1", "标题=你好", "<定义元素 身份=标签1>\n标签1\n</定义元素>\n",
     "<定义元素 身份=标签1>\n你好\n</定义元素>\n"},
    {"label caption inside its link", K::Label, cn, "标签1", "标题=你好",
     "<定义元素 身份=标签1>\n<链接 超链接=\"a.html\">\n标签1\n</链接>\n</定义元素>\n",
     "<定义元素 身份=标签1>\n<链接 超链接=\"a.html\">\n你好\n</链接>\n</定义元素>\n"},
    {"label caption in english", K::Label, en, "标签1", "标题=Hi", "<DIV id=标签1>\n标签1\n</DIV>\n",
     "<DIV id=标签1>\nHi\n</DIV>\n"},
    {"english caption on a chinese block", K::Label, en, "标签1", "标题=Hi",
     "<定义元素 身份=标签1>\n标签1\n</定义元素>\n", "<定义元素 身份=标签1>\nHi\n</定义元素>\n"},
    {"label 1 beside label 12", K::Label, cn, "标签1", "标题=新",
     "<定义元素 身份=标签12>\n标签12\n</定义元素>\n<定义元素 身份=标签1>\n标签1\n</定义元素>\n",
     "<定义元素 身份=标签12>\n标签12\n</定义元素>\n<定义元素 身份=标签1>\n新\n</定义元素>\n"},
    {"label visibility", K::Label, cn, "标签1", "可视=真", "<定义元素 身份=标签1>\n标签1\n</定义元素>\n", nullptr},
    // Chinese pages pass the translator's half-width pass; English ones keep what was typed.
    {"full-width label caption kept from the half-width pass", K::Label, cn, "标签1", "标题=下一页＞　",
     "<定义元素 身份=标签1>\n标签1\n</定义元素>\n", "<定义元素 身份=标签1>\n下一页&#65310;&#12288;\n</定义元素>\n"},
    {"full-width label caption in english", K::Label, en, "标签1", "标题=下一页＞　", "<DIV id=标签1>\n标签1\n</DIV>\n",
     "<DIV id=标签1>\n下一页＞　\n</DIV>\n"},

    // Blocks the user typed that mention the name are never the component's.
    {"label caption beside a block titled with its name", K::Label, cn, "标签1", "标题=新",
     "<DIV title=标签1>\n我的说明\n</DIV>\n<定义元素 身份=标签1>\n标签1\n</定义元素>\n",
     "<DIV title=标签1>\n我的说明\n</DIV>\n<定义元素 身份=标签1>\n新\n</定义元素>\n"},
    {"label caption after a one-line block naming it", K::Label, cn, "标签1", "标题=新",
     "<DIV>见 标签1</DIV>\n<定义元素 身份=标签1>\n标签1\n</定义元素>\n",
     "<DIV>见 标签1</DIV>\n<定义元素 身份=标签1>\n新\n</定义元素>\n"},
    {"label position beside a user's rule naming it", K::Label, cn, "标签1", "左边:25",
     "a[href=\"#标签1\"] { left:0px; }\n#标签1 {\n左边:16px; 上边:40px;\n }\n",
     "a[href=\"#标签1\"] { left:0px; }\n#标签1 {\n左边:25px; 上边:40px;\n }\n"},
    {"button width beside a block classed with its name", K::Button, cn, "按钮1", "宽度:120",
     "<DIV class=按钮1>\n<INPUT type=Button value=我的 style=width:10px;height:10px; >\n</DIV>\n"
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<DIV class=按钮1>\n<INPUT type=Button value=我的 style=width:10px;height:10px; >\n</DIV>\n"
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:120px;高度:24px; >\n</定义元素>\n"},
    {"english button width beside a block classed with its name", K::Button, en, "按钮1", "width:120",
     "<DIV class=按钮1>\n<INPUT type=Button value=我的 style=width:10px;height:10px; >\n</DIV>\n"
     "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV class=按钮1>\n<INPUT type=Button value=我的 style=width:10px;height:10px; >\n</DIV>\n"
     "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:120px;height:24px; >\n</DIV>\n"},
    {"a block the user typed alone is not the label's", K::Label, cn, "标签1", "标题=新",
     "<DIV title=标签1>\n我的说明\n</DIV>\n", nullptr},

    // Buttons: size and caption on the input line, the type rebuilds it.
    {"button width", K::Button, cn, "按钮1", "宽度:120",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:120px;高度:24px; >\n</定义元素>\n"},
    {"button caption", K::Button, cn, "按钮1", "值=确定",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 样式=宽度:80px;高度:24px; >\n</定义元素>\n"},
    {"button caption up to a blank", K::Button, cn, "按钮1", "值=好",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确 定 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=好 定 样式=宽度:80px;高度:24px; >\n</定义元素>\n"},
    {"button chinese width on english markup", K::Button, cn, "按钮1", "宽度:120",
     "<DIV id=按钮1>\n<INPUT type=Button value=按钮1 style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV id=按钮1>\n<INPUT type=Button value=按钮1 style=宽度:120px;height:24px; >\n</DIV>\n"},
    {"a bare caption holding the width key", K::Button, cn, "按钮1", "宽度:120",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=宽度:1px; 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=宽度:1px; 样式=宽度:120px;高度:24px; >\n</定义元素>\n"},
    {"an english bare caption holding the width key", K::Button, en, "按钮1", "width:120",
     "<DIV id=按钮1>\n<INPUT type=Button  value=width:1px; style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV id=按钮1>\n<INPUT type=Button  value=width:1px; style=width:120px;height:24px; >\n</DIV>\n"},
    {"chinese width on english markup, caption holding the chinese key", K::Button, cn, "按钮1", "宽度:120",
     "<DIV id=按钮1>\n<INPUT type=Button value=宽度:1px; style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV id=按钮1>\n<INPUT type=Button value=宽度:1px; style=宽度:120px;height:24px; >\n</DIV>\n"},
    {"combo title holding the height key", K::ComboBox, cn, "组合框1", "高度:30",
     "#组合框1 {\n左边:1px; 上边:2px;\n }\n<定义元素 身份=组合框1>\n<组合框 名称=高度:1px; 样式=宽度:100px;高度:20px; >\n"
     "</组合框>\n</定义元素>\n",
     "#组合框1 {\n左边:1px; 上边:2px;\n }\n<定义元素 身份=组合框1>\n<组合框 名称=高度:1px; 样式=宽度:100px;高度:30px; >\n"
     "</组合框>\n</定义元素>\n"},
    {"button type keeps a caption holding the style key", K::Button, cn, "按钮1", "提交按钮",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"a 样式=b\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<表单 名称=xxx 提交地址=xxx 方式=post > \n"
     "<输入域 类型=提交按钮 值=\"a 样式=b\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n", {{6, "a 样式=b"}}},
    {"button reset", K::Button, en, "按钮1", "Reset",
     "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV id=按钮1>\n<INPUT type=Reset value=确定 style=width:80px;height:24px; >\n</DIV>\n", {{6, "确定"}}},
    {"button to submit", K::Button, cn, "按钮1", "提交按钮",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<表单 名称=xxx 提交地址=xxx 方式=post > \n"
     "<输入域 类型=提交按钮 值=确定 样式=宽度:80px;高度:24px; >\n</定义元素>\n", {{6, "确定"}}},
    {"submit again", K::Button, cn, "按钮1", "提交按钮",
     "<定义元素 身份=按钮1>\n<表单 名称=xxx 提交地址=xxx 方式=post >\n"
     "<输入域 类型=提交按钮 值=确定 样式=宽度:80px;高度:24px; >\n</定义元素>\n", nullptr, {{6, "确定"}}},
    {"submit back to normal", K::Button, cn, "按钮1", "普通按钮",
     "<定义元素 身份=按钮1>\n<表单 名称=xxx 提交地址=xxx 方式=post >\n"
     "<输入域 类型=提交按钮 值=按钮1 样式=宽度:80px;高度:24px; onclick=\"按钮1()\"; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 样式=宽度:80px;高度:24px; onclick=\"按钮1()\"; >\n"
     "</定义元素>\n", {{6, "确定"}}},
    {"english submit", K::Button, en, "按钮1", "Submit",
     "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV id=按钮1>\n<FORM name=xxx action=xxx method=post > \n"
     "<INPUT type=Submit value=按钮1 style=width:80px;height:24px; >\n</DIV>\n", {{6, "按钮1"}}},
    {"button left leaves the element", K::Button, cn, "按钮1", "左边:30",
     "#按钮1 {\n左边:10px; 上边:20px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=左边:1px >\n</定义元素>\n",
     "#按钮1 {\n左边:30px; 上边:20px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=左边:1px >\n</定义元素>\n"},
    {"full-width button caption kept from the half-width pass", K::Button, cn, "按钮1", "值=“登　录”＞",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"&#8220;登&#12288;录&#8221;&#65310;\" 样式=宽度:80px;高度:24px; >\n"
     "</定义元素>\n"},
    {"full-width button caption in english", K::Button, en, "按钮1", "value=“登　录”＞",
     "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV id=按钮1>\n<INPUT type=Button  value=“登　录”＞ style=width:80px;height:24px; >\n</DIV>\n"},
    {"submit keeps a full-width caption", K::Button, cn, "按钮1", "提交按钮",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<表单 名称=xxx 提交地址=xxx 方式=post > \n"
     "<输入域 类型=提交按钮 值=\"登&#12288;录\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n", {{6, "登　录"}}},
    {"button chinese caption key", K::Button, cn, "按钮1", "标题=确定",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n", nullptr},

    // Edit boxes: size on the tag line, the input mode rebuilds it.
    {"edit box to text area", K::EditBox, cn, "编辑框1", "多行输入",
     "#编辑框1 {\n左边:1px; 上边:2px;\n }\n<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 样式=宽度:120px;高度:24px; >\n"
     "</定义元素>\n",
     "#编辑框1 {\n左边:1px; 上边:2px;\n }\n<定义元素 身份=编辑框1>\n<文字区块 行数=1 列数=10 样式=宽度:120px;高度:24px; >\n"
     "</文字区块>\n</定义元素>\n", {{8, "1"}, {9, "10"}}},
    {"text area rows", K::EditBox, cn, "编辑框1", "行数=5",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=1 列数=10 样式=宽度:120px;高度:24px; >\n</文字区块>\n"
     "</定义元素>\n",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=5 列数=10 样式=宽度:120px;高度:24px; >\n</文字区块>\n"
     "</定义元素>\n"},
    {"text area width", K::EditBox, cn, "编辑框1", "宽度:200",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=1 列数=10 样式=宽度:120px;高度:24px; >\n</文字区块>\n"
     "</定义元素>\n",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=1 列数=10 样式=宽度:200px;高度:24px; >\n</文字区块>\n"
     "</定义元素>\n"},
    {"text area to password", K::EditBox, cn, "编辑框1", "密码方式",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=1 列数=10 样式=宽度:200px;高度:24px; >\na\nb\n"
     "</文字区块>\n</定义元素>\n",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<输入域 类型=密码方式 样式=宽度:200px;高度:24px; >\n</定义元素>\n"},
    {"english text area to text", K::EditBox, en, "编辑框1", "Text",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<TEXTAREA  rows=3 cols=20 style=width:1px; >\nline one\n</TEXTAREA>\n</DIV>\n"
     "<DIV id=编辑框2>\n</DIV>\n",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<INPUT type=Text style=width:1px; >\n</DIV>\n<DIV id=编辑框2>\n</DIV>\n"},
    {"rows without a text area", K::EditBox, cn, "编辑框1", "行数=5",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 样式=宽度:120px;高度:24px; >\n</定义元素>", nullptr},
    {"text area twice", K::EditBox, cn, "编辑框1", "多行输入",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=1 列数=10 样式=宽度:1px; >\n</文字区块>\n</定义元素>",
     nullptr},
    {"single line again drops the value", K::EditBox, cn, "编辑框1", "单行输入",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 值=abc 样式=宽度:120px;高度:24px; >\n</定义元素>\n",
     "#编辑框1 {\n }\n<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 样式=宽度:120px;高度:24px; >\n</定义元素>\n"},
    {"english edit box width", K::EditBox, en, "编辑框1", "width:200",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<INPUT type=Text style=width:120px;height:24px; >\n</DIV>\n",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<INPUT type=Text style=width:200px;height:24px; >\n</DIV>\n"},
    {"english text area", K::EditBox, en, "编辑框1", "TEXTAREA",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<INPUT type=Text value=x style=width:120px;height:24px; >\n</DIV>\n",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<TEXTAREA rows=3 cols=20 style=width:120px;height:24px; >\n</TEXTAREA>\n"
     "</DIV>\n", {{8, "3"}, {9, "20"}}},
    {"english cols", K::EditBox, en, "编辑框1", "cols=30",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<TEXTAREA  rows=3 cols=20 style=width:1px; >\n</TEXTAREA>\n</DIV>\n",
     "#编辑框1 {\n }\n<DIV id=编辑框1>\n<TEXTAREA  rows=3 cols=30 style=width:1px; >\n</TEXTAREA>\n</DIV>\n"},
    {"edit box without rule", K::EditBox, cn, "编辑框1", "宽度:200",
     "<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 样式=宽度:120px;高度:24px; >\n</定义元素>\n", nullptr},

    // Picture boxes: attributes of the image line, the link around it.
    {"picture path", K::PictureBox, cn, "图片框1", "路径=\"D:\\pic\\a.jpg\"",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" >\n</图片>\n</定义元素>\n",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=XXX  路径=\"D:\\pic\\a.jpg\" >\n</图片>\n"
     "</定义元素>\n"},
    {"picture path holding a blank", K::PictureBox, cn, "图片框1", "路径=\"b.jpg\"",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=1  路径=\"D:\\my pic\\a.jpg\" 单击=\"图片框1()\"; >\n</图片>\n"
     "</定义元素>\n",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=1  路径=\"b.jpg\" 单击=\"图片框1()\"; >\n</图片>\n</定义元素>\n"},
    {"picture width", K::PictureBox, cn, "图片框1", "宽度=150",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" >\n</图片>\n</定义元素>\n",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=150   高度=80  说明=XXX  路径=\"XXX\" >\n</图片>\n</定义元素>\n"},
    {"picture first link", K::PictureBox, cn, "图片框1", "超链接=\"page2.html\"",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=1 >\n</图片>\n</定义元素>\n",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<链接 超链接=\"page2.html\">\n<图片  宽度=1 >\n</图片>\n</链接>\n"
     "</定义元素>\n"},
    {"picture second link", K::PictureBox, cn, "图片框1", "超链接=\"page3.html\"",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<链接 超链接=\"page2.html\">\n<图片  宽度=1 >\n</图片>\n</链接>\n"
     "</定义元素>\n",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<链接 超链接=\"page3.html\">\n<图片  宽度=1 >\n</图片>\n</链接>\n"
     "</定义元素>\n"},
    {"picture link back to XXX", K::PictureBox, en, "图片框1", "href=\"XXX\"",
     "#图片框1 {\n }\n<DIV id=图片框1>\n<A href=\"page2.html\">\n<IMG  width=1 >\n</IMG>\n</A>\n</DIV>\n",
     "#图片框1 {\n }\n<DIV id=图片框1>\n<IMG  width=1 >\n</IMG>\n</DIV>\n"},
    {"picture XXX without a link", K::PictureBox, cn, "图片框1", "超链接=\"XXX\"",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=1 >\n</图片>\n</定义元素>\n", nullptr},
    {"english picture source", K::PictureBox, en, "图片框1", "src=\"b.gif\"",
     "#图片框1 {\n }\n<DIV id=图片框1>\n<IMG  width=1  alt=XXX  src=\"XXX\" >\n</IMG>\n</DIV>\n",
     "#图片框1 {\n }\n<DIV id=图片框1>\n<IMG  width=1  alt=XXX  src=\"b.gif\" >\n</IMG>\n</DIV>\n"},
    {"picture without rule", K::PictureBox, cn, "图片框1", "宽度=150",
     "<定义元素 身份=图片框1>\n<图片  宽度=120 >\n</图片>\n</定义元素>\n", nullptr},

    // Combo boxes: size on the list line, the title on the options.
    {"combo width", K::ComboBox, cn, "组合框1", "宽度:120",
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n<选项  值=无标题 >\n项目\n"
     "</组合框>\n</定义元素>\n",
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:120px;高度:20px; >\n<选项  值=无标题 >\n项目\n"
     "</组合框>\n</定义元素>\n"},
    {"combo english title on every option", K::ComboBox, en, "组合框1", "value=新",
     "<DIV id=组合框1>\n<SELECT name=无标题 style=width:100px;height:20px; >\n<OPTION  value=无标题 >\na\n"
     "<OPTION  value=无标题 >\nb\n</SELECT>\n</DIV>\n",
     "<DIV id=组合框1>\n<SELECT name=无标题 style=width:100px;height:20px; >\n<OPTION  value=新 >\na\n"
     "<OPTION  value=新 >\nb\n</SELECT>\n</DIV>\n"},
    {"combo chinese title on chinese options", K::ComboBox, cn, "组合框1", "标题=新",
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n<选项  值=无标题 >\na\n"
     "<选项  值=无标题 >\nb\n</组合框>\n</定义元素>\n"
     "#组合框2 {\n }\n<定义元素 身份=组合框2>\n<选项  值=无标题 >\n</定义元素>\n",
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n<选项  值=新 >\na\n"
     "<选项  值=新 >\nb\n</组合框>\n</定义元素>\n"
     "#组合框2 {\n }\n<定义元素 身份=组合框2>\n<选项  值=无标题 >\n</定义元素>\n"},
    {"combo 1 beside combo 12", K::ComboBox, cn, "组合框1", "标题=新",
     "#组合框12 {\n }\n<定义元素 身份=组合框12>\n<选项  值=无标题 >\n</定义元素>\n"
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<选项  值=无标题 >\n</定义元素>\n",
     "#组合框12 {\n }\n<定义元素 身份=组合框12>\n<选项  值=无标题 >\n</定义元素>\n"
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<选项  值=新 >\n</定义元素>\n"},

    // Rectangle bars: everything on the rule's one line.
    {"bar colour", K::RectBar, cn, "矩形条1", "背景颜色:#00FF00",
     "#矩形条1 {\n左边:400px; 上边:10px; 宽度:40px; 高度:40px; 背景颜色:#FFA8FF;\n }\n",
     "#矩形条1 {\n左边:400px; 上边:10px; 宽度:40px; 高度:40px; 背景颜色:#00FF00;\n }\n"},
    {"bar english colour drops the decimal", K::RectBar, en, "矩形条1", "background-color:#00FF00",
     "#矩形条1 {\nleft:4px; top:1px; width:4px; height:4px; background-color:#FFA8FF16754943;\n }\n",
     "#矩形条1 {\nleft:4px; top:1px; width:4px; height:4px; background-color:#00FF00;\n }\n"},
    {"bar chinese over english", K::RectBar, cn, "矩形条1", "背景颜色:#00FF00",
     "#矩形条1 {\nleft:4px; background-color:#FFA8FF;\n }\n", "#矩形条1 {\nleft:4px; 背景颜色:#00FF00;\n }\n"},

    // Text blocks: the font line's attributes.
    {"text block size", K::TextBlock, cn, "文本框1", "大小=3",
     "#文本框1 {\n }\n<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\n</定义元素>\n",
     "#文本框1 {\n }\n<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=3 >\n</定义元素>\n"},
    {"text block user text holding a font tag", K::TextBlock, cn, "文本框1", "大小=3",
     "#文本框1 {\n }\n<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\n<FONT size=1>x<BR> \n"
     "</设置文字>\n</定义元素>\n",
     "#文本框1 {\n }\n<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=3 >\n<FONT size=1>x<BR> \n"
     "</设置文字>\n</定义元素>\n"},
    {"text block chinese colour on html", K::TextBlock, cn, "文本框1", "颜色=#FF0000",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT  color=#000000  face=默认 size=默认 >\n</DIV>\n",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT  颜色=#FF0000  face=默认 size=默认 >\n</DIV>\n"},
    {"text block value up to >", K::TextBlock, en, "文本框1", "color=#FF0000",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT color=#000000>\n</DIV>\n",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT color=#FF0000>\n</DIV>\n"},
    {"text block capital key", K::TextBlock, en, "文本框1", "Color=#FF0000",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT color=#000000>\n</DIV>\n", nullptr},

    // Tables: the tag line's attributes.
    {"table border colour only", K::Table, cn, "表格1", "边框颜色=#FF0000",
     "#表格1 {\n }\n<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  边框颜色=#000000  背景颜色=#FFFFFF >\n"
     "</定义元素>\n",
     "#表格1 {\n }\n<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  边框颜色=#FF0000  背景颜色=#FFFFFF >\n"
     "</定义元素>\n"},
    {"table border only", K::Table, cn, "表格1", "边框=2",
     "#表格1 {\n }\n<定义元素 身份=表格1>\n<表格  边框=1   边框颜色=#000000 >\n</定义元素>\n",
     "#表格1 {\n }\n<定义元素 身份=表格1>\n<表格  边框=2   边框颜色=#000000 >\n</定义元素>\n"},
    {"table cell holding a table tag", K::Table, cn, "表格1", "边框=2",
     "#表格1 {\n }\n<定义元素 身份=表格1>\n<表格  边框=1   边框颜色=#000000 >\n<表格行><表格列><表格 边框=9></表格列></表格行>\n"
     "</表格>\n</定义元素>\n",
     "#表格1 {\n }\n<定义元素 身份=表格1>\n<表格  边框=2   边框颜色=#000000 >\n<表格行><表格列><表格 边框=9></表格列></表格行>\n"
     "</表格>\n</定义元素>\n"},
    {"english table border keys", K::Table, en, "表格1", "border=3",
     "#表格1 {\n }\n<DIV id=表格1>\n<TABLE  border=1  bordercolor=#000000  bordercolorlight=#000000 >\n</DIV>\n",
     "#表格1 {\n }\n<DIV id=表格1>\n<TABLE  border=3  bordercolor=#000000  bordercolorlight=#000000 >\n</DIV>\n"},
    {"english light border colour", K::Table, en, "表格1", "bordercolorlight=#00FF00",
     "#表格1 {\n }\n<DIV id=表格1>\n<TABLE  border=1  bordercolor=#000000  bordercolorlight=#000000 >\n</DIV>\n",
     "#表格1 {\n }\n<DIV id=表格1>\n<TABLE  border=1  bordercolor=#000000  bordercolorlight=#00FF00 >\n</DIV>\n"},
    {"table last attribute before >", K::Table, cn, "表格1", "背景颜色=#00FF00",
     "#表格1 {\n }\n<DIV id=表格1>\n<TABLE  bgcolor=#FFFFFF>\n</DIV>\n",
     "#表格1 {\n }\n<DIV id=表格1>\n<TABLE  背景颜色=#00FF00>\n</DIV>\n"},

    // Players: the media line's attributes.
    {"player volume", K::Player, cn, "播放器1", "音量=50",
     "#播放器1 {\n }\n<定义元素 身份=播放器1>\n<多媒体   宽度=200   高度=50  路径=\"媒体地址\"   音量=20  风格=正常面板 >\n"
     "</多媒体>\n</定义元素>\n",
     "#播放器1 {\n }\n<定义元素 身份=播放器1>\n<多媒体   宽度=200   高度=50  路径=\"媒体地址\"   音量=50  风格=正常面板 >\n"
     "</多媒体>\n</定义元素>\n"},
    {"player path", K::Player, cn, "播放器1", "路径=\"b.avi\"",
     "#播放器1 {\n }\n<定义元素 身份=播放器1>\n<多媒体   路径=\"媒体地址\"   音量=20 >\n</定义元素>\n",
     "#播放器1 {\n }\n<定义元素 身份=播放器1>\n<多媒体   路径=\"b.avi\"   音量=20 >\n</定义元素>\n"},
    {"english player hidden", K::Player, en, "播放器1", "hidden=true",
     "#播放器1 {\n }\n<DIV id=播放器1>\n<EMBED  loop=false hidden=false >\n</DIV>\n",
     "#播放器1 {\n }\n<DIV id=播放器1>\n<EMBED  loop=false hidden=true >\n</DIV>\n"},
    {"chinese player on html", K::Player, cn, "播放器1", "宽度=300",
     "#播放器1 {\n }\n<DIV id=播放器1>\n<EMBED  width=200  height=50 >\n</DIV>\n",
     "#播放器1 {\n }\n<DIV id=播放器1>\n<EMBED  宽度=300  height=50 >\n</DIV>\n"},
    {"english player on chinese markup", K::Player, en, "播放器1", "width=300",
     "#播放器1 {\n }\n<定义元素 身份=播放器1>\n<多媒体  宽度=200 >\n</定义元素>\n", nullptr},

    // Values with blanks or markup go quoted and are read back whole.
    {"caption with a blank goes quoted", K::Button, cn, "按钮1", "值=Log in",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"Log in\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n"},
    {"a quoted caption is replaced whole", K::Button, cn, "按钮1", "值=好",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"确 定\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=好 样式=宽度:80px;高度:24px; >\n</定义元素>\n"},
    {"caption with quotes and markup", K::Button, cn, "按钮1", "值=a \"b\" <c>",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"a &quot;b&quot; &lt;c&gt;\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n"},
    {"a quoted caption holding a key and > stays whole", K::Button, cn, "按钮1", "宽度:120",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"宽度:1px &gt;\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"宽度:1px &gt;\" 样式=宽度:120px;高度:24px; >\n</定义元素>\n"},
    {"english caption goes quoted", K::Button, en, "按钮1", "value=Log in",
     "<DIV id=按钮1>\n<INPUT type=Button  value=\"a b\" style=width:80px;height:24px; >\n</DIV>\n",
     "<DIV id=按钮1>\n<INPUT type=Button  value=\"Log in\" style=width:80px;height:24px; >\n</DIV>\n"},
    {"type change writes the caption quoted", K::Button, cn, "按钮1", "撤销按钮",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=撤销按钮 值=\"Log in\" 样式=宽度:80px;高度:24px; >\n</定义元素>\n",
     {{6, "Log in"}}},
    {"font face with blanks, then another", K::TextBlock, cn, "文本框1", "字体=Arial",
     "#文本框1 {\n }\n<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=\"Times New Roman\" 大小=默认 >\n</定义元素>\n",
     "#文本框1 {\n }\n<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=Arial 大小=默认 >\n</定义元素>\n"},
    {"english font face with blanks", K::TextBlock, en, "文本框1", "face=Times New Roman",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT  color=#000000  face=Arial size=默认 >\n</DIV>\n",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT  color=#000000  face=\"Times New Roman\" size=默认 >\n</DIV>\n"},
    {"english font face replaced whole", K::TextBlock, en, "文本框1", "face=Arial",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT  color=#000000  face=\"Times New Roman\" size=默认 >\n</DIV>\n",
     "#文本框1 {\n }\n<DIV id=文本框1>\n<FONT  color=#000000  face=Arial size=默认 >\n</DIV>\n"},
    {"picture description with a blank", K::PictureBox, cn, "图片框1", "说明=a b",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=\"x y\"  路径=\"XXX\" >\n</图片>\n</定义元素>\n",
     "#图片框1 {\n }\n<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=\"a b\"  路径=\"XXX\" >\n</图片>\n</定义元素>\n"},
    {"combo title with a blank", K::ComboBox, cn, "组合框1", "标题=a b",
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n<选项  值=\"x y\" >\na\n"
     "</组合框>\n</定义元素>\n",
     "#组合框1 {\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n<选项  值=\"a b\" >\na\n"
     "</组合框>\n</定义元素>\n"},
    {"english combo title with markup", K::ComboBox, en, "组合框1", "value=<a>",
     "#组合框1 {\n }\n<DIV id=组合框1>\n<SELECT name=无标题 style=width:100px;height:20px; >\n<OPTION  value=\"x y\" >\na\n"
     "</SELECT>\n</DIV>\n",
     "#组合框1 {\n }\n<DIV id=组合框1>\n<SELECT name=无标题 style=width:100px;height:20px; >\n<OPTION  value=\"&lt;a&gt;\" >\na\n"
     "</SELECT>\n</DIV>\n"},
};

TEST(PropertyRewriter, Cases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        GridValues grid(17);
        for (const auto& [row, value] : c.cells) grid[row] = gb(value);
        const std::optional<std::string> got =
            rewritePropertyText(c.kind, c.mode, text(c.page), gb(c.name), gb(c.property), grid);
        if (!c.expected) {
            EXPECT_FALSE(got.has_value()) << gbToUtf8(got.value_or(""));
            continue;
        }
        EXPECT_TRUE(got.has_value());
        if (got) {
            EXPECT_EQ(gbToUtf8(*got), gbToUtf8(text(c.expected)));
        }
    }
}

}  // namespace
}  // namespace tarvel
