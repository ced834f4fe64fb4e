// The property panel: the editors that lie over the property grid's value
// cells. It adopts the editors the main window has (by object name), gives
// its combo boxes their fixed items, and makes any editor still missing.
#pragma once

#include "properties/panel_editors.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

class QComboBox;
class QTableWidget;

namespace tarvel {

class AddLabel;
class SwatchPicker;

class PropertyPanel {
public:
    // Editors are looked up under parent's window and created on parent.
    explicit PropertyPanel(QWidget* parent);

    QWidget* editor(PanelEditor which) const { return editors_[panelEditorIndex(which)].data(); }
    QComboBox* combo(PanelEditor which) const;
    SwatchPicker* picker(PanelEditor which) const;
    AddLabel* addLabel(PanelEditor which) const;

    // Combo box text, GB2312. Setting it never counts as the user's choice.
    std::string text(PanelEditor which) const;
    void setText(PanelEditor which, const std::string& gbText);
    // Colour picker colour, 0x00BBGGRR. Setting it emits nothing.
    uint32_t colour(PanelEditor which) const;
    void setColour(PanelEditor which, uint32_t colour);

    // The file last chosen in a "添加" label's open-file dialog, which opens
    // on it again. GB2312.
    const std::string& dialogFileName(PanelEditor which) const { return dialogFileNames_[panelEditorIndex(which)]; }
    void setDialogFileName(PanelEditor which, std::string gbPath) {
        dialogFileNames_[panelEditorIndex(which)] = std::move(gbPath);
    }

    bool isShown(PanelEditor which) const;
    void setShown(PanelEditor which, bool shown);
    // Hides every editor but these, then shows these.
    void showOnly(std::initializer_list<PanelEditor> shown);
    template <typename Range>
    void showOnly(const Range& shown);

    // Fixed columns: "添加" labels at 172, combo boxes at 108 (97 wide),
    // colour pickers at 165 (40 wide); tops are left alone.
    void layout();
    // Tops of the editors made here: each over the value cell of its row.
    void placeOver(const QTableWidget& grid);

private:
    std::array<QPointer<QWidget>, kPanelEditorCount> editors_;
    std::array<bool, kPanelEditorCount> created_{};
    std::array<std::string, kPanelEditorCount> dialogFileNames_;
};

template <typename Range>
void PropertyPanel::showOnly(const Range& shown) {
    std::array<bool, kPanelEditorCount> keep{};
    for (PanelEditor e : shown) keep[panelEditorIndex(e)] = true;
    for (int i = 0; i < kPanelEditorCount; ++i)
        if (!keep[i]) setShown(static_cast<PanelEditor>(i), false);
    for (PanelEditor e : shown) setShown(e, true);
}

}  // namespace tarvel
