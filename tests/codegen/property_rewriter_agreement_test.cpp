// A property rewrite gives the page the generator writes for the changed
// design: the rewriters and the generator share one markup.
#include "codegen/page_chinese.h"
#include "codegen/property_rewriter.h"
#include "design_field_edit.h"
#include "design_line_fixtures.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace test;
using K = ComponentKind;

PageDesign everyKind() {
    PageDesign d;
    d.title = gb("无标题");
    const auto add = [&](K kind, ComponentDesign c) { d.kind(kind).components.push_back(std::move(c)); };
    add(K::Label, component(labelLine("标签1", "标签1", "XXX")));
    add(K::Label, component(labelLine("标签12", "标签12", "XXX")));
    add(K::Button, component(buttonLine("按钮1", "确定", "普通按钮")));
    add(K::EditBox, component(editBoxLine("编辑框1", "单行输入", "")));
    add(K::PictureBox, component(pictureLine("图片框1", "XXX")));
    ComponentDesign table = component(tableLine("表格1"));
    table.cells = cells({{"1", "2"}, {"3", "4"}});
    add(K::Table, table);
    add(K::RadioButton, component(checkLine("单选框1")));
    add(K::CheckBox, component(checkLine("同意", "90")));
    ComponentDesign combo = component(comboLine("组合框1", "无标题"));
    combo.contentBlock = comboBlock("组合框1", "项目|二|");
    add(K::ComboBox, combo);
    add(K::Player, component(playerLine("播放器1")));
    ComponentDesign text = component(textBlockLine("文本框1"));
    text.text = gb("你好\r\n世界");
    add(K::TextBlock, text);
    add(K::RectBar, component(rectBarLine("矩形条1", "#FFA8FF")));
    return d;
}

// The design with one field of one component's line set anew.
PageDesign withField(K kind, size_t index, const char* key, const char* value) {
    PageDesign d = everyKind();
    setDesignField(d.kind(kind).components.at(index).designLine, key, value);
    return d;
}

struct Agreement {
    K kind;
    size_t index;
    const char* name;
    const char* key;    // the design-line field
    const char* value;  // its new value
    const char* property;
    int row = 0;  // a grid row the rewriter reads, holding value
};

const Agreement kAgreements[] = {
    {K::Label, 0, "标签1", "值", "你好", "标题=你好"},
    {K::Label, 0, "标签1", "网页地址", "a.html", "超链接=a.html", 8},
    {K::Label, 0, "标签1", "宽度", "150", "宽度:150"},
    {K::Button, 0, "按钮1", "宽度", "100", "宽度:100"},
    {K::Button, 0, "按钮1", "值", "好", "值=好"},
    {K::Button, 0, "按钮1", "左边", "33", "左边:33"},
    {K::EditBox, 0, "编辑框1", "高度", "30", "高度:30"},
    {K::PictureBox, 0, "图片框1", "宽度", "150", "宽度=150"},
    {K::PictureBox, 0, "图片框1", "说明", "图", "说明=图"},
    {K::PictureBox, 0, "图片框1", "路径", "a.jpg", "路径=\"a.jpg\""},
    {K::PictureBox, 0, "图片框1", "网页地址", "index.html", "超链接=\"index.html\""},
    {K::Table, 0, "表格1", "边框颜色", "#FF0000", "边框颜色=#FF0000"},
    {K::Table, 0, "表格1", "宽度", "350", "宽度=350"},
    {K::Table, 0, "表格1", "距离", "4", "距离=4"},
    {K::RadioButton, 0, "单选框1", "高度", "30", "高度:30"},
    {K::CheckBox, 0, "同意", "上边", "99", "上边:99"},
    {K::ComboBox, 0, "组合框1", "宽度", "150", "宽度:150"},
    {K::Player, 0, "播放器1", "音量", "50", "音量=50"},
    {K::Player, 0, "播放器1", "风格", "较小面板", "风格=较小面板"},
    {K::Player, 0, "播放器1", "路径", "b.avi", "路径=\"b.avi\""},
    {K::Player, 0, "播放器1", "高度", "60", "高度=60"},
    {K::TextBlock, 0, "文本框1", "大小", "3", "大小=3"},
    {K::TextBlock, 0, "文本框1", "颜色", "#FF0000", "颜色=#FF0000"},
    {K::TextBlock, 0, "文本框1", "宽度", "60", "宽度:60"},
    {K::RectBar, 0, "矩形条1", "背景颜色", "#00FF00", "背景颜色:#00FF00"},
    {K::RectBar, 0, "矩形条1", "左边", "410", "左边:410"},
};

TEST(PropertyRewriterAgreement, ChinesePageAsGenerated) {
    const std::string before = buildPageTextChinese(everyKind());
    for (const Agreement& a : kAgreements) {
        SCOPED_TRACE(std::string(a.name) + " " + a.property);
        GridValues grid(17);
        if (a.row) grid[a.row] = gb(a.value);
        const auto got = rewritePropertyText(a.kind, CodeMode::Chinese, before, gb(a.name), gb(a.property), grid);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(gbToUtf8(*got), gbToUtf8(buildPageTextChinese(withField(a.kind, a.index, a.key, a.value))));
    }
}

}  // namespace
}  // namespace tarvel
