// Left and right presses on placed components: current component, grips,
// properties restored from the record, events list, drag start, menu.
#include "designer/selection.h"

#include "app/main_window.h"
#include "app/toolbar1.h"
#include "core/component_record.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/canvas_text_sync.h"
#include "designer/component_commands.h"
#include "designer/component_delete.h"
#include "designer/component_factory.h"
#include "designer/component_paste.h"
#include "designer/designer_window.h"
#include "designer/group_alignment.h"
#include "designer/host_controls.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "designer/resize_grips.h"
#include "designer/table_cell_sync.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QChildEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

namespace tarvel {

namespace {

using K = ComponentKind;

}  // namespace

// Starts a drag: the press point inside the component and the component's own position are both
// recorded, for the move to be measured from. The state lasts until onComponentLeftReleased.
void onComponentLeftPressed(ComponentKind kind, QWidget* component, QPoint pos) {
    Globals& g = globals();
    g.componentDragging = true;
    g.componentPressX = pos.x();
    g.componentPressY = pos.y();
    // With the mouse grabbed, moves and the release reach the component even when the pointer has
    // left it.
    component->grabMouse();
    // While a group of this kind is selected, the press leaves the grips where they are.
    if (g.kind(kind).selected.empty()) placeGripsAround(controlRefOf(component));
    if (kind == K::EditBox) makeEditBoxMultiLine(component);
    makeComponentCurrent(kind, controlRefOf(component));
    g.componentPressPosition = {component->x(), component->y()};
    if (DesignerWindow* d = DesignerWindow::instance())
        setHostPage(hostControl(d, "功能高级选择夹"), kPropertyFunctionPage);
}

void onComponentRightPressed(ComponentKind kind, QWidget* component) {
    DesignerWindow* d = DesignerWindow::instance();
    if (d) d->unsetCursor();
    if (kind == K::Button) globals().componentDragging = false;
    if (kind != K::RectBar) placeGripsAround(controlRefOf(component));
    makeComponentCurrent(kind, controlRefOf(component));
    // popup returns at once, so the press handler does not wait for a choice from the menu.
    if (d && d->组件操作) d->组件操作->popup(QCursor::pos());
}

void onComponentLeftReleased(QWidget* component) {
    globals().componentDragging = false;
    // Only the component's own grab is released; one held by another widget stays.
    if (QWidget::mouseGrabber() == component) component->releaseMouse();
}

// Unlike the left release, this lets go of the mouse whichever widget holds it. Clearing
// canvasPressPending also keeps the release on the canvas overlay from creating a component.
void onRectBarComponentRightReleased() {
    globals().componentDragging = false;
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    globals().canvasPressPending = false;
}

// The designer is the handler's QObject parent and so deletes it. Only the Table handler gets a
// cell sync; for the other kinds cellSync_ stays null and has to be tested before use.
ComponentPressHandler::ComponentPressHandler(ComponentKind kind, DesignerWindow* designer)
    : QObject(designer), kind_(kind), designer_(designer),
      cellSync_(kind == K::Table ? new TableCellSync(this) : nullptr) {}

// A scroll area's presses arrive at its viewport; a table's cell editors
// report to the cell sync.
void ComponentPressHandler::attach(QAbstractScrollArea& area) {
    // attach runs at each Polish and Show of an area, so the viewport may carry this filter
    // already; removing it first leaves a single registration.
    area.viewport()->removeEventFilter(this);
    area.viewport()->installEventFilter(this);
    if (auto* table = qobject_cast<QTableWidget*>(&area); table && cellSync_) cellSync_->attachTo(*table);
}

// Through the same canvas mapping as the drag's pointer, so a drag that has
// not moved places the component where it was.
QPoint ComponentPressHandler::pressInFrame(const QWidget& component, const QMouseEvent& press) const {
    // A pointer at canvas (130, 95) on a component at (100, 80) gives (30, 15).
    return designer_->toCanvas(press.globalPosition().toPoint()) - component.pos();
}

// A scroll area's presses arrive at its viewport; a Table component's, once
// its table is made, at that table's.
QWidget* ComponentPressHandler::componentOf(QObject* watched) const {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return nullptr;
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area) area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    // A widget counts as part of an area only if it is the area itself or its viewport; any other
    // child stands for itself.
    if (!area || (area != w && area->viewport() != w)) return w;
    // The table inside a CanvasTable is not the placed component, so its presses are credited to
    // the CanvasTable around it.
    if (CanvasTable* canvasTable = canvasTableOf(area->parentWidget())) return canvasTable;
    return area;
}

// Returning true keeps an event from the widget, false lets it through. Polish, show and focus
// events are used and passed on, while handled presses are consumed, so a component in the
// designer does not react to them itself.
bool ComponentPressHandler::eventFilter(QObject* watched, QEvent* event) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(watched);
        area && (event->type() == QEvent::Polish || event->type() == QEvent::Show)) {
        attach(*area);
        return false;
    }
    // A CanvasTable may get its table later than this filter; the child's polishing is the moment
    // to attach to it.
    if (event->type() == QEvent::ChildPolished && canvasTableOf(qobject_cast<QWidget*>(watched))) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(static_cast<QChildEvent*>(event)->child())) attach(*area);
        return false;
    }
    const auto type = event->type();
    // The component menu is the only one a component shows.
    if (type == QEvent::ContextMenu) return true;
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && takesTypedText(kind_)) {
        QWidget* component = componentOf(watched);
        // Widgets that are not live components keep their normal handling.
        if (!component || !isLive(controlRefOf(component))) return false;
        if (type == QEvent::FocusIn) onCanvasTextFocusEntered(*component);
        else onCanvasTextFocusLeft(kind_, *component);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    QWidget* component = componentOf(watched);
    if (!component || !isLive(controlRefOf(component))) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A double-click on a canvas table's cell opens its editor, in the
    // table made for it now if not before.
    if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
        if (CanvasTable* canvasTable = canvasTableOf(component)) {
            const auto* from = static_cast<QWidget*>(watched);
            const QPoint pos = mouse->position().toPoint();
            // The event may come from the canvas table or from a widget within it, so the point is
            // first brought into the canvas table's coordinates and then into the viewport's,
            // which indexAt expects.
            const QPoint at = from == canvasTable ? pos : from->mapTo(canvasTable, pos);
            QTableWidget& table = canvasTable->table();
            const QModelIndex cell = table.indexAt(table.viewport()->mapFrom(canvasTable, at));
            if (cell.isValid()) {
                table.edit(cell);
                // Stops here, since going on would treat the double-click as a press, grab the
                // mouse and start a drag. A double-click outside the cells does go on.
                return true;
            }
        }
    if (type == QEvent::MouseButtonRelease) {
        if (mouse->button() == Qt::LeftButton) onComponentLeftReleased(component);
        else if (mouse->button() == Qt::RightButton && kind_ == K::RectBar) onRectBarComponentRightReleased();
        return false;
    }
    // Qt sends a double-click in place of the second press, so it is handled as a press too.
    if (mouse->button() == Qt::LeftButton) onComponentLeftPressed(kind_, component, pressInFrame(*component, *mouse));
    else if (mouse->button() == Qt::RightButton) onComponentRightPressed(kind_, component);
    else return false;
    return true;
}

void connectComponentSelection(DesignerWindow& designer) {
    for (ComponentKind kind : listOrder()) {
        QWidget* tmpl = designer.templateOf(kind);
        if (tmpl) addSharedHandler(tmpl, new ComponentPressHandler(kind, &designer));
    }
    // The functions are matched by position, so their order has to follow that of the alignment
    // member.
    toolbar1Operations().alignment = {alignSelectionLeft,     alignSelectionRight,    alignSelectionTop,
                                      alignSelectionBottom,   makeSelectionSameWidth, makeSelectionSameHeight,
                                      makeSelectionSameSize};
    if (!designer.组件操作) return;
    const std::pair<const char*, void (*)()> commands[] = {{"复制组件", onCopyComponentMenuSelected},
                                                           {"粘贴组件", onPasteComponentMenuSelected},
                                                           {"删除组件", onDeleteComponentMenuSelected},
                                                           {"锁住组件", onLockComponentMenuSelected},
                                                           {"解锁组件", onUnlockComponentMenuSelected},
                                                           {"粘贴外部文本", onPasteExternalTextMenuSelected}};
    // Actions are matched by object name, not by the text they show; an action whose name is not
    // in the list stays unconnected.
    for (QAction* action : designer.组件操作->actions())
        for (const auto& [text, handler] : commands)
            if (action->objectName() == QString::fromUtf8(text))
                QObject::connect(action, &QAction::triggered, &designer, handler);
}

}  // namespace tarvel
