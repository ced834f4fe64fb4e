// The panel editor table.
#include "properties/panel_editors.h"

namespace tarvel {

const std::array<PanelEditorInfo, kPanelEditorCount>& panelEditorTable() {
    using E = PanelEditor;
    using T = EditorType;
    static const std::array<PanelEditorInfo, kPanelEditorCount> table{{
        {E::ComboItemsLabel, "添加组合框项目标签", T::AddLabel, 7, {}},
        {E::PageBackgroundLabel, "添加背景标签", T::AddLabel, 9, {}},
        {E::PictureLabel, "添加图片标签", T::AddLabel, 8, {}},
        {E::MediaPathLabel, "影片地址标签", T::AddLabel, 7, {}},
        {E::InputModeCombo, "输入方式组合框", T::Combo, 7, {"单行输入", "多行输入", "密码方式"}, "单行输入"},
        {E::ButtonTypeCombo, "按钮方式组合框", T::Combo, 8, {"撤销按钮", "提交按钮", "普通按钮"}, "普通按钮"},
        {E::FontFaceCombo, "字体组合框", T::Combo, 8, {"宋体", "楷体", "幼圆", "默认"}, "默认"},
        {E::FontSizeCombo, "文字型号组合框", T::Combo, 9, {"1", "2", "3", "4", "5", "6", "7", "默认"}, "默认"},
        {E::StyleCombo, "样式组合框", T::Combo, 10,
         {"正常面板", "较小面板", "播放按钮", "暂停按钮", "停止按钮", "音量按钮"}, "正常面板"},
        {E::AutoPlayCombo, "自动播放组合框", T::Combo, 11, {"真", "假"}, "真"},
        {E::LoopCombo, "循环组合框", T::Combo, 12, {"真", "假"}, "假"},
        {E::HideVideoCombo, "隐藏画面组合框", T::Combo, 13, {"假", "真"}, "假"},
        {E::TextColourPicker, "文本颜色选择器", T::ColourPicker, 7, {}},
        {E::PageColourPicker, "底色颜色选择器", T::ColourPicker, 8, {}},
        {E::BorderColourPicker, "边框颜色选择器", T::ColourPicker, 13, {}},
        {E::LightBorderPicker, "左上颜色选择器", T::ColourPicker, 14, {}},
        {E::DarkBorderPicker, "右下颜色选择器", T::ColourPicker, 15, {}},
        {E::BackgroundPicker, "背景颜色选择器", T::ColourPicker, 16, {}},
        {E::RectBarColourPicker, "矩形条_颜色选择器", T::ColourPicker, 7, {}},
    }};
    return table;
}

const PanelEditorInfo& panelEditorInfo(PanelEditor editor) {
    return panelEditorTable()[panelEditorIndex(editor)];
}

}  // namespace tarvel
