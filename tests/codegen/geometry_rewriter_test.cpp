// The geometry rewriters over plain page text, byte for byte: resize and
// move, per kind and mode, in the generators' own lines.
#include "codegen/geometry_rewriter.h"

#include "codegen/page_index.h"
#include "codegen/rewrite_frame.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// The mode passed in is that of the caller, not of the page, and the two are not symmetrical: a
// Chinese caller also rewrites English lines, with English keys, while an English caller leaves
// Chinese lines as they are.
constexpr CodeMode cn = CodeMode::Chinese;
constexpr CodeMode en = CodeMode::English;
using K = ComponentKind;

// Line ends are changed before encoding, so the tables can be written in UTF-8 with plain line
// feeds while the rewriters get the CRLF bytes of a real page.
std::string text(const char* utf8) { return gb(lfToCrlf(utf8)); }

// Resize changes the rule and, for kinds that keep their size in the element, the element too.
// Move changes the rule only.
enum class Op { Resize, Move };

// One row is one call: the page goes in with the kind, mode and name, and the whole result is
// compared, so lines that must stay are checked together with those that must change.
struct Case {
    const char* what;
    Op op;
    ComponentKind kind;
    CodeMode mode;
    const char* name;
    const char* page;      // UTF-8, "\n" for CRLF
    const char* expected;  // nullptr: the page comes back as it was
};

// In the order left, top, width, height, as bare numbers; the rewriter adds the unit. The first
// row thus turns 左边:10px into 左边:15px and 高度:30px into 高度:35px.
const GeometryValues kValues{"15", "25", "110", "35"};

// A kind with all four values in its rule. They stand without blanks here and come back with one
// after each semicolon, so the test sees that the line is built anew and not patched number by
// number.
const char* const kLabel =
    "<样式表>\n#标签1 {\n定位:绝对定位;\n左边:10px;上边:20px;宽度:100px;高度:30px;\n }\n</样式表>\n"
    "<定义元素 身份=标签1>\n标签1\n</定义元素>\n";
// Serves the resize and the move row alike, since a label's rule line holds its size and a move
// writes all four values.
const char* const kLabelDone =
    "<样式表>\n#标签1 {\n定位:绝对定位;\n左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n }\n</样式表>\n"
    "<定义元素 身份=标签1>\n标签1\n</定义元素>\n";
// The rule holds the position and the inline style the size. The event attribute after the style
// must survive a resize, which gives 样式=宽度:110px;高度:35px; without a blank between the two, unlike
// in a rule.
const char* const kButton =
    "<样式表>\n#按钮1 {\n定位:绝对定位;\n左边:10px;上边:80px;\n }\n</样式表>\n"
    "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1()\"; >\n"
    "</定义元素>\n";
// The size stands in two attributes with uneven blanks around them. Only the values may change:
// 宽度=120 becomes 宽度=110 and the three blanks after it stay.
const char* const kPicture =
    "<样式表>\n#图片框1 {\n定位:绝对定位;\n左边:250px;上边:60px;\n }\n</样式表>\n"
    "<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" >\n</图片>\n</定义元素>\n";
// Used with both modes: resized by a Chinese caller, it must keep its English keys, and moved by
// an English one, it must keep width=100 and height=100.
const char* const kPictureEnglish =
    "<STYLE>\n#图片框1 {\nposition:absolute;\nleft:250px;top:60px;\n }\n</STYLE>\n"
    "<DIV id=图片框1>\n<IMG  width=100  height=100  alt=XXX  src=\"XXX\" >\n</IMG>\n</DIV>\n";

// A rule line with a matching key is replaced by one full line, followed by what stood after its
// last px; part. So three lines that share the four values come back as three identical full
// lines, and a background colour at the end of a line is kept. For kinds sized in the element, the
// rule line gets left and top only: 宽度:3px; beside them is dropped, but a line with nothing except
// 宽度:9px; stays. Without a rule the element is left alone; with a rule head that is never closed,
// the element is still sized.
const Case kCases[] = {
    // Kinds whose whole geometry is in the rule.
    {"label, no blanks", Op::Resize, K::Label, cn, "标签1", kLabel, kLabelDone},
    {"label, blanks", Op::Resize, K::Label, cn, "标签1",
     "#标签1 {\n左边:10px; 上边:20px; 宽度:100px; 高度:30px;\n }\n",
     "#标签1 {\n左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n }\n"},
    {"label english", Op::Resize, K::Label, en, "标签1",
     "<STYLE>\n#标签1 {\nposition:absolute;\nleft:10px;top:20px;width:100px;height:30px;\n }\n</STYLE>\n",
     "<STYLE>\n#标签1 {\nposition:absolute;\nleft:15px; top:25px; width:110px; height:35px;\n }\n</STYLE>\n"},
    {"rect bar keeps its colour", Op::Resize, K::RectBar, cn, "矩形条1",
     "#矩形条1 {\n左边:400px;上边:10px;宽度:40px;高度:40px; 背景颜色:#FFA8FF;\n }\n",
     "#矩形条1 {\n左边:15px; 上边:25px; 宽度:110px; 高度:35px; 背景颜色:#FFA8FF;\n }\n"},
    {"chinese member on english rule", Op::Resize, K::TextBlock, cn, "文本框1",
     "#文本框1 {\nleft:1px;top:2px;width:3px;height:4px;\n }\n",
     "#文本框1 {\nleft:15px; top:25px; width:110px; height:35px;\n }\n"},
    {"english member leaves chinese rule", Op::Resize, K::CheckBox, en, "选择框1",
     "#选择框1 {\n左边:1px;上边:2px;宽度:3px;高度:4px;\n }\n", nullptr},
    {"declarations on several lines", Op::Resize, K::RadioButton, cn, "单选框1",
     "#单选框1 {\n左边:1px;上边:2px;\n宽度:3px;\n高度:4px;\n }\n",
     "#单选框1 {\n左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n"
     "左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n }\n"},
    {"whole name: the longer name's rule above", Op::Resize, K::Label, cn, "标签1",
     "#标签12 {\n左边:1px;上边:2px;宽度:3px;高度:4px;\n }\n#标签1 {\n左边:5px;上边:6px;宽度:7px;高度:8px;\n }\n",
     "#标签12 {\n左边:1px;上边:2px;宽度:3px;高度:4px;\n }\n"
     "#标签1 {\n左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n }\n"},
    {"a caption written as id and selector", Op::Resize, K::RadioButton, cn, "选 我",
     "<样式表>\n#选\\ 我 {\n定位:绝对定位;\n左边:1px; 上边:2px; 宽度:3px; 高度:4px;\n }\n</样式表>\n"
     "<定义元素 身份=\"选 我\">\n<输入域 类型=单选框 >\n</定义元素>\n",
     "<样式表>\n#选\\ 我 {\n定位:绝对定位;\n左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n }\n</样式表>\n"
     "<定义元素 身份=\"选 我\">\n<输入域 类型=单选框 >\n</定义元素>\n"},
    {"a caption as typed, as an older page wrote it", Op::Resize, K::RadioButton, cn, "选 我",
     "#选 我 {\n左边:1px; 上边:2px; 宽度:3px; 高度:4px;\n }\n<定义元素 身份=选 我>\n<输入域 类型=单选框 >\n</定义元素>\n",
     "#选 我 {\n左边:15px; 上边:25px; 宽度:110px; 高度:35px;\n }\n<定义元素 身份=选 我>\n<输入域 类型=单选框 >\n"
     "</定义元素>\n"},
    {"no rule: only the last line end added", Op::Resize, K::Label, cn, "标签1",
     "<内容>\n\n左边:1px;", "<内容>\n\n左边:1px;\n"},
    {"head without closing line", Op::Resize, K::Label, cn, "标签1", "#标签1 {\n左边:1px;上边:2px;\n", nullptr},

    // Size in an inline style.
    {"button", Op::Resize, K::Button, cn, "按钮1", kButton,
     "<样式表>\n#按钮1 {\n定位:绝对定位;\n左边:15px; 上边:25px;\n }\n</样式表>\n"
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 样式=宽度:110px;高度:35px; 单击鼠标=\"按钮1()\"; >\n"
     "</定义元素>\n"},
    {"submit button's form line stays", Op::Resize, K::Button, en, "按钮1",
     "#按钮1 {\nleft:1px;top:2px;\n }\n<DIV id=按钮1>\n<FORM name=xxx action=xxx method=post >\n"
     "<INPUT type=Submit value=a style=width:75px;height:25px; >\n</FORM>\n</DIV>\n",
     "#按钮1 {\nleft:15px; top:25px;\n }\n<DIV id=按钮1>\n<FORM name=xxx action=xxx method=post >\n"
     "<INPUT type=Submit value=a style=width:110px;height:35px; >\n</FORM>\n</DIV>\n"},
    {"combo box: select line only", Op::Resize, K::ComboBox, cn, "组合框1",
     "#组合框1 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n"
     "<选项  值=无标题 >\n项目\n</组合框>\n</定义元素>\n",
     "#组合框1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:110px;高度:35px; >\n"
     "<选项  值=无标题 >\n项目\n</组合框>\n</定义元素>\n"},
    {"text area: content with px; stays", Op::Resize, K::EditBox, cn, "编辑框1",
     "#编辑框1 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=3 列数=10 样式=宽度:100px;高度:20px; >\n"
     "a 3px; b\n</文字区块>\n</定义元素>\n",
     "#编辑框1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=编辑框1>\n<文字区块  行数=3 列数=10 样式=宽度:110px;高度:35px; >\n"
     "a 3px; b\n</文字区块>\n</定义元素>\n"},
    {"text after the tag's > survives", Op::Resize, K::EditBox, en, "编辑框1",
     "#编辑框1 {\nleft:1px;top:2px;\n }\n<DIV id=编辑框1>\n<TEXTAREA  rows=3 cols=20 style=width:1px;height:2px; >x 9px; y\n"
     "</TEXTAREA>\n</DIV>\n",
     "#编辑框1 {\nleft:15px; top:25px;\n }\n<DIV id=编辑框1>\n<TEXTAREA  rows=3 cols=20 style=width:110px;height:35px; >x 9px; y\n"
     "</TEXTAREA>\n</DIV>\n"},
    {"style removed by hand: rule still moves", Op::Resize, K::Button, cn, "按钮1",
     "#按钮1 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 >\n</定义元素>\n",
     "#按钮1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 >\n</定义元素>\n"},
    {"rule line with only a size key stays", Op::Resize, K::Button, cn, "按钮1",
     "#按钮1 {\n左边:1px;\n宽度:9px;\n }\n", "#按钮1 {\n左边:15px; 上边:25px;\n宽度:9px;\n }\n"},
    {"hand-written size on the button rule goes", Op::Resize, K::Button, cn, "按钮1",
     "#按钮1 {\n左边:1px;上边:2px;宽度:3px;高度:4px;\n }\n", "#按钮1 {\n左边:15px; 上边:25px;\n }\n"},
    {"english member leaves chinese button", Op::Resize, K::Button, en, "按钮1", kButton, nullptr},
    {"a quoted caption holding the style key", Op::Resize, K::Button, cn, "按钮1",
     "#按钮1 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"a 样式=宽度:1px; b\" "
     "样式=宽度:80px;高度:30px; >\n</定义元素>\n",
     "#按钮1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"a 样式=宽度:1px; b\" "
     "样式=宽度:110px;高度:35px; >\n</定义元素>\n"},
    {"a bare caption holding the style key", Op::Resize, K::Button, cn, "按钮1",
     "#按钮1 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=样式=宽度:1px; "
     "样式=宽度:80px;高度:30px; >\n</定义元素>\n",
     "#按钮1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=样式=宽度:1px; "
     "样式=宽度:110px;高度:35px; >\n</定义元素>\n"},
    {"english captions holding the style key", Op::Resize, K::Button, en, "按钮1",
     "#按钮1 {\nleft:1px;top:2px;\n }\n<DIV id=按钮1>\n<INPUT type=Button  value=\"style=width:1px; \" "
     "style=width:80px;height:30px; >\n<INPUT type=Button  value=style=width:1px; style=width:8px;height:3px; >\n</DIV>\n",
     "#按钮1 {\nleft:15px; top:25px;\n }\n<DIV id=按钮1>\n<INPUT type=Button  value=\"style=width:1px; \" "
     "style=width:110px;height:35px; >\n<INPUT type=Button  value=style=width:1px; style=width:110px;height:35px; >\n"
     "</DIV>\n"},
    {"chinese member, english line, caption holding the chinese key", Op::Resize, K::EditBox, cn, "编辑框1",
     "#编辑框1 {\nleft:1px;top:2px;\n }\n<DIV id=编辑框1>\n<INPUT type=Text value=宽度:1px; style=width:80px;height:30px; >\n"
     "</DIV>\n",
     "#编辑框1 {\nleft:15px; top:25px;\n }\n<DIV id=编辑框1>\n<INPUT type=Text value=宽度:1px; "
     "style=width:110px;height:35px; >\n</DIV>\n"},
    {"whole name: 按钮12's input stays", Op::Resize, K::Button, cn, "按钮1",
     "#按钮12 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=按钮12>\n<输入域 类型=普通按钮 样式=宽度:1px;高度:2px; >\n"
     "</定义元素>\n#按钮1 {\n左边:3px;上边:4px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 样式=宽度:5px;高度:6px; >\n"
     "</定义元素>\n",
     "#按钮12 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=按钮12>\n<输入域 类型=普通按钮 样式=宽度:1px;高度:2px; >\n"
     "</定义元素>\n#按钮1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 样式=宽度:110px;高度:35px; >\n"
     "</定义元素>\n"},
    {"a block classed with the name keeps its input", Op::Resize, K::Button, cn, "按钮1",
     "#按钮1 {\n左边:1px;上边:2px;\n }\n<DIV class=按钮1>\n<INPUT type=Button value=我的 style=width:10px;height:10px; >\n"
     "</DIV>\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 样式=宽度:5px;高度:6px; >\n</定义元素>\n",
     "#按钮1 {\n左边:15px; 上边:25px;\n }\n<DIV class=按钮1>\n<INPUT type=Button value=我的 style=width:10px;height:10px; >\n"
     "</DIV>\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 样式=宽度:110px;高度:35px; >\n</定义元素>\n"},
    {"a picture titled with the name keeps its size", Op::Resize, K::PictureBox, en, "图片框1",
     "#图片框1 {\nleft:1px;top:2px;\n }\n<DIV title=图片框1>\n<IMG width=7 height=8 >\n</DIV>\n"
     "<DIV id=图片框1>\n<IMG width=1 height=2 >\n</DIV>\n",
     "#图片框1 {\nleft:15px; top:25px;\n }\n<DIV title=图片框1>\n<IMG width=7 height=8 >\n</DIV>\n"
     "<DIV id=图片框1>\n<IMG width=110 height=35 >\n</DIV>\n"},
    {"no rule: element left alone", Op::Resize, K::Button, cn, "按钮1",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 样式=宽度:5px;高度:6px; >\n</定义元素>\n", nullptr},
    {"rule head without close: element still sized", Op::Resize, K::Button, cn, "按钮1",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 样式=宽度:5px;高度:6px; >\n</定义元素>\n#按钮1 {\n左边:1px;\n",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 样式=宽度:110px;高度:35px; >\n</定义元素>\n#按钮1 {\n左边:1px;\n"},

    // Size in attributes.
    {"picture", Op::Resize, K::PictureBox, cn, "图片框1", kPicture,
     "<样式表>\n#图片框1 {\n定位:绝对定位;\n左边:15px; 上边:25px;\n }\n</样式表>\n"
     "<定义元素 身份=图片框1>\n<图片  宽度=110   高度=35  说明=XXX  路径=\"XXX\" >\n</图片>\n</定义元素>\n"},
    {"chinese member on english picture", Op::Resize, K::PictureBox, cn, "图片框1", kPictureEnglish,
     "<STYLE>\n#图片框1 {\nposition:absolute;\nleft:15px; top:25px;\n }\n</STYLE>\n"
     "<DIV id=图片框1>\n<IMG  width=110  height=35  alt=XXX  src=\"XXX\" >\n</IMG>\n</DIV>\n"},
    {"english member leaves chinese picture", Op::Resize, K::PictureBox, en, "图片框1", kPicture, nullptr},
    {"last value before > and quoted value", Op::Resize, K::Player, en, "播放器1",
     "#播放器1 {\nleft:1px;top:2px;\n }\n<DIV id=播放器1>\n<EMBED  src=a width=\"32\" height=24>\n</EMBED>\n</DIV>\n",
     "#播放器1 {\nleft:15px; top:25px;\n }\n<DIV id=播放器1>\n<EMBED  src=a width=110 height=35>\n</EMBED>\n</DIV>\n"},
    {"a > before the next blank ends the value", Op::Resize, K::PictureBox, en, "图片框1",
     "#图片框1 {\nleft:1px;top:2px;\n }\n<DIV id=图片框1>\n<IMG src=a height=2 width=1>x y\n</DIV>\n",
     "#图片框1 {\nleft:15px; top:25px;\n }\n<DIV id=图片框1>\n<IMG src=a height=35 width=110>x y\n</DIV>\n"},
    {"table: row lines stay", Op::Resize, K::Table, cn, "表格1",
     "#表格1 {\n左边:5px;上边:260px;\n }\n<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1 >\n"
     "<表格行><表格列>宽度=1</表格列></表格行>\n</表格>\n</定义元素>\n",
     "#表格1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=表格1>\n<表格  宽度=110  高度=35  边框=1 >\n"
     "<表格行><表格列>宽度=1</表格列></表格行>\n</表格>\n</定义元素>\n"},
    {"one-line element is not sized", Op::Resize, K::PictureBox, cn, "图片框1",
     "#图片框1 {\n左边:1px;上边:2px;\n }\n<定义元素 身份=图片框1><图片 宽度=1 高度=2 ></定义元素>\n",
     "#图片框1 {\n左边:15px; 上边:25px;\n }\n<定义元素 身份=图片框1><图片 宽度=1 高度=2 ></定义元素>\n"},
    {"a picture outside the element stays", Op::Resize, K::PictureBox, cn, "图片框1",
     "<图片 宽度=1 高度=2 >\n" "#图片框1 {\n左边:1px;上边:2px;\n }\n",
     "<图片 宽度=1 高度=2 >\n" "#图片框1 {\n左边:15px; 上边:25px;\n }\n"},

    // After a move: the rule only.
    {"move button, element untouched", Op::Move, K::Button, cn, "按钮1", kButton,
     "<样式表>\n#按钮1 {\n定位:绝对定位;\n左边:15px; 上边:25px;\n }\n</样式表>\n"
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1()\"; >\n"
     "</定义元素>\n"},
    {"move label carries its size", Op::Move, K::Label, cn, "标签1", kLabel, kLabelDone},
    {"move picture english", Op::Move, K::PictureBox, en, "图片框1", kPictureEnglish,
     "<STYLE>\n#图片框1 {\nposition:absolute;\nleft:15px; top:25px;\n }\n</STYLE>\n"
     "<DIV id=图片框1>\n<IMG  width=100  height=100  alt=XXX  src=\"XXX\" >\n</IMG>\n</DIV>\n"},
    {"move: upper-case key is no key", Op::Move, K::Table, en, "表格1", "#表格1 {\nLEFT:1px;\n }\n", nullptr},
};

// The instantiation below adds its prefix, so these run as suite Cases/GeometryRewriter and do not
// clash with the plain GeometryRewriter tests that follow.
class GeometryRewriter : public testing::TestWithParam<Case> {};

TEST_P(GeometryRewriter, RewritesByteForByte) {
    const Case& c = GetParam();
    const std::string page = text(c.page);
    // Both functions take the same arguments and values. The width and height given to a move are
    // used only for kinds whose rule holds the size.
    const std::string out = c.op == Op::Resize ? resizedPageText(c.kind, c.mode, page, gb(c.name), kValues)
                                               : movedPageText(c.kind, c.mode, page, gb(c.name), kValues);
    // A row without an expected text is compared with its own input, so it fails on any change.
    // The row's description is printed because the generated test name holds just an index.
    EXPECT_EQ(gbToUtf8(out), gbToUtf8(c.expected ? text(c.expected) : page)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, GeometryRewriter, testing::ValuesIn(kCases));

// The values are not checked as numbers: -3 and x both go in and get their px. The false leaves
// out the size, so neither the empty width nor the 4 shows up. The tail is appended as it is and
// has to bring its own leading blank.
TEST(GeometryLine, NegativeAndOddValuesGoInVerbatim) {
    const std::string line = rebuildGeometryLine(cn, {"-3", "x", "", "4"}, false, " a");
    EXPECT_EQ(gbToUtf8(line), "左边:-3px; 上边:xpx; a");
}

// The semicolon after the last px belongs to the part that is cut off, so the tail starts with the
// blank before background-color. A line without any px gives an empty tail, not the whole line.
TEST(GeometryLine, TailIsAfterTheLastPx) {
    EXPECT_EQ(tailAfterLastPx("left:1px; top:2px; background-color:#FFA8FF;"), " background-color:#FFA8FF;");
    EXPECT_EQ(tailAfterLastPx("left:1px;"), "");
    EXPECT_EQ(tailAfterLastPx("left:1"), "");
}

// A page that has text but no final line end gets one added, as a row in the table shows. An empty
// page must stay empty and not turn into a lone line end.
TEST(GeometryRewriter, EmptyPageGivesNothing) {
    EXPECT_EQ(resizedPageText(K::Label, cn, "", gb("标签1"), kValues), "");
}

// The rewriter must accept its own output: left:15px; top:25px; read again gives the same line.
// The second call uses another kind that also keeps only the position in its rule, so the kind
// makes no difference here.
TEST(GeometryRewriter, EditBoxEnglishMoveTwiceReadsAsOnce) {
    const std::string page = text("#编辑框1 {\nleft:1px;top:2px;\n }\n");
    const std::string once = movedPageText(K::EditBox, en, page, gb("编辑框1"), kValues);
    EXPECT_EQ(movedPageText(K::Table, en, once, gb("编辑框1"), kValues), once);
}

// A group's index kept from one step to the next: each step writes what a
// whole rewrite of the page writes, names the lines it changed and leaves the
// index what one built on the new page would be, where a rewrite takes a
// name off its line (a rule on one line) or puts one on (a caption that is
// the top key), in either mode.
TEST(GeometryRewriter, AKeptIndexStaysWhatAFreshOneWouldBe) {
    struct Page {
        CodeMode mode;
        const char* caption;  // a radio button's name, the mode's top key
        const char* page;
    };
    // Both pages have the same layout in the two dialects. The caption's rule starts with the left
    // value alone, so its line does not hold the caption; once rewritten with all four keys it
    // does. Other rules hold the same key word, so the lines recorded for the caption also include
    // ones that belong to other components.
    const Page pages[] = {
        {cn, "上边",
         "<样式表>\n#标签1 {\n左边:10px;上边:20px;宽度:100px;高度:30px;\n }\n#标签2 {左边:1px;上边:2px;}\n"
         "#上边 {\n左边:5px;\n }\n#按钮1 {\n左边:10px;上边:80px;\n }\n#图片框1 {\n左边:250px;上边:60px;\n }\n</样式表>\n"
         "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 样式=宽度:80px;高度:30px; >\n</定义元素>\n"
         "<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" >\n</图片>\n</定义元素>\n"},
        {en, "top",
         "<STYLE>\n#标签1 {\nleft:10px;top:20px;width:100px;height:30px;\n }\n#标签2 {left:1px;top:2px;}\n"
         "#top {\nleft:5px;\n }\n#按钮1 {\nleft:10px;top:80px;\n }\n#图片框1 {\nleft:250px;top:60px;\n }\n</STYLE>\n"
         "<DIV id=按钮1>\n<INPUT type=Button value=OK style=width:80px;height:30px; >\n</DIV>\n"
         "<DIV id=图片框1>\n<IMG  width=120   height=80  alt=XXX  src=\"XXX\" >\n</IMG>\n</DIV>\n"},
    };
    // Two sets that differ in every value, so that going from a to b changes a line, while giving
    // a twice to the same button changes nothing.
    const GeometryValues a{"11", "21", "100", "30"}, b{"12", "22", "90", "40"};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.caption);
        const std::string caption = gb(p.caption);
        // The index is built for a fixed list of names, so the list has to cover the components
        // that the steps below edit.
        const std::vector<std::string> names = gbAll({"标签1", "标签2", p.caption, "按钮1", "图片框1"});
        struct Step {
            const char* what;
            // The last member of an edit tells a resize (true) from a move (false).
            std::vector<GeometryEdit> edits;
            // Guards the step itself: if an edit quietly matched nothing, the comparisons below
            // would still agree with each other. Only the step that repeats old values sets it to
            // false.
            bool changes = true;
        };
        // The order matters, as each step works on the lines left by the one before. The step with
        // nothing to change relies on 按钮1 having received the values a in the first step and on no
        // step in between moving it.
        const Step steps[] = {
            {"a move", {{K::Label, gb("标签1"), a, false}, {K::Button, gb("按钮1"), a, false}}},
            {"a rule on one line", {{K::Label, gb("标签2"), a, false}}},
            {"a caption that the new line holds", {{K::RadioButton, caption, a, false}}},
            {"a resize and a move", {{K::PictureBox, gb("图片框1"), b, true}, {K::Label, gb("标签1"), b, false}}},
            {"nothing to change", {{K::Button, gb("按钮1"), a, false}}, false},
            {"again", {{K::Label, gb("标签2"), b, false}, {K::RadioButton, caption, b, false}}},
        };
        // Made once per page, outside the loop over the steps. Building it again for each step
        // would hide an entry that an earlier step failed to update.
        PageIndex kept(text(p.page), names);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            // Has to be a copy: applyGeometries changes the lines inside the index, and the old
            // ones are needed afterwards to find out which differ.
            const std::vector<std::string> before = kept.lines();
            // The reference result comes from the whole-page function, fed with the same lines and
            // edits, so it does not depend on the state of the kept index.
            const std::string whole = pageWithGeometries(p.mode, joinWithCrlf(before), s.edits);
            const std::vector<size_t> changed = applyGeometries(p.mode, kept, s.edits);
            EXPECT_EQ(gbToUtf8(joinWithCrlf(kept.lines())), gbToUtf8(whole));
            std::vector<size_t> differing;
            // Lines are numbered from one, hence the k - 1 on both sides. Comparing by position
            // works because a geometry edit replaces lines in place and does not add or remove
            // any.
            for (size_t k = 1; k <= before.size(); ++k)
                if (before[k - 1] != kept.lines()[k - 1]) differing.push_back(k);
            // The vectors are compared in order, so applyGeometries has to name each changed line
            // once and in ascending order, and must not name a line that it wrote back unchanged.
            EXPECT_EQ(changed, differing);
            EXPECT_EQ(!changed.empty(), s.changes);
            // Built from the reference page and not from the kept lines. The check then runs over
            // all the names, including those not edited in this step, because a rewritten rule
            // line can also hold the caption that equals the top key.
            const PageIndex fresh(whole, names);
            for (const std::string& name : names)
                EXPECT_EQ(kept.linesHolding(name), fresh.linesHolding(name)) << gbToUtf8(name);
        }
    }
}

}  // namespace
}  // namespace tarvel
