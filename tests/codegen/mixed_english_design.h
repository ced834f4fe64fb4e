// A design with one component of every kind, shared by the fixture test and
// the browser test.
#pragma once

#include "core/page_design.h"
#include "english_design.h"

namespace tarvel::test {

// One component of every kind (two text blocks and two tables, whose stubs
// follow the kind's last block), page colour and a page event.
inline PageDesign mixedDesign() {
    PageDesign page;
    page.title = gb("混合页");
    page.backgroundColourAttr = gb(" 背景颜色=#FFFFCC");
    page.pageEventKey = gb("开发窗口_窗口可视");
    const auto reg = [&](const std::string& owner, const std::string& event) { addEvent(page, owner, 4, event); };
    reg("开发窗口", "窗口可视");
    reg("按钮1", "单击鼠标");
    reg("文本框1", "鼠标移入");
    reg("表格2", "双击鼠标");
    reg("标签1", "单击鼠标");
    page.kind(ComponentKind::EditBox).components = {editBox("编辑框1", "多行输入", "第一行\r\n2", {20, 20, 160, 48}, "2", "20")};
    page.kind(ComponentKind::Label).components = {label("标签1", "你好", "https://example.org/", {20, 80, 80, 20})};
    page.kind(ComponentKind::Button).components = {button("按钮1", "确定", "提交按钮", {20, 110, 75, 25})};
    page.kind(ComponentKind::Button).eventKey = gb("按钮1_单击鼠标");
    page.kind(ComponentKind::RadioButton).components = {checkable("单选框1", true, {200, 20, 20, 20})};
    page.kind(ComponentKind::CheckBox).components = {checkable("选择框1", false, {230, 20, 20, 20})};
    page.kind(ComponentKind::ComboBox).components = {comboBox("组合框1", "无标题", "红|绿|", {200, 60, 120, 20})};
    page.kind(ComponentKind::TextBlock).components = {textBlock("文本框1", "甲\r\n乙", "#FF000016711680", {200, 100, 100, 40}),
                                                      textBlock("文本框2", "丙", "#0000FF", {320, 100, 100, 40})};
    page.kind(ComponentKind::TextBlock).eventKey = gb("文本框1_鼠标移入");
    page.kind(ComponentKind::PictureBox).components = {pictureBox("图片框1", "图", "pic.png", "XXX", {20, 160, 64, 64})};
    page.kind(ComponentKind::Player).components = {player("播放器1", "未知", "假", {100, 160, 32, 24})};
    page.kind(ComponentKind::Table).components = {table("表格1", {{"a", "b"}}, "#000000", {200, 160, 80, 40}),
                                                  table("表格2", {{"c"}, {"d"}}, "#FF00000255", {300, 160, 60, 40})};
    page.kind(ComponentKind::Table).eventKey = gb("表格2_√ 双击鼠标");
    page.kind(ComponentKind::RectBar).components = {rectBar("矩形条1", "#00FF0065280", {20, 240, 300, 8})};
    return page;
}

}  // namespace tarvel::test
