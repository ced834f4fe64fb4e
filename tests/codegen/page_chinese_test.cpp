// The whole Chinese page from plain design data, byte for byte.
#include "codegen/page_chinese.h"

#include "core/design_fields.h"
#include "design_line_fixtures.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace tarvel::test;
using K = ComponentKind;

PageDesign emptyDesign() {
    PageDesign d;
    d.title = gb("无标题");
    return d;
}

void addEvent(PageDesign& d, const char* key, const char* label) {
    d.eventKeys.push_back(gb(key));
    d.eventLabels.push_back(gb(label));
}

void add(PageDesign& d, K kind, ComponentDesign c) { d.kind(kind).components.push_back(std::move(c)); }

std::string stub(const char* name) {
    return pageText(" <脚本 type=text/javascript> \n//<![CDATA[\n 函数 ") + gb(name) +
           pageText("() {\n //在这里写你的调用内容，列如： alert(\"要提示的文本\")\n }\n //]]>\n</脚本>\n");
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(ChinesePage, EmptyDesignIsTheSevenLineSkeleton) {
    EXPECT_EQ(buildPageTextChinese(emptyDesign()),
              pageText("<文件声明>\n<开头>\n<标题>无标题</标题>\n</开头>\n<内容>\n</内容>\n</文件声明>\n"));
}

// One component of every kind, added in box order: the page lists them in the generator's order.
PageDesign oneOfEachKind() {
    PageDesign d = emptyDesign();
    add(d, K::Label, component(labelLine("标签1", "标签1", "XXX")));
    add(d, K::Button, component(buttonLine("按钮1", "确定", "普通按钮")));
    add(d, K::EditBox, component(editBoxLine("编辑框1", "单行输入", "abc")));
    ComponentDesign picture = component(pictureLine("图片框1", "index.html"));
    add(d, K::PictureBox, picture);
    ComponentDesign table = component(tableLine("表格1"));
    table.cells = cells({{"1", "2"}, {"3", "4"}});
    add(d, K::Table, table);
    ComponentDesign radio = component(checkLine("单选框2"));
    radio.checked = true;
    add(d, K::RadioButton, radio);
    add(d, K::CheckBox, component(checkLine("同意", "90")));
    ComponentDesign combo = component(comboLine("组合框1", "无标题"));
    combo.contentBlock = comboBlock("组合框1", "项目");
    add(d, K::ComboBox, combo);
    add(d, K::Player, component(playerLine("播放器1")));
    ComponentDesign text = component(textBlockLine("文本框1"));
    text.text = gb("你好\r\n世界");
    add(d, K::TextBlock, text);
    add(d, K::RectBar, component(rectBarLine("矩形条1", "#FFA8FF16754943")));
    return d;
}

const char* const kOneOfEachKind = R"(<文件声明>
<开头>
<标题>无标题</标题>
<样式表>
#编辑框1 {
定位:绝对定位;
左边:8px; 上边:16px;
 }
</样式表>
<样式表>
#标签1 {
定位:绝对定位;
左边:40px; 上边:50px; 宽度:120px; 高度:24px;
 }
</样式表>
<样式表>
#按钮1 {
定位:绝对定位;
左边:10px; 上边:80px;
 }
</样式表>
<样式表>
#单选框2 {
定位:绝对定位;
左边:20px; 上边:120px; 宽度:59px; 高度:24px;
 }
</样式表>
<样式表>
#同意 {
定位:绝对定位;
左边:90px; 上边:120px; 宽度:59px; 高度:24px;
 }
</样式表>
<样式表>
#组合框1 {
定位:绝对定位;
左边:30px; 上边:150px;
 }
</样式表>
<样式表>
#文本框1 {
定位:绝对定位;
左边:200px; 上边:10px; 宽度:45px; 高度:48px;
 }
</样式表>
<样式表>
#图片框1 {
定位:绝对定位;
左边:250px; 上边:60px;
 }
</样式表>
<样式表>
#播放器1 {
定位:绝对定位;
左边:300px; 上边:200px;
 }
</样式表>
<样式表>
#表格1 {
定位:绝对定位;
左边:5px; 上边:260px;
 }
</样式表>
<样式表>
#矩形条1 {
定位:绝对定位;
左边:400px; 上边:10px; 宽度:40px; 高度:40px; 背景颜色:#FFA8FF;
 }
</样式表>
</开头>
<内容>
<定义元素 身份=编辑框1>
<输入域 类型=单行输入 值=abc 样式=宽度:100px;高度:20px; >
</定义元素>
<定义元素 身份=标签1>
标签1
</定义元素>
<定义元素 身份=按钮1>
<输入域 类型=普通按钮 值=确定 样式=宽度:80px;高度:30px; >
</定义元素>
<定义元素 身份=单选框2>
<输入域 类型=单选框 checked >
</定义元素>
<定义元素 身份=同意>
<输入域 类型=选择框 >
</定义元素>
<定义元素 身份=组合框1>
<组合框 名称=无标题 样式=宽度:100px;高度:20px; >
<选项  值=无标题 >
项目
</组合框>
</定义元素>
<定义元素 身份=文本框1>
<设置文字  颜色=#000000  字体=默认 大小=默认 >
你好<换行> 
世界<换行> 
</设置文字>
</定义元素>
<定义元素 身份=图片框1>
<链接 超链接="index.html">
<图片  宽度=120   高度=80  说明=XXX  路径="XXX" >
</图片>
</链接>
</定义元素>
<定义元素 身份=播放器1>
<多媒体   宽度=200   高度=50  路径="媒体地址"  开始时间=1   音量=20  风格=正常面板  自动播放=真  循环播放=假  隐藏画面=假 >
</多媒体>
</定义元素>
<定义元素 身份=表格1>
<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  右下颜色=#000000  背景颜色=#FFFFFF >
<表格行><表格列>1</表格列><表格列>2</表格列></表格行>
<表格行><表格列>3</表格列><表格列>4</表格列></表格行>
</表格>
</定义元素>
<定义元素 身份=矩形条1>
</定义元素>
</内容>
</文件声明>
)";

TEST(ChinesePage, OneComponentOfEachKind) {
    EXPECT_EQ(buildPageTextChinese(oneOfEachKind()), pageText(kOneOfEachKind));
}

TEST(ChinesePage, EventsOfEveryKindBesideTheirBlocks) {
    PageDesign d = emptyDesign();
    d.pageEventKey = gb("开发窗口_单击鼠标");
    add(d, K::EditBox, component(editBoxLine("编辑框1", "密码方式", "x")));
    add(d, K::EditBox, component(editBoxLine("编辑框2", "单行输入", "")));
    add(d, K::Label, component(labelLine("标签1", "标签1", "XXX")));
    add(d, K::Button, component(buttonLine("按钮2", "按钮2", "提交按钮")));
    ComponentDesign t1 = component(textBlockLine("文本框1"));
    t1.text = gb("a");
    add(d, K::TextBlock, t1);
    ComponentDesign t2 = component(textBlockLine("文本框2"));
    t2.text = gb("b");
    add(d, K::TextBlock, t2);
    ComponentDesign table = component(tableLine("表格1"));
    table.cells = cells({{"c"}});
    add(d, K::Table, table);
    ComponentDesign table2 = component(tableLine("表格2"));
    add(d, K::Table, table2);  // no events of its own, no rows
    add(d, K::RectBar, component(rectBarLine("矩形条1", "#FFFFFF")));
    d.kind(K::EditBox).eventKey = gb("编辑框2_单击鼠标");  // another edit box chosen last
    d.kind(K::Button).eventKey = gb("按钮2_单击鼠标");
    d.kind(K::TextBlock).eventKey = gb("文本框1_单击鼠标");
    d.kind(K::Table).eventKey = gb("表格1_单击鼠标");
    d.kind(K::RectBar).eventKey = gb("矩形条1_单击鼠标");
    addEvent(d, "编辑框1|11", "√ 单击鼠标");
    addEvent(d, "开发窗口|11", "√ 单击鼠标");
    addEvent(d, "标签1|11", "√ 单击鼠标");
    addEvent(d, "按钮2|11", "√ 单击鼠标");
    addEvent(d, "文本框2|16", "√ 鼠标移入");
    addEvent(d, "文本框1|11", "√ 单击鼠标");
    addEvent(d, "表格1|12", "√ 双击鼠标");
    addEvent(d, "矩形条1|11", "√ 单击鼠标");
    const std::string page = buildPageTextChinese(d);
    const std::string body = page.substr(page.find(gb("</开头>")));
    const std::string expected =
        pageText("</开头>\n<内容 单击鼠标=\"无标题()\";>\n") + stub("无标题") +
        pageText("<定义元素 身份=编辑框1>\n<输入域 类型=密码方式 样式=宽度:100px;高度:20px; 单击鼠标=\"编辑框1()\"; >\n"
                 "</定义元素>\n") +
        stub("编辑框1") +
        pageText("<定义元素 身份=编辑框2>\n<输入域 类型=单行输入 样式=宽度:100px;高度:20px; >\n</定义元素>\n"
                 "<定义元素 身份=标签1>\n标签1\n</定义元素>\n"
                 "<定义元素 身份=按钮2>\n<表单 名称=xxx 提交地址=xxx 方式=post >\n"
                 "<输入域 类型=提交按钮 值=按钮2 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮2()\"; >\n</定义元素>\n") +
        stub("按钮2") +
        pageText("<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 单击鼠标=\"文本框1()\"; >\n"
                 "a<换行> \n</设置文字>\n</定义元素>\n"
                 "<定义元素 身份=文本框2>\n<设置文字  颜色=#000000  字体=默认 大小=默认 鼠标移入=\"文本框2()\"; >\n"
                 "b<换行> \n</设置文字>\n</定义元素>\n") +
        stub("文本框1") + stub("文本框2") +
        pageText("<定义元素 身份=表格1>\n<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#000000  "
                 "左上颜色=#000000  右下颜色=#000000  背景颜色=#FFFFFF 双击鼠标=\"表格1()\"; >\n"
                 "<表格行><表格列>c</表格列></表格行>\n</表格>\n</定义元素>\n"
                 "<定义元素 身份=表格2>\n<表格  宽度=300  高度=100  边框=1   间距=1  距离=1  边框颜色=#000000  "
                 "左上颜色=#000000  右下颜色=#000000  背景颜色=#FFFFFF >\n</表格>\n</定义元素>\n") +
        stub("表格1") + pageText("<定义元素 身份=矩形条1>\n</定义元素>\n</内容>\n</文件声明>\n");
    EXPECT_EQ(body, expected);
}

TEST(ChinesePage, BodyLineHoldsColourPictureAndPageEventsInOrder) {
    PageDesign d = emptyDesign();
    d.backgroundColourAttr = gb(" 背景颜色=#FF0000");
    d.backgroundImageAttr = gb(" 背景图片=\"bg.jpg\"");
    d.pageEventKey = gb("开发窗口_双击鼠标");
    addEvent(d, "开发窗口|11", "√ 单击鼠标");
    addEvent(d, "开发窗口1|11", "√ 鼠标移入");  // a radio button captioned 开发窗口1
    addEvent(d, "开发窗口|12", "√ 双击鼠标");
    EXPECT_EQ(buildPageTextChinese(d),
              pageText("<文件声明>\n<开头>\n<标题>无标题</标题>\n</开头>\n"
                       "<内容 背景颜色=#FF0000 背景图片=\"bg.jpg\" 单击鼠标=\"无标题()\"; 双击鼠标=\"无标题()\";>\n") +
                  stub("无标题") + stub("无标题") + pageText("</内容>\n</文件声明>\n"));
}

TEST(ChinesePage, PageEventsNeedAPageKey) {
    struct Case {
        const char* key;
        size_t attributes;
    };
    const Case cases[] = {
        {"", 0},
        {"开发窗口", 0},                  // no "_"
        {"编辑框1_单击鼠标", 0},          // not the page's
        {"开发窗口_项目创建完毕", 0},     // this last choice writes no page event at all
        {"开发窗口_√ 项目创建完毕", 0},   // chosen again: the same
        {"开发窗口_单击鼠标", 1},
        {"开发窗口_√ 单击鼠标", 1},       // chosen again: generated normally
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PageDesign d = emptyDesign();
        d.pageEventKey = gb(c.key);
        addEvent(d, "开发窗口|1", "√ 项目创建完毕");
        addEvent(d, "开发窗口|11", "√ 单击鼠标");
        const std::string page = buildPageTextChinese(d);
        EXPECT_EQ(count(page, gb("=\"无标题()\";")), c.attributes);
        EXPECT_EQ(count(page, gb(" 函数 无标题() {")), c.attributes);
        EXPECT_EQ(count(page, gb("项目创建完毕")), 0u);
    }
}

TEST(ChinesePage, KindEventTests) {
    struct Case {
        ComponentKind kind;
        ComponentDesign component;
        const char* key;
        bool withEvents;
    };
    const Case cases[] = {
        {K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")), "编辑框1_单击鼠标", true},
        {K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")), "编辑框1", false},
        {K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")), "按钮1_单击鼠标", false},
        {K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")), "编辑框1_√ 单击鼠标", true},
        {K::Button, component(buttonLine("按钮1", "a", "普通按钮")), "按钮1_", true},
        {K::Button, component(buttonLine("按钮1", "a", "普通按钮")), "按钮12", false},
        {K::RadioButton, component(checkLine("单选框1")), "单选框1_单击", true},
        {K::RadioButton, component(checkLine("单选框1")), "单选框1_", false},  // 8 bytes, not longer
        {K::CheckBox, component(checkLine("选择框1")), "选择框1_√ 单击鼠标", true},
        {K::Table, component(tableLine("表格1")), "表格1_a", true},  // 7 bytes
        {K::Table, component(tableLine("表格1")), "表格1_", false},  // 6 bytes, not longer
        {K::Player, component(playerLine("播放器1")), "播放器1_单击鼠标", true},
        {K::Label, component(labelLine("标签1", "标签1", "XXX")), "标签1_单击鼠标", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PageDesign d = emptyDesign();
        add(d, c.kind, c.component);
        d.kind(c.kind).eventKey = gb(c.key);
        const std::string owner(DesignFields(c.component.designLine).ownerName());
        d.eventKeys.push_back(owner + "|11");
        d.eventLabels.push_back(gb("√ 单击鼠标"));
        const std::string page = buildPageTextChinese(d);
        EXPECT_EQ(count(page, gb(" 单击鼠标=\"") + owner + "()\";"), c.withEvents ? 1u : 0u);
        EXPECT_EQ(count(page, gb(" 函数 ") + owner + "() {"), c.withEvents ? 1u : 0u);
    }
}

TEST(ChinesePage, AnotherComponentsEventsAreNeverTaken) {
    PageDesign d = emptyDesign();
    add(d, K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")));
    add(d, K::EditBox, component(editBoxLine("编辑框12", "单行输入", "")));
    d.kind(K::EditBox).eventKey = gb("编辑框12_单击鼠标");
    addEvent(d, "编辑框12|11", "√ 单击鼠标");
    addEvent(d, "编辑框12|12", "√ 双击鼠标");
    const std::string page = buildPageTextChinese(d);
    EXPECT_EQ(count(page, gb("编辑框1()")), 0u);
    EXPECT_EQ(count(page, gb("=\"编辑框12()\";")), 2u);
    EXPECT_EQ(count(page, gb(" 函数 编辑框12() {")), 2u);
    EXPECT_NE(page.find(pageText("<输入域 类型=单行输入 样式=宽度:100px;高度:20px; >\n</定义元素>\n<定义元素 身份=编辑框12>")),
              std::string::npos);
}

TEST(ChinesePage, ComboItemsBecomeOptionsWithoutAnEmptyLastOne) {
    PageDesign d = emptyDesign();
    ComponentDesign combo = component(comboLine("组合框1", "城市"));
    combo.contentBlock = comboBlock("组合框1", "北京|上海|广州|");
    add(d, K::ComboBox, combo);
    const std::string page = buildPageTextChinese(d);
    EXPECT_EQ(count(page, gb("<选项  值=城市 >\r\n")), 3u);
    EXPECT_NE(page.find(pageText("<选项  值=城市 >\n广州\n</组合框>\n")), std::string::npos);
}

TEST(ChinesePage, ManyComponentsKeepTheirOrderAndAppearOnce) {
    PageDesign d = emptyDesign();
    for (const char* n : {"按钮3", "按钮1", "按钮2"}) add(d, K::Button, component(buttonLine(n, n, "普通按钮")));
    add(d, K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")));
    const std::string page = buildPageTextChinese(d);
    const size_t e = page.find(gb("身份=编辑框1>")), b3 = page.find(gb("身份=按钮3>")), b1 = page.find(gb("身份=按钮1>")),
                 b2 = page.find(gb("身份=按钮2>"));
    ASSERT_NE(b2, std::string::npos);
    EXPECT_TRUE(e < b3 && b3 < b1 && b1 < b2);
    EXPECT_EQ(count(page, gb("<定义元素 ")), 4u);
    EXPECT_EQ(count(page, gb("<样式表>")), 4u);
    EXPECT_LT(page.find(gb("#编辑框1 {")), page.find(gb("#按钮3 {")));
}

}  // namespace
}  // namespace tarvel
