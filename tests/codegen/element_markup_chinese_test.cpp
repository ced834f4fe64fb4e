// Chinese element blocks of every kind, with and without event attributes.
#include "codegen/element_markup_chinese.h"

#include "design_line_fixtures.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace tarvel::test;
using K = ComponentKind;

struct Case {
    const char* name;
    ComponentKind kind;
    ComponentDesign component;
    const char* events;  // UTF-8 attribute text
    const char* expected;
};

ComponentDesign checked(std::string line) {
    ComponentDesign c = component(std::move(line));
    c.checked = true;
    return c;
}

ComponentDesign withText(std::string line, const char* text) {
    ComponentDesign c = component(std::move(line));
    c.text = gb(text);
    return c;
}

ComponentDesign withBlock(std::string line, std::string block) {
    ComponentDesign c = component(std::move(line));
    c.contentBlock = std::move(block);
    return c;
}

ComponentDesign withCells(std::string line, std::vector<std::vector<std::string>> grid) {
    ComponentDesign c = component(std::move(line));
    c.cells = std::move(grid);
    return c;
}

const char* const kClick = " 单击鼠标=\"X()\";";

const Case kCases[] = {
    {"single line with content", K::EditBox, component(editBoxLine("编辑框1", "单行输入", "abc")), "",
     "<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 值=abc 样式=宽度:100px;高度:20px; >\n</定义元素>\n"},
    {"single line takes the first line", K::EditBox, component(editBoxLine("编辑框1", "单行输入", "abc\r\ndef")), "",
     "<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 值=abc 样式=宽度:100px;高度:20px; >\n</定义元素>\n"},
    {"single line empty", K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")), "",
     "<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 样式=宽度:100px;高度:20px; >\n</定义元素>\n"},
    {"single line exactly CRLF", K::EditBox, component(editBoxLine("编辑框1", "单行输入", "\r\n")), "",
     "<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 样式=宽度:100px;高度:20px; >\n</定义元素>\n"},
    {"single line starting with CRLF", K::EditBox, component(editBoxLine("编辑框1", "单行输入", "\r\nx")), "",
     "<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 值= 样式=宽度:100px;高度:20px; >\n</定义元素>\n"},
    {"password hides content, keeps events", K::EditBox, component(editBoxLine("编辑框1", "密码方式", "secret")),
     kClick,
     "<定义元素 身份=编辑框1>\n<输入域 类型=密码方式 样式=宽度:100px;高度:20px; 单击鼠标=\"X()\"; >\n"
     "</定义元素>\n"},
    {"multi line empty", K::EditBox, component(editBoxLine("编辑框1", "多行输入", "")), "",
     "<定义元素 身份=编辑框1>\n<文字区块  行数=3 列数=10 样式=宽度:100px;高度:20px; >\n</文字区块>\n"
     "</定义元素>\n"},
    {"multi line two lines", K::EditBox, component(editBoxLine("编辑框1", "多行输入", "a\r\nb")), kClick,
     "<定义元素 身份=编辑框1>\n<文字区块  行数=3 列数=10 样式=宽度:100px;高度:20px; 单击鼠标=\"X()\"; >\na\nb\n"
     "</文字区块>\n</定义元素>\n"},
    {"unknown mode is a text area", K::EditBox, component(editBoxLine("编辑框1", "", "a")), "",
     "<定义元素 身份=编辑框1>\n<文字区块  行数=3 列数=10 样式=宽度:100px;高度:20px; >\na\n</文字区块>\n"
     "</定义元素>\n"},
    {"label without link", K::Label, component(labelLine("标签1", "标签1", "XXX")), kClick,
     "<定义元素 身份=标签1>\n标签1\n</定义元素>\n"},
    {"label with link holding =", K::Label, component(labelLine("标签1", "标签1", "a.html?x=1")), "",
     "<定义元素 身份=标签1>\n<链接 超链接=\"a.html?x=1\">\n标签1\n</链接>\n</定义元素>\n"},
    {"normal button", K::Button, component(buttonLine("按钮1", "确定", "普通按钮")), "",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=确定 样式=宽度:80px;高度:30px; >\n</定义元素>\n"},
    {"reset button has no form", K::Button, component(buttonLine("按钮1", "提 交", "撤销按钮")), "",
     "<定义元素 身份=按钮1>\n<输入域 类型=撤销按钮 值=\"提 交\" 样式=宽度:80px;高度:30px; >\n</定义元素>\n"},
    {"submit button with event", K::Button, component(buttonLine("按钮2", "按钮2", "提交按钮")),
     " 单击鼠标=\"按钮2()\";",
     "<定义元素 身份=按钮2>\n<表单 名称=xxx 提交地址=xxx 方式=post >\n"
     "<输入域 类型=提交按钮 值=按钮2 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮2()\"; >\n</定义元素>\n"},
    {"radio ticked", K::RadioButton, checked(checkLine("单选框2")), "",
     "<定义元素 身份=单选框2>\n<输入域 类型=单选框 checked >\n</定义元素>\n"},
    {"radio by caption with event", K::RadioButton, component(checkLine("男")), kClick,
     "<定义元素 身份=男>\n<输入域 类型=单选框 单击鼠标=\"X()\"; >\n</定义元素>\n"},
    {"radio caption with a blank", K::RadioButton, component(checkLine("选 我")), "",
     "<定义元素 身份=\"选 我\">\n<输入域 类型=单选框 >\n</定义元素>\n"},
    {"check box caption ending a tag", K::CheckBox, component(checkLine("是>否")), "",
     "<定义元素 身份=\"是&gt;否\">\n<输入域 类型=选择框 >\n</定义元素>\n"},
    {"check box unticked", K::CheckBox, component(checkLine("同意")), "",
     "<定义元素 身份=同意>\n<输入域 类型=选择框 >\n</定义元素>\n"},
    {"check box ticked with event", K::CheckBox, checked(checkLine("选择框1")), kClick,
     "<定义元素 身份=选择框1>\n<输入域 类型=选择框 checked 单击鼠标=\"X()\"; >\n</定义元素>\n"},
    {"new combo box", K::ComboBox, withBlock(comboLine("组合框1", "无标题"), comboBlock("组合框1", "项目")), "",
     "<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n<选项  值=无标题 >\n项目\n"
     "</组合框>\n</定义元素>\n"},
    {"combo items with final bar", K::ComboBox,
     withBlock(comboLine("组合框1", "城 市=1"), comboBlock("组合框1", "北京|上海|广州|")), kClick,
     "<定义元素 身份=组合框1>\n<组合框 名称=\"城 市=1\" 样式=宽度:100px;高度:20px; 单击鼠标=\"X()\"; >\n"
     "<选项  值=\"城 市=1\" >\n北京\n<选项  值=\"城 市=1\" >\n上海\n<选项  值=\"城 市=1\" >\n广州\n</组合框>\n</定义元素>\n"},
    {"combo without items", K::ComboBox, withBlock(comboLine("组合框1", "无标题"), comboBlock("组合框1", "")), "",
     "<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n</组合框>\n</定义元素>\n"},
    {"text block two lines", K::TextBlock, withText(textBlockLine("文本框1"), "你好\r\n世界"), "",
     "<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\n你好<换行> \n世界<换行> \n"
     "</设置文字>\n</定义元素>\n"},
    {"text block colour cut, event", K::TextBlock, withText(textBlockLine("文本框1", "#FF0000255"), "a"), kClick,
     "<定义元素 身份=文本框1>\n<设置文字  颜色=#FF0000  字体=默认 大小=默认 单击鼠标=\"X()\"; >\na<换行> \n"
     "</设置文字>\n</定义元素>\n"},
    {"text block empty", K::TextBlock, withText(textBlockLine("文本框1"), ""), "",
     "<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\n</设置文字>\n</定义元素>\n"},
    {"picture with link", K::PictureBox, component(pictureLine("图片框1", "index.html")), "",
     "<定义元素 身份=图片框1>\n<链接 超链接=\"index.html\">\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" >\n"
     "</图片>\n</链接>\n</定义元素>\n"},
    {"picture without link, event", K::PictureBox, component(pictureLine("图片框1", "XXX")), kClick,
     "<定义元素 身份=图片框1>\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" 单击鼠标=\"X()\"; >\n</图片>\n"
     "</定义元素>\n"},
    {"picture link lower-case xxx", K::PictureBox, component(pictureLine("图片框1", "xxx")), "",
     "<定义元素 身份=图片框1>\n<链接 超链接=\"xxx\">\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" >\n</图片>\n"
     "</链接>\n</定义元素>\n"},
    {"picture empty link", K::PictureBox, component(pictureLine("图片框1", "")), "",
     "<定义元素 身份=图片框1>\n<链接 超链接=\"\">\n<图片  宽度=120   高度=80  说明=XXX  路径=\"XXX\" >\n</图片>\n"
     "</链接>\n</定义元素>\n"},
    {"player", K::Player, component(playerLine("播放器1")), "",
     "<定义元素 身份=播放器1>\n<多媒体   宽度=200   高度=50  路径=\"媒体地址\"  开始时间=1   音量=20  风格=正常面板  "
     "自动播放=真  循环播放=假  隐藏画面=假 >\n</多媒体>\n</定义元素>\n"},
    {"player style kept, event", K::Player, component(playerLine("播放器1", "暂停按钮")), kClick,
     "<定义元素 身份=播放器1>\n<多媒体   宽度=200   高度=50  路径=\"媒体地址\"  开始时间=1   音量=20  风格=暂停按钮  "
     "自动播放=真  循环播放=假  隐藏画面=假 单击鼠标=\"X()\"; >\n</多媒体>\n</定义元素>\n"},
    {"table 2x2", K::Table, withCells(tableLine("表格1"), cells({{"1", "2"}, {"3", "4"}})), "",
     "<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  "
     "右下颜色=#000000  背景颜色=#FFFFFF >\n<表格行><表格列>1</表格列><表格列>2</表格列></表格行>\n"
     "<表格行><表格列>3</表格列><表格列>4</表格列></表格行>\n</表格>\n</定义元素>\n"},
    {"table one column, empty cell, colour cut, event", K::Table,
     withCells(tableLine("表格1", "#FF0000255"), cells({{"a"}, {""}})), kClick,
     "<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#FF0000  左上颜色=#000000  "
     "右下颜色=#000000  背景颜色=#FFFFFF 单击鼠标=\"X()\"; >\n<表格行><表格列>a</表格列></表格行>\n"
     "<表格行><表格列></表格列></表格行>\n</表格>\n</定义元素>\n"},
    {"table without rows", K::Table, withCells(tableLine("表格1"), {}), "",
     "<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  "
     "右下颜色=#000000  背景颜色=#FFFFFF >\n</表格>\n</定义元素>\n"},
    {"table rows without columns", K::Table, withCells(tableLine("表格1"), {{}, {}}), "",
     "<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  "
     "右下颜色=#000000  背景颜色=#FFFFFF >\n</表格>\n</定义元素>\n"},
    {"caption with a blank is quoted", K::Button, component(buttonLine("按钮1", "Log in", "普通按钮")), "",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"Log in\" 样式=宽度:80px;高度:30px; >\n</定义元素>\n"},
    {"caption with quotes and markup", K::Button, component(buttonLine("按钮1", "a \"b\" <c> & 'd'", "普通按钮")), "",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"a &quot;b&quot; &lt;c&gt; &amp; 'd'\" "
     "样式=宽度:80px;高度:30px; >\n</定义元素>\n"},
    {"caption with a tab", K::Button, component(buttonLine("按钮1", "a\tb", "普通按钮")), "",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"a\tb\" 样式=宽度:80px;高度:30px; >\n</定义元素>\n"},
    {"edit box value with a blank", K::EditBox, component(editBoxLine("编辑框1", "单行输入", "Log in\r\nx")), "",
     "<定义元素 身份=编辑框1>\n<输入域 类型=单行输入 值=\"Log in\" 样式=宽度:100px;高度:20px; >\n</定义元素>\n"},
    {"font face with blanks", K::TextBlock, withText(textBlockLine("文本框1", "#000000", "Times New Roman"), "a"), "",
     "<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=\"Times New Roman\" 大小=默认 >\na<换行> \n"
     "</设置文字>\n</定义元素>\n"},
    {"items that would end the list are text", K::ComboBox,
     withBlock(comboLine("组合框1", "无标题"), comboBlock("组合框1", "</组合框>|a&b|")), "",
     "<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n<选项  值=无标题 >\n&lt;/组合框&gt;\n"
     "<选项  值=无标题 >\na&amp;b\n</组合框>\n</定义元素>\n"},
    {"a cell that would end the table is text", K::Table, withCells(tableLine("表格1"), cells({{"</表格>", "<b>"}})), "",
     "<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  "
     "右下颜色=#000000  背景颜色=#FFFFFF >\n<表格行><表格列>&lt;/表格&gt;</表格列><表格列>&lt;b&gt;</表格列></表格行>\n"
     "</表格>\n</定义元素>\n"},
    {"label link holding a quote is one attribute", K::Label,
     component(labelLine("标签1", "标签1", "x.html\" onclick=\"alert(1)")), "",
     "<定义元素 身份=标签1>\n<链接 超链接=\"x.html%22%20onclick=%22alert(1)\">\n标签1\n</链接>\n</定义元素>\n"},
    // The half-width pass of the translator would make these ASCII after the value was written.
    {"full-width caption kept from the half-width pass", K::Button,
     component(buttonLine("按钮1", "“登　录”＞", "普通按钮")), "",
     "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=\"&#8220;登&#12288;录&#8221;&#65310;\" "
     "样式=宽度:80px;高度:30px; >\n</定义元素>\n"},
    {"full-width label caption kept, its markup too", K::Label, component(labelLine("标签1", "<b>下一页＞</b>　", "XXX")),
     "", "<定义元素 身份=标签1>\n<b>下一页&#65310;</b>&#12288;\n</定义元素>\n"},
    {"full-width text block lines kept", K::TextBlock, withText(textBlockLine("文本框1"), "“你　好”\r\n＜b＞"), "",
     "<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\n&#8220;你&#12288;好&#8221;<换行> \n"
     "&#65308;b&#65310;<换行> \n</设置文字>\n</定义元素>\n"},
    {"full-width text area line kept", K::EditBox, component(editBoxLine("编辑框1", "多行输入", "＜/文字区块＞")), "",
     "<定义元素 身份=编辑框1>\n<文字区块  行数=3 列数=10 样式=宽度:100px;高度:20px; >\n&#65308;/文字区块&#65310;\n"
     "</文字区块>\n</定义元素>\n"},
    {"full-width items kept", K::ComboBox, withBlock(comboLine("组合框1", "城　市"), comboBlock("组合框1", "＜北京＞|")),
     "",
     "<定义元素 身份=组合框1>\n<组合框 名称=\"城&#12288;市\" 样式=宽度:100px;高度:20px; >\n"
     "<选项  值=\"城&#12288;市\" >\n&#65308;北京&#65310;\n</组合框>\n</定义元素>\n"},
    {"picture path and link as URLs, a full-width description kept", K::PictureBox,
     component(designLine("图片框1", {{"左边", "250"}, {"上边", "60"}, {"宽度", "120"}, {"高度", "80"}, {"可视", "真"},
                                      {"说明", "登　录"}, {"路径", "/图片/照片#1.png"}, {"网页地址", "a\"b.html"}})),
     "",
     "<定义元素 身份=图片框1>\n<链接 超链接=\"a%22b.html\">\n<图片  宽度=120   高度=80  说明=\"登&#12288;录\"  "
     "路径=\"/%E5%9B%BE%E7%89%87/%E7%85%A7%E7%89%87%231.png\" >\n</图片>\n</链接>\n</定义元素>\n"},
    {"player path as a URL path", K::Player,
     component(designLine("播放器1", {{"左边", "300"}, {"上边", "200"}, {"宽度", "200"}, {"高度", "50"}, {"可视", "真"},
                                      {"路径", "/视频/a?b c.avi"}, {"开始时间", "1"}, {"音量", "20"}, {"风格", "正常面板"},
                                      {"自动播放", "真"}, {"循环播放", "假"}, {"隐藏画面", "假"}})),
     "",
     "<定义元素 身份=播放器1>\n<多媒体   宽度=200   高度=50  路径=\"/%E8%A7%86%E9%A2%91/a%3Fb%20c.avi\"  开始时间=1   "
     "音量=20  风格=正常面板  自动播放=真  循环播放=假  隐藏画面=假 >\n</多媒体>\n</定义元素>\n"},
    {"text that would end the block is text", K::TextBlock,
     withText(textBlockLine("文本框1"), "a</定义元素>\r\n</设置文字>&"), "",
     "<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\na&lt;/定义元素&gt;<换行> \n"
     "&lt;/设置文字&gt;&amp;<换行> \n</设置文字>\n</定义元素>\n"},
    {"text area content that would end it is text", K::EditBox,
     component(editBoxLine("编辑框1", "多行输入", "</文字区块>\r\n</定义元素>")), "",
     "<定义元素 身份=编辑框1>\n<文字区块  行数=3 列数=10 样式=宽度:100px;高度:20px; >\n&lt;/文字区块&gt;\n"
     "&lt;/定义元素&gt;\n</文字区块>\n</定义元素>\n"},
    {"rect bar is empty, never has events", K::RectBar, component(rectBarLine("矩形条1", "#FFFFFF")), "",
     "<定义元素 身份=矩形条1>\n</定义元素>\n"},
};

TEST(ChineseElementMarkup, EveryKind) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const DesignFields fields(c.component.designLine);
        const std::string events = gb(c.events);
        EXPECT_EQ(chineseElement(c.kind, {fields, c.component, events}), pageText(c.expected));
    }
}

TEST(ChineseElementMarkup, TableCellWithLineBreakBreaksTheRow) {
    const ComponentDesign c = withCells(tableLine("表格1"), cells({{"a\r\nb", "c"}}));
    const DesignFields fields(c.designLine);
    const std::string block = chineseTableElement({fields, c, ""});
    EXPECT_NE(block.find(pageText("<表格行><表格列>a\nb</表格列><表格列>c</表格列></表格行>\n")), std::string::npos);
}

}  // namespace
}  // namespace tarvel
