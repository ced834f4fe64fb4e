// Moving components with the mouse: the drag places the pressed component
// under the pointer, the drop ends it, lets the rest of its group follow and
// carries its position into the page code.
#pragma once

#include "core/component_kind.h"

#include <QPoint>

class QWidget;

namespace tarvel {

class DesignerWindow;

// A dragged component's place for the pointer in canvas pixels and the
// press point inside the component's frame.
QPoint draggedPosition(QPoint canvasPointer, QPoint pressInComponent);

// A mouse move during (or after) a drag of the kind's current component.
// A move without the left button held ends the drag as a drop would.
void onComponentMouseMoved(ComponentKind kind, QPoint canvasPointer, bool leftHeld);
// The left release: ends the drag, moves the group, commits the position.
void onComponentDropped(ComponentKind kind);

// Gives every template the move, drop, key and minor handlers of its kind.
void connectComponentMoves(DesignerWindow& designer);

}  // namespace tarvel
