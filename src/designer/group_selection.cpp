// Group selection by the rubber band.
#include "designer/group_selection.h"

#include "designer/component_lock.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/selection_marks.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QWidget>

namespace tarvel {
namespace {

void hideGrips(DesignerWindow* designer) {
    if (designer)
        for (QWidget* grip : designer->画板) grip->hide();
}

void select(ComponentKind kind, ControlRef ref, const QWidget* w) {
    Globals& g = globals();
    g.kind(kind).selected.push_back(ref);
    const QRect r = w->geometry();
    const std::array<QPoint, 8> places = outlinePlaces(r);
    for (int n = 0; n < 8; ++n) g.selectionOutlines[n].push_back(outlineMarkAt(places[n]));
    g.selectedComponentBoxes.push_back({selectionBoxName(kind, w), r.x(), r.y(), r.width(), r.height()});
}

}  // namespace

bool insideRubberBand(const RubberBandRect& band, const QRect& c) {
    return c.x() > band.left && c.y() > band.top && c.x() + c.width() < band.right &&
           c.y() + c.height() < band.bottom;
}

std::array<QPoint, 8> outlinePlaces(const QRect& c) {
    const int l = c.x(), t = c.y(), w = c.width(), h = c.height();
    // Real halves, truncated toward zero after the sum.
    const int midX = static_cast<int>(l - 4 + w / 2.0);
    const int midY = static_cast<int>(t - 4 + h / 2.0);
    return {{{l - 8, t - 8}, {midX, t - 8}, {l + w, t - 8}, {l + w, midY},
             {l + w, t + h}, {midX, t + h}, {l - 8, t + h}, {l - 8, midY}}};
}

std::string selectionBoxName(ComponentKind kind, const QWidget* component) {
    if (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox) return controlText(component);
    if (kind == ComponentKind::Table) return gb("高级表格") + tagOf(component);
    return kindWord(kind) + tagOf(component);
}

void selectKindInRubberBand(ComponentKind kind) {
    KindModel& m = globals().kind(kind);
    // The group a canvas press cleared is already the previous one.
    if (!m.selected.empty()) m.previousSelected = std::move(m.selected);
    m.selected.clear();
    const RubberBandRect band = globals().rubberBandBounds;
    bool anyUnlocked = false;
    for (const ControlRef ref : m.controls) {
        const QWidget* w = controlWidget(ref);
        if (!w || isLockedComponent(w)) continue;
        anyUnlocked = true;
        if (insideRubberBand(band, w->geometry())) select(kind, ref, w);
    }
    // Any live, unlocked component of the kind, inside the band or not.
    if (anyUnlocked) hideGrips(DesignerWindow::instance());
    refreshSelectionMarks();
}

void selectLabelsInRubberBand() { selectKindInRubberBand(ComponentKind::Label); }
void selectButtonsInRubberBand() { selectKindInRubberBand(ComponentKind::Button); }
void selectEditBoxesInRubberBand() { selectKindInRubberBand(ComponentKind::EditBox); }
void selectPictureBoxesInRubberBand() { selectKindInRubberBand(ComponentKind::PictureBox); }
void selectRadioButtonsInRubberBand() { selectKindInRubberBand(ComponentKind::RadioButton); }
void selectCheckBoxesInRubberBand() { selectKindInRubberBand(ComponentKind::CheckBox); }
void selectComboBoxesInRubberBand() { selectKindInRubberBand(ComponentKind::ComboBox); }
void selectPlayersInRubberBand() { selectKindInRubberBand(ComponentKind::Player); }
void selectTextBlocksInRubberBand() { selectKindInRubberBand(ComponentKind::TextBlock); }
void selectTablesInRubberBand() { selectKindInRubberBand(ComponentKind::Table); }
void selectRectBarsInRubberBand() { selectKindInRubberBand(ComponentKind::RectBar); }

void selectAllInRubberBand() {
    for (const ComponentKind kind : listOrder()) selectKindInRubberBand(kind);
}

void clearGroupSelectionOutlines() {
    Globals& g = globals();
    for (std::vector<OutlineMark>& marks : g.selectionOutlines) marks.clear();
    g.selectedComponentBoxes.clear();
    refreshSelectionMarks();
    // A group without its outlines would move unseen; it stays the previous
    // group, which a copied group is pasted from.
    for (KindModel& m : g.kinds) {
        if (!m.selected.empty()) m.previousSelected = std::move(m.selected);
        m.selected.clear();
    }
}

}  // namespace tarvel
