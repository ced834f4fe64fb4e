// Selecting a placed component by pressing it: it becomes its kind's current
// component, gets the grips, and the property grid, panel and events list
// show it. One handler per kind, shared by every copy of the kind's template.
#pragma once

#include "core/component_kind.h"

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <string>

class QAbstractScrollArea;
class QMouseEvent;
class QWidget;

namespace tarvel {

class DesignerWindow;
class TableCellSync;

// pos: the press point inside the component's frame.
void onComponentLeftPressed(ComponentKind kind, QWidget* component, QPoint pos);
void onComponentRightPressed(ComponentKind kind, QWidget* component);
// Ends the drag state a left press began (the move itself is the mover's).
void onComponentLeftReleased(QWidget* component);
void onRectBarComponentRightReleased();

// Receives the presses of one kind's components (and of their viewports).
class ComponentPressHandler : public QObject {
public:
    ComponentPressHandler(ComponentKind kind, DesignerWindow* designer);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* componentOf(QObject* watched) const;
    QPoint pressInFrame(const QWidget& component, const QMouseEvent& press) const;
    void attach(QAbstractScrollArea& area);
    ComponentKind kind_;
    DesignerWindow* designer_;
    TableCellSync* cellSync_ = nullptr;  // tables only
};

// Gives every template of the designer its kind's press handler.
void connectComponentSelection(DesignerWindow& designer);

}  // namespace tarvel
