// The property panel's editors: the "添加" labels, combo boxes with their
// fixed items and colour pickers, one table row each.
#pragma once

#include <array>
#include <vector>

namespace tarvel {

enum class PanelEditor {
    ComboItemsLabel,     // 添加组合框项目标签
    PageBackgroundLabel, // 添加背景标签
    PictureLabel,        // 添加图片标签
    MediaPathLabel,      // 影片地址标签
    InputModeCombo,      // 输入方式组合框
    ButtonTypeCombo,     // 按钮方式组合框
    FontFaceCombo,       // 字体组合框
    FontSizeCombo,       // 文字型号组合框
    StyleCombo,          // 样式组合框
    AutoPlayCombo,       // 自动播放组合框
    LoopCombo,           // 循环组合框
    HideVideoCombo,      // 隐藏画面组合框
    TextColourPicker,    // 文本颜色选择器
    PageColourPicker,    // 底色颜色选择器
    BorderColourPicker,  // 边框颜色选择器
    LightBorderPicker,   // 左上颜色选择器
    DarkBorderPicker,    // 右下颜色选择器
    BackgroundPicker,    // 背景颜色选择器
    RectBarColourPicker, // 矩形条_颜色选择器
};
constexpr int kPanelEditorCount = 19;

enum class EditorType { AddLabel, Combo, ColourPicker };

struct PanelEditorInfo {
    PanelEditor editor;
    const char* nameUtf8;             // object name
    EditorType type;
    int row;                          // the grid row whose value cell it lies over
    std::vector<const char*> items;   // combo boxes: fixed items, in order (UTF-8)
    const char* startTextUtf8 = "";   // combo boxes: text shown when the window opens
};

const std::array<PanelEditorInfo, kPanelEditorCount>& panelEditorTable();
const PanelEditorInfo& panelEditorInfo(PanelEditor editor);
inline int panelEditorIndex(PanelEditor editor) { return static_cast<int>(editor); }

}  // namespace tarvel
