// The eleven hidden templates on the canvas from which components are copied.
#pragma once

#include "core/component_kind.h"

class QWidget;

namespace tarvel {

// Makes the kind's template as a child of the canvas, named and placed as
// the kind table says. It starts visible; the designer's creation handler hides it.
QWidget* makeComponentTemplate(ComponentKind kind, QWidget* canvas);

}  // namespace tarvel
