// The grid's property keys: geometry for every kind, then each kind's rows.
#include "properties/grid_property_keys.h"

#include "core/attribute_value.h"
#include "platform/text.h"
#include "properties/panel_edit.h"

namespace tarvel {
namespace {

using K = ComponentKind;
constexpr GridValueForm kLink = GridValueForm::Link;
constexpr GridValueForm kPath = GridValueForm::Path;

// Picture boxes, players and tables keep their size on the inner tag.
bool sizeOnTag(K kind) { return kind == K::PictureBox || kind == K::Player || kind == K::Table; }

std::vector<GridPropertyKey> geometryKeys(K kind) {
    const bool tag = sizeOnTag(kind);
    return {{2, "左边", "左边:", "left:"},
            {3, "上边", "上边:", "top:"},
            {4, "宽度", tag ? "宽度=" : "宽度:", tag ? "width=" : "width:"},
            {5, "高度", tag ? "高度=" : "高度:", tag ? "height=" : "height:"}};
}

std::vector<GridPropertyKey> kindKeys(K kind) {
    switch (kind) {
    case K::Label: return {{6, "标题", "标题=", "标题="}, {8, "超链接", "超链接=", "href=", kLink}};
    case K::Button: return {{6, "标题", "值=", "value="}};
    case K::EditBox: return {{8, "行数", "行数=", "rows="}, {9, "列数", "列数=", "cols="}};
    case K::PictureBox:
        return {{7, "说明", "说明=", "alt="}, {8, "路径", "路径=", "src=", kPath}, {9, "超链接", "超链接=", "href=", kLink}};
    case K::ComboBox: return {{8, "标题", "标题=", "value="}};
    case K::Player:
        return {{7, "路径", "路径=", "src=", kPath}, {8, "开始时间", "开始时间=", "starttime="},
                {9, "音量", "音量=", "volume="},
                {10, "风格", "风格=", "controls=", {}, PanelEditor::StyleCombo},
                {11, "自动播放", "自动播放=", "autostart=", {}, PanelEditor::AutoPlayCombo},
                {12, "循环播放", "循环播放=", "loop=", {}, PanelEditor::LoopCombo},
                {13, "隐藏画面", "隐藏画面=", "hidden=", {}, PanelEditor::HideVideoCombo}};
    case K::Table:
        return {{10, "边框", "边框=", "border="},          {11, "间距", "间距=", "cellspacing="},
                {12, "距离", "距离=", "framespacing="},    {13, "边框颜色", "边框颜色=", "bordercolor="},
                {14, "左上颜色", "左上颜色=", "bordercolorlight="}, {15, "右下颜色", "右下颜色=", "bordercolordark="},
                {16, "背景颜色", "背景颜色=", "bgcolor="}};
    case K::TextBlock: return {{7, "颜色", "颜色=", "color="}, {8, "字体", "字体=", "face="}, {9, "大小", "大小=", "size="}};
    case K::RectBar: return {{7, "颜色", "背景颜色:", "background-color:"}};
    case K::RadioButton:
    case K::CheckBox: return {};
    }
    return {};
}

}  // namespace

std::vector<GridPropertyKey> gridPropertyKeys(ComponentKind kind) {
    std::vector<GridPropertyKey> keys = geometryKeys(kind);
    for (const GridPropertyKey& k : kindKeys(kind)) keys.push_back(k);
    return keys;
}

std::optional<std::string> gridPropertyText(ComponentKind kind, CodeMode mode, std::string_view propertyName,
                                            const std::vector<std::string>& values) {
    for (const GridPropertyKey& k : gridPropertyKeys(kind)) {
        if (gb(k.nameUtf8) != propertyName) continue;
        const std::string value = k.row < static_cast<int>(values.size()) ? values[k.row] : std::string();
        if (k.mappedAs)
            if (const PanelEdit* edit = panelEdit(*k.mappedAs)) return panelPropertyText(*edit, mode, value);
        const std::string key = gb(mode == CodeMode::Chinese ? k.chineseUtf8 : k.englishUtf8);
        switch (k.form) {
        case GridValueForm::Link: return key + '"' + linkAttributeValue(value) + '"';
        case GridValueForm::Path: return key + '"' + urlPathValue(value) + '"';
        case GridValueForm::AsTyped: break;
        }
        return key + value;
    }
    return std::nullopt;
}

}  // namespace tarvel
