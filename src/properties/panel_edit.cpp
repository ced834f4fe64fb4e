// The panel editors: one table row per component editor, one handler shape,
// and the page's two background editors.
#include "properties/panel_edit.h"

#include "codegen/element_markup_english.h"
#include "core/attribute_value.h"
#include "core/globals.h"
#include "core/page_design.h"
#include "designer/designer_window.h"
#include "livecode/code_step.h"
#include "livecode/preview.h"
#include "livecode/property_rewriters.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "properties/add_label.h"
#include "properties/colour_text.h"
#include "properties/combo_item_dialog.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_panel.h"
#include "properties/record_updaters.h"
#include "properties/swatch_picker.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTableWidget>

#include <array>

namespace tarvel {
namespace {

using E = PanelEditor;
using K = ComponentKind;
using V = PanelValue;
using M = PanelMapping;

const std::array<PanelEdit, 16> kPanelEdits{{
    {E::AutoPlayCombo, K::Player, V::ComboText, 0, "自动播放=", "autostart=", M::TrueFalse},
    {E::HideVideoCombo, K::Player, V::ComboText, 0, "隐藏画面=", "hidden=", M::TrueFalse},
    {E::LoopCombo, K::Player, V::ComboText, 0, "循环播放=", "loop=", M::TrueFalse},
    {E::StyleCombo, K::Player, V::ComboText, 0, "风格=", "controls=", M::PlayerStyle},
    {E::MediaPathLabel, K::Player, V::PathRow, 7, "路径=", "src="},
    {E::BorderColourPicker, K::Table, V::ColourRow, 13, "边框颜色=", "bordercolor="},
    {E::LightBorderPicker, K::Table, V::ColourRow, 14, "左上颜色=", "bordercolorlight="},
    {E::DarkBorderPicker, K::Table, V::ColourRow, 15, "右下颜色=", "bordercolordark="},
    {E::BackgroundPicker, K::Table, V::ColourRow, 16, "背景颜色=", "bgcolor="},
    {E::InputModeCombo, K::EditBox, V::ComboText, 0, "", "", M::InputMode},
    {E::ButtonTypeCombo, K::Button, V::ComboText, 0, "", "", M::ButtonType},
    {E::FontSizeCombo, K::TextBlock, V::ComboText, 0, "大小=", "size="},
    {E::TextColourPicker, K::TextBlock, V::ColourRow, 7, "颜色=", "color="},
    {E::FontFaceCombo, K::TextBlock, V::ComboText, 0, "字体=", "face="},
    {E::RectBarColourPicker, K::RectBar, V::ColourRow, 7, "背景颜色:", "background-color:"},
    {E::PictureLabel, K::PictureBox, V::PathRow, 8, "路径=", "src="},
}};

// Chinese words and their English bare words, in the combo's terms.
struct WordPair {
    const char* chinese;
    const char* english;
};
constexpr WordPair kInputModes[] = {{"单行输入", "Text"}, {"多行输入", "TEXTAREA"}, {"密码方式", "Password"}};
constexpr WordPair kButtonTypes[] = {{"普通按钮", "Button"}, {"提交按钮", "Submit"}, {"撤销按钮", "Reset"}};
constexpr WordPair kTrueFalse[] = {{"真", "true"}, {"假", "false"}};
constexpr const char* kStyleWords[] = {"正常面板", "较小面板", "播放按钮", "暂停按钮", "停止按钮", "音量按钮"};

template <size_t N>
std::optional<std::string> mapped(const WordPair (&pairs)[N], const std::string& value, bool english) {
    for (const WordPair& p : pairs)
        if (value == gb(p.chinese)) return gb(english ? p.english : p.chinese);
    return std::nullopt;
}

std::optional<std::string> styleText(const std::string& value) {
    for (const char* word : kStyleWords)
        if (value == gb(word)) return gb("controls=") + playerControlsValue(value);
    return std::nullopt;
}

// The label's open-file dialog, opened on the file it chose last. Nothing
// when cancelled, or, with a message, when the file cannot be read: the
// old value stays.
std::optional<std::string> chooseReadableFile(PanelEditor label, const char* titleUtf8) {
    PropertyPanel* panel = propertyWidgets().panel.get();
    const std::optional<std::string> path = askOpenFile(gb(titleUtf8), "", panel ? panel->dialogFileName(label) : "");
    if (!path || path->empty()) return std::nullopt;
    if (panel) panel->setDialogFileName(label, *path);
    if (isReadableFile(*path)) return path;
    showMessage(gb("文件无法读取！\r\n") + *path, {}, MessageButtons::Ok, MessageIcon::Warning);
    return std::nullopt;
}

// A path chosen in the label's dialog goes into the kind's row.
bool choosePath(const PanelEdit& edit, QTableWidget& grid) {
    const char* title = edit.kind == K::Player ? "请添加影片的地址" : "请添加图片的地址";
    const std::optional<std::string> path = chooseReadableFile(edit.editor, title);
    if (!path) return false;
    setCellText(grid, edit.row, 1, *path);
    if (edit.kind == K::PictureBox) showPictureBoxPicture(controlWidget(globals().kind(K::PictureBox).current), *path);
    return true;
}

void storeColour(const PanelEdit& edit, QTableWidget& grid, uint32_t colour) {
    setCellText(grid, edit.row, 1, colourToHtmlHex(colour));
    if (edit.kind != K::RectBar) return;
    paintRectBar(controlWidget(globals().kind(K::RectBar).current), colour);
}

// The text block's row 7 colour and the size combo's text on the canvas.
void showCurrentTextBlockLook(QTableWidget& grid, PropertyPanel& panel) {
    showTextBlockLook(controlWidget(globals().kind(K::TextBlock).current), cellText(grid, 7, 1),
                      panel.text(E::FontSizeCombo));
}

void setCanvasBackground(QWidget& canvas, const QColor& colour, const QPixmap* picture) {
    QPalette pal = canvas.palette();
    const QBrush old = pal.brush(QPalette::Window);
    const QPixmap texture = picture ? *picture : old.texture();
    pal.setBrush(QPalette::Window, texture.isNull() ? QBrush(colour) : QBrush(colour, texture));
    canvas.setPalette(pal);
}

DesignerWindow* designerWindow() {
    return propertyWidgets().designer ? propertyWidgets().designer.data() : DesignerWindow::instance();
}

}  // namespace

void showPictureBoxPicture(QWidget* box, const std::string& path) {
    auto* label = qobject_cast<QLabel*>(box);
    if (!label) return;
    label->setPixmap(designPicture(path, label->size()));
}

void paintRectBar(QWidget* bar, uint32_t colour) {
    if (bar) bar->setStyleSheet(QStringLiteral("background:%1; border:1px solid #c0c0c0;").arg(swatchColour(colour).name()));
}

std::optional<int> htmlFontPixelSize(const std::string& size) {
    static constexpr int kPixels[] = {10, 13, 16, 18, 24, 32, 48};
    if (size.size() != 1 || size[0] < '1' || size[0] > '7') return std::nullopt;
    return kPixels[size[0] - '1'];
}

void showTextBlockLook(QWidget* block, const std::string& colour, const std::string& size) {
    if (!block) return;
    if (const QColor c(fromGb(colour).trimmed()); c.isValid()) {
        QPalette pal = block->palette();
        pal.setColor(QPalette::Text, c);
        block->setPalette(pal);
    }
    QFont font = block->parentWidget() ? block->parentWidget()->font() : block->font();
    if (const std::optional<int> pixels = htmlFontPixelSize(size)) font.setPixelSize(*pixels);
    font.setFamily(block->font().family());
    block->setFont(font);
}

void showPageBackgroundColour(QWidget& canvas, uint32_t colour) {
    setCanvasBackground(canvas, swatchColour(colour), nullptr);
    const uint32_t shown = swatchBgr(canvas.palette().color(canvas.backgroundRole()));
    globals().pageBackgroundColourText = colourToHtmlHex(colour) + std::to_string(shown);
}

void showPageBackgroundPicture(QWidget& canvas, const std::string& path) {
    globals().pageBackgroundImagePath = path;
    const QPixmap picture = path.empty() ? QPixmap() : readPictureFile(path);
    setCanvasBackground(canvas, canvas.palette().color(canvas.backgroundRole()), &picture);
}

const PanelEdit* panelEdit(PanelEditor editor) {
    for (const PanelEdit& e : kPanelEdits)
        if (e.editor == editor) return &e;
    return nullptr;
}

std::optional<std::string> panelPropertyText(const PanelEdit& edit, CodeMode mode, const std::string& value) {
    const bool english = mode == CodeMode::English;
    const std::string key = gb(english ? edit.englishKeyUtf8 : edit.chineseKeyUtf8);
    switch (edit.mapping) {
    case M::InputMode: return mapped(kInputModes, value, english);
    case M::ButtonType: return mapped(kButtonTypes, value, english);
    case M::TrueFalse:
        if (!english) return key + value;
        if (auto word = mapped(kTrueFalse, value, true)) return key + *word;
        return std::nullopt;
    case M::PlayerStyle: return english ? styleText(value) : std::optional<std::string>(key + value);
    case M::None: break;
    }
    return edit.value == V::PathRow ? key + '"' + urlPathValue(value) + '"' : key + value;
}

void onPanelEditorChanged(PanelEditor which) {
    const PanelEdit* edit = panelEdit(which);
    PropertyWidgets& w = propertyWidgets();
    if (!edit || !w.grid || !w.panel) return;
    QTableWidget& grid = *w.grid;
    bool update = true;
    {
        const QSignalBlocker quiet(&grid);
        if (edit->value == V::ColourRow) storeColour(*edit, grid, w.panel->colour(which));
        if (edit->value == V::PathRow) update = choosePath(*edit, grid);
        if (update) updateComponentRecord(edit->kind);
        if (edit->kind == K::TextBlock) showCurrentTextBlockLook(grid, *w.panel);
    }
    const std::string value = edit->value == V::ComboText ? w.panel->text(which) : cellText(grid, edit->row, 1);
    runCodeStep({.rewrite = propertyRewrite(edit->kind, [&](CodeMode mode) { return panelPropertyText(*edit, mode, value); })});
}

void onPageBackgroundColourPickerChanged() {
    PropertyWidgets& w = propertyWidgets();
    DesignerWindow* designer = designerWindow();
    if (!w.grid || !w.panel || !designer || !designer->窗口画板) return;
    const uint32_t colour = w.panel->colour(E::PageColourPicker);
    {
        const QSignalBlocker quiet(w.grid.data());
        setCellText(*w.grid, 8, 1, colourToHtmlHex(colour));
    }
    showPageBackgroundColour(*designer->窗口画板, colour);
    globals().pageBackgroundColourAttr = pageBackgroundColourAttribute(cellText(*w.grid, 8, 1));
    regeneratePageAndPreview();
}

void onPageBackgroundPictureLabelLeftPressed() {
    PropertyWidgets& w = propertyWidgets();
    DesignerWindow* designer = designerWindow();
    const std::optional<std::string> path = chooseReadableFile(E::PageBackgroundLabel, "请选择背景图片的路径");
    if (path && w.grid && designer && designer->窗口画板) {
        {
            const QSignalBlocker quiet(w.grid.data());
            setCellText(*w.grid, 9, 1, *path);
        }
        globals().pageBackgroundImageAttr = pageBackgroundImageAttribute(cellText(*w.grid, 9, 1));
        showPageBackgroundPicture(*designer->窗口画板, *path);
    }
    regeneratePageAndPreview();
}

void connectPanelEditors(PropertyPanel& panel) {
    for (const PanelEditorInfo& info : panelEditorTable()) {
        QWidget* editor = panel.editor(info.editor);
        if (!editor || editor->property("panelEditConnected").toBool()) continue;
        editor->setProperty("panelEditConnected", true);
        const PanelEditor which = info.editor;
        const auto handler = [which] {
            if (which == E::PageColourPicker) onPageBackgroundColourPickerChanged();
            else if (which == E::PageBackgroundLabel) onPageBackgroundPictureLabelLeftPressed();
            else if (which == E::ComboItemsLabel) onComboBoxItemsLabelLeftPressed();
            else onPanelEditorChanged(which);
        };
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            QObject::connect(combo, &QComboBox::activated, combo, handler);
        else if (auto* picker = qobject_cast<SwatchPicker*>(editor))
            QObject::connect(picker, &SwatchPicker::colourChanged, picker, handler);
        else if (auto* label = qobject_cast<AddLabel*>(editor))
            QObject::connect(label, &AddLabel::leftPressed, label, handler);
    }
}

}  // namespace tarvel
