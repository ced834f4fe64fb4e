// Creation of a component of the armed kind at the release on the drawing
// overlay: copy, place, name, load, record, and the page code.
#pragma once

#include "core/component_kind.h"

#include <QPoint>

#include <optional>

namespace tarvel {

// The drawn rectangle from the press to the release point; none for a click
// or a drag along one axis (the template's place and size stay).
std::optional<CanvasRect> drawnGeometry(QPoint start, QPoint end);

// The first kind, in box order, whose entry looks pressed or whose word is
// the kind chosen in the component list.
std::optional<ComponentKind> kindToCreate();

// Creates one component of the kind drawn from start to end (canvas points).
void createComponent(ComponentKind kind, QPoint start, QPoint end);

}  // namespace tarvel
