// Group selection by the rubber band.
#include "designer/group_selection.h"

#include "designer/component_factory.h"
#include "designer/component_lock.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QFrame>

namespace tarvel {
namespace {

void hideGrips(DesignerWindow* designer) {
    if (designer)
        for (QWidget* grip : designer->画板) grip->hide();
}

// The outline shapes are plain framed squares: a copy takes their frame,
// name, size and colours, without the whole property walk of a component's.
QWidget* copyOfOutline(const QFrame* shape) {
    if (!shape) return nullptr;
    auto* copy = new QFrame(shape->parentWidget());
    copy->setObjectName(shape->objectName());
    copy->setFrameStyle(shape->frameStyle());
    copy->resize(shape->size());
    if (shape->testAttribute(Qt::WA_SetPalette)) copy->setPalette(shape->palette());
    if (!shape->styleSheet().isEmpty()) copy->setStyleSheet(shape->styleSheet());
    return copy;
}

// A copy of outline template N at its place, shown and recorded.
void addOutline(DesignerWindow* designer, int n, QPoint place) {
    Globals& g = globals();
    QWidget* copy = copyOfOutline(designer->外形框[n]);
    if (!copy) return;
    const ControlRef ref = registerControl(copy, kDesignerWindowNumber);
    g.outlineShapeCopies[n] = ref;
    copy->move(place);
    copy->show();
    // A new copy is its parent's last child and so on top already; raise()
    // would look for it among all the canvas's children.
    if (const QWidget* canvas = copy->parentWidget(); canvas && canvas->children().constLast() != copy) copy->raise();
    g.selectionOutlines[n].push_back(ref);
}

void select(DesignerWindow* designer, ComponentKind kind, ControlRef ref, QWidget* w) {
    KindModel& m = globals().kind(kind);
    m.selected.push_back(ref);
    const QRect r = w->geometry();
    if (designer) {
        const std::array<QPoint, 8> places = outlinePlaces(r);
        for (int n = 0; n < 8; ++n) addOutline(designer, n, places[n]);
    }
    globals().selectedComponentBoxes.push_back({selectionBoxName(kind, w), r.x(), r.y(), r.width(), r.height()});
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
    DesignerWindow* designer = DesignerWindow::instance();
    const RubberBandRect band = globals().rubberBandBounds;
    const std::vector<ControlRef> controls = m.controls;
    for (const ControlRef ref : controls) {
        QWidget* w = controlWidget(ref);
        if (!w || isLockedComponent(w)) continue;
        if (insideRubberBand(band, w->geometry())) select(designer, kind, ref, w);
        hideGrips(designer);
    }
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
    for (int n = 0; n < 8; ++n) {
        // Each shape that still lives goes, even when the last one made was
        // destroyed elsewhere; no shape is left on the canvas untracked.
        for (const ControlRef ref : g.selectionOutlines[n]) delete controlWidget(ref);
        delete controlWidget(g.outlineShapeCopies[n]);  // the reference stays, dead
        g.selectionOutlines[n].clear();
    }
    g.selectedComponentBoxes.clear();
    // A group without its outlines would move unseen; it stays the previous
    // group, which a copied group is pasted from.
    for (KindModel& m : g.kinds) {
        if (!m.selected.empty()) m.previousSelected = std::move(m.selected);
        m.selected.clear();
    }
}

}  // namespace tarvel
