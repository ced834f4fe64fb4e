// Drag and drop of components, and the event handler that feeds them, the
// key-release nudge and the minor template handlers.
#include "designer/component_move.h"

#include "core/globals.h"
#include "designer/arrow_hot_keys.h"
#include "designer/component_factory.h"
#include "designer/component_lock.h"
#include "designer/designer_window.h"
#include "designer/group_move.h"
#include "designer/move_commit.h"
#include "designer/nudges.h"
#include "designer/resize_grips.h"
#include "designer/template_handlers.h"
#include "livecode/code_step.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tarvel {
namespace {

using K = ComponentKind;

QWidget* currentOf(ComponentKind kind) { return controlWidget(globals().kind(kind).current); }

void endDrag() {
    globals().componentDragging = false;
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

bool pressedAtItsPlace(const QWidget* c) {
    const std::vector<int32_t>& p = globals().componentPressPosition;
    return p.size() >= 2 && c->x() == p[0] && c->y() == p[1];
}

bool isGroupMember(ComponentKind kind, const QWidget* c) {
    const Globals& g = globals();
    if (g.selectionOutlines[0].empty()) return false;
    const ControlRef ref = controlRefOf(c);
    for (const ControlRef& member : g.kind(kind).selected)
        if (member == ref) return true;
    return false;
}

// The kinds that take the focus and nudge themselves on a key release.
bool nudgesOnKeyRelease(ComponentKind kind) {
    return kind != K::Label && kind != K::PictureBox && kind != K::RectBar;
}

class ComponentMoveHandler : public QObject {
public:
    ComponentMoveHandler(ComponentKind kind, DesignerWindow* designer) : QObject(designer), kind_(kind), designer_(designer) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove: return mouseMoved(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) onComponentDropped(kind_);
            return false;
        case QEvent::KeyRelease: keyReleased(static_cast<QKeyEvent*>(event)); return false;
        case QEvent::KeyPress:
            return kind_ == K::EditBox && isEnter(static_cast<QKeyEvent*>(event)) &&
                   onEditBoxComponentCharInput(13);
        case QEvent::Move:
        case QEvent::Resize:
            if (watched->isWidgetType()) gripsFollow(static_cast<QWidget*>(watched));
            return false;
        default: return false;
        }
    }

private:
    static bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

    bool mouseMoved(const QMouseEvent* e) {
        if (!globals().componentDragging) return false;
        onComponentMouseMoved(kind_, designer_->toCanvas(e->globalPosition().toPoint()), e->buttons() & Qt::LeftButton);
        return true;  // no text selection in an edit box while it is dragged
    }

    void keyReleased(const QKeyEvent* e) {
        // A held key moves once, when it is let go.
        if (e->isAutoRepeat() || !nudgesOnKeyRelease(kind_)) return;
        onComponentKeyReleased(kind_, arrowVirtualKey(e->key()));
    }

    ComponentKind kind_;
    DesignerWindow* designer_;
};

}  // namespace

// The press point and the pointer are both taken through the canvas mapping,
// in the component's frame, so the component keeps its offset from the
// pointer and no kind needs a border correction.
QPoint draggedPosition(QPoint canvasPointer, QPoint pressInComponent) { return canvasPointer - pressInComponent; }

void onComponentMouseMoved(ComponentKind kind, QPoint canvasPointer, bool leftHeld) {
    Globals& g = globals();
    QWidget* c = currentOf(kind);
    if (!c || isLockedComponent(c)) return;
    g.componentGrabOffsetX = g.componentPressX - c->x();
    g.componentGrabOffsetY = g.componentPressY - c->y();
    if (!g.componentDragging) return;
    // The release went elsewhere (or the capture was taken away): the drag
    // is over, and the pointer no longer carries the component.
    if (!leftHeld || QWidget::mouseGrabber() != c) {
        onComponentDropped(kind);
        return;
    }
    c->move(draggedPosition(canvasPointer, {g.componentPressX, g.componentPressY}));
    if (g.kind(kind).selected.empty()) placeGripsAround(g.kind(kind).current);
    showPositionInGrid(c);
}

void onComponentDropped(ComponentKind kind) {
    endDrag();
    QWidget* c = currentOf(kind);
    if (!c) return;
    // The whole group goes into the code, with the dropped member.
    const std::vector<MovedMember> group = isGroupMember(kind, c) ? moveGroupSelection(c) : std::vector<MovedMember>{};
    if (pressedAtItsPlace(c)) return;
    if (group.size() > 1) commitGroupGeometry(group);
    else commitComponentPosition(kind, c);
    if (dynamicGenerationOn()) showLivePreviewPage();
}

void connectComponentMoves(DesignerWindow& designer) {
    for (const ComponentKind kind : listOrder()) {
        QWidget* t = designer.templateOf(kind);
        if (!t) continue;
        // Moves without a button reach the handler too, so a drag whose
        // release went elsewhere ends at the next move; copies inherit it.
        t->setMouseTracking(true);
        addSharedHandler(t, new ComponentMoveHandler(kind, &designer));
    }
    connectArrowHotKeyFeedback(designer);
}

}  // namespace tarvel
