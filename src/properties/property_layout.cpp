// The per-kind layout table.
#include "properties/property_layout.h"

#include "platform/text.h"

#include <array>

namespace tarvel {
namespace {

using K = ComponentKind;
using E = PanelEditor;
using V = RowValue;
using F = FieldSource;

constexpr uint32_t kWhite = 16777215;

const std::vector<RecordField> kGeometry = {{F::Left}, {F::Top}, {F::Width}, {F::Height}};

std::vector<RecordField> fields(std::initializer_list<std::vector<RecordField>> parts) {
    std::vector<RecordField> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::array<KindLayout, kKindCount> buildLayouts() {
    const std::vector<RecordField> head = {{F::Name}, {F::Handle}};
    const std::vector<RecordField> headWithCell = {{F::Name}, {F::Handle}, {F::NameCell}};
    std::array<KindLayout, kKindCount> t{{
        {K::Label, true,
         {{"标题", V::Caption}, {"可视", V::Visible}, {"超链接", V::Fixed, "XXX"}},
         {1, 7}, {},
         fields({headWithCell, kGeometry, {{F::Caption}, {F::Visible}, {F::RowOrXXX, 8}}})},
        {K::Button, true,
         {{"标题", V::Caption}, {"可视", V::Visible}, {"按钮类型", V::Empty}},
         {1, 7}, {{E::ButtonTypeCombo, "普通按钮"}},
         fields({headWithCell, kGeometry, {{F::Caption}, {F::Visible}, {F::Combo, 8, E::ButtonTypeCombo}}})},
        {K::EditBox, false,
         {{"可视", V::Visible}, {"方式", V::Empty}, {"行数", V::Fixed, "1"}, {"列数", V::Fixed, "10"}},
         {1, 6}, {{E::InputModeCombo, "单行输入"}},
         fields({head, kGeometry, {{F::Visible}, {F::Combo, 7, E::InputModeCombo}, {F::Row, 8}, {F::Row, 9}}})},
        {K::PictureBox, false,
         {{"可视", V::Visible}, {"说明", V::Fixed, "XXX"}, {"路径", V::Fixed, "XXX"}, {"超链接", V::Fixed, "XXX"}},
         {1, 6}, {{E::PictureLabel}},
         fields({head, kGeometry, {{F::Visible}, {F::Row, 7}, {F::Row, 8}, {F::RowOrXXX, 9}}})},
        {K::Table, false,
         {{"行高", V::RowHeight}, {"列宽", V::ColWidth}, {"行数", V::RowCount}, {"列数", V::ColCount},
          {"边框", V::Fixed, "1"}, {"间距", V::Fixed, "1"}, {"距离", V::Fixed, "1"},
          {"边框颜色", V::Fixed, "#000000"}, {"左上颜色", V::Fixed, "#000000"},
          {"右下颜色", V::Fixed, "#000000"}, {"背景颜色", V::Fixed, "#FFFFFF"}},
         {1},
         {{E::BorderColourPicker, "", 0}, {E::LightBorderPicker, "", 0}, {E::DarkBorderPicker, "", 0},
          {E::BackgroundPicker, "", kWhite}},
         fields({head, kGeometry,
                 {{F::Row, 6}, {F::Row, 7}, {F::LiveRowCount}, {F::LiveColCount}, {F::Row, 10}, {F::Row, 11},
                  {F::Row, 12}, {F::ColourRow, 13, E::BorderColourPicker}, {F::ColourRow, 14, E::LightBorderPicker},
                  {F::ColourRow, 15, E::DarkBorderPicker}, {F::ColourRow, 16, E::BackgroundPicker}}})},
        {K::RadioButton, true, {{"标题", V::Caption}, {"可视", V::Visible}}, {1, 7}, {},
         fields({headWithCell, kGeometry, {{F::Caption}, {F::Visible}}})},
        {K::CheckBox, true, {{"标题", V::Caption}, {"可视", V::Visible}}, {1, 7}, {},
         fields({headWithCell, kGeometry, {{F::Caption}, {F::Visible}}})},
        {K::ComboBox, false,
         {{"可视", V::Visible}, {"项目", V::Fixed, ""}, {"标题", V::Fixed, "无标题"}},
         {1, 6}, {{E::ComboItemsLabel}},
         fields({head, kGeometry, {{F::Visible}, {F::Row, 8}}})},
        {K::Player, false,
         {{"可视", V::Visible}, {"路径", V::Fixed, "媒体地址"}, {"开始时间", V::Fixed, "1"},
          {"音量", V::Fixed, "20"}, {"风格", V::Empty}, {"自动播放", V::Empty}, {"循环播放", V::Empty},
          {"隐藏画面", V::Empty}},
         {1},
         {{E::MediaPathLabel}, {E::StyleCombo, "正常面板"}, {E::AutoPlayCombo, "真"}, {E::LoopCombo, "假"},
          {E::HideVideoCombo, "假"}},
         fields({head, kGeometry,
                 {{F::Visible}, {F::Row, 7}, {F::Row, 8}, {F::Row, 9}, {F::Combo, 10, E::StyleCombo},
                  {F::Combo, 11, E::AutoPlayCombo}, {F::Combo, 12, E::LoopCombo},
                  {F::Combo, 13, E::HideVideoCombo}}})},
        {K::TextBlock, false,
         {{"可视", V::Visible}, {"颜色", V::Fixed, "#000000"}, {"字体", V::Empty}, {"大小", V::Empty}},
         {1, 6}, {{E::FontFaceCombo, "默认"}, {E::FontSizeCombo, "默认"}, {E::TextColourPicker, "", 0}},
         fields({head, kGeometry,
                 {{F::Visible}, {F::ColourRow, 7, E::TextColourPicker}, {F::Combo, 8, E::FontFaceCombo},
                  {F::Combo, 9, E::FontSizeCombo}}}),
         true},
        {K::RectBar, false, {{"可视", V::Visible}, {"颜色", V::Fixed, "#FFFFFF"}}, {},
         {{E::RectBarColourPicker, "", kWhite}},
         fields({head, kGeometry, {{F::Visible}, {F::ColourRow, 7, E::RectBarColourPicker}}})},
    }};
    return t;
}

}  // namespace

int visibleRow(const KindLayout& layout) {
    for (size_t i = 0; i < layout.rows.size(); ++i)
        if (layout.rows[i].value == RowValue::Visible) return 6 + static_cast<int>(i);
    return 0;
}

const KindLayout& kindLayout(ComponentKind kind) {
    static const std::array<KindLayout, kKindCount> layouts = buildLayouts();
    return layouts[kindIndex(kind)];
}

std::optional<ComponentKind> kindOfNameCell(std::string_view nameCell) {
    for (const KindInfo& info : kindTable()) {
        const size_t compared = info.kind == ComponentKind::Table ? 4 : 6;
        if (nameCell.substr(0, compared) == kindWord(info.kind)) return info.kind;
    }
    return std::nullopt;
}

const std::vector<const char*>& pageRowNames() {
    static const std::vector<const char*> names = {"标题", "可视", "背景颜色", "背景图片", "窗口类名"};
    return names;
}

const std::vector<PanelEditor>& pageEditors() {
    static const std::vector<PanelEditor> editors = {E::PageColourPicker, E::PageBackgroundLabel};
    return editors;
}

const std::vector<int>& pageWarnedRows() {
    static const std::vector<int> rows = {1, 7, 10};
    return rows;
}

const std::vector<const char*>& commonRowNames() {
    static const std::vector<const char*> names = {"属性", "名称", "左边", "上边", "宽度", "高度"};
    return names;
}

}  // namespace tarvel
