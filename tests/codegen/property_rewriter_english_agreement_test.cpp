// An English-mode property rewrite gives the plain-HTML page the English
// generator writes for the changed design.
#include "codegen/page_english.h"
#include "codegen/property_rewriter.h"
#include "design_field_edit.h"
#include "english_design.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace test;
using K = ComponentKind;

PageDesign everyKind() {
    PageDesign d;
    d.title = gb("无标题");
    const auto add = [&](K kind, ComponentDesign c) { d.kind(kind).components.push_back(std::move(c)); };
    add(K::Label, label("标签1", "标签1"));
    add(K::Label, label("标签12", "标签12"));
    add(K::Button, button("按钮1", "确定", "普通按钮"));
    add(K::EditBox, editBox("编辑框1", "单行输入", ""));
    add(K::PictureBox, pictureBox("图片框1", "XXX", "XXX", "XXX"));
    add(K::Table, table("表格1", {{"1", "2"}, {"3", "4"}}));
    add(K::RadioButton, checkable("单选框1", false));
    add(K::ComboBox, comboBox("组合框1", "无标题", "项目|"));
    add(K::Player, player("播放器1", "正常面板"));
    add(K::TextBlock, textBlock("文本框1", "你好\r\n世界"));
    add(K::RectBar, rectBar("矩形条1", "#FFA8FF"));
    return d;
}

struct Agreement {
    K kind;
    const char* name;
    const char* key;  // the design-line field and its new value
    const char* value;
    const char* property;
    int row = 0;  // a grid row the rewriter reads, holding value
};

const Agreement kAgreements[] = {
    {K::Label, "标签1", "值", "你好", "标题=你好"},
    {K::Label, "标签1", "网页地址", "a.html", "href=a.html", 8},
    {K::Label, "标签1", "width", "150", "width:150"},
    {K::Button, "按钮1", "width", "120", "width:120"},
    {K::Button, "按钮1", "值", "好", "value=好"},
    {K::EditBox, "编辑框1", "height", "30", "height:30"},
    {K::EditBox, "编辑框1", "left", "3", "left:3"},
    {K::PictureBox, "图片框1", "width", "150", "width=150"},
    {K::PictureBox, "图片框1", "alt", "图", "alt=图"},
    {K::PictureBox, "图片框1", "src", "a.jpg", "src=\"a.jpg\""},
    {K::PictureBox, "图片框1", "网页地址", "index.html", "href=\"index.html\""},
    {K::Table, "表格1", "bordercolor", "#FF0000", "bordercolor=#FF0000"},
    {K::Table, "表格1", "height", "90", "height=90"},
    {K::RadioButton, "单选框1", "height", "30", "height:30"},
    {K::ComboBox, "组合框1", "width", "150", "width:150"},
    {K::Player, "播放器1", "volume", "50", "volume=50"},
    {K::Player, "播放器1", "controls", "较小面板", "controls=smallconsole"},
    {K::Player, "播放器1", "src", "b.avi", "src=\"b.avi\""},
    {K::TextBlock, "文本框1", "size", "3", "size=3"},
    {K::TextBlock, "文本框1", "color", "#FF0000", "color=#FF0000"},
    {K::TextBlock, "文本框1", "top", "60", "top:60"},
    {K::RectBar, "矩形条1", "background-color", "#00FF00", "background-color:#00FF00"},
};

TEST(PropertyRewriterAgreement, EnglishPageAsGenerated) {
    const std::string before = buildPageEnglish(everyKind());
    for (const Agreement& a : kAgreements) {
        SCOPED_TRACE(std::string(a.name) + " " + a.property);
        GridValues grid(17);
        if (a.row) grid[a.row] = gb(a.value);
        const auto got = rewritePropertyText(a.kind, CodeMode::English, before, gb(a.name), gb(a.property), grid);
        ASSERT_TRUE(got.has_value());
        PageDesign after = everyKind();
        setDesignField(after.kind(a.kind).components.at(0).designLine, a.key, a.value);
        EXPECT_EQ(gbToUtf8(*got), gbToUtf8(buildPageEnglish(after)));
    }
}

}  // namespace
}  // namespace tarvel
