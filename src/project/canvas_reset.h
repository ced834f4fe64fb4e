// Emptying the designer's page of its live components before another page
// takes its place.
#pragma once

#include "core/component_kind.h"

namespace tarvel {

// Hides the eight grips, destroys every live component of the eleven kinds
// and empties their control lists, titles the page "无标题" and clears the
// group-selection outlines. Records, counters, item lists, the event
// registry, the canvas itself and the editors stay as they are.
void clearDesignCanvas();

// Destroys the kind's live controls and empties its control list
// (destroyAllLabels, destroyAllButtons ... in one). Their references read as
// dead and the widgets are hidden at once; the widgets themselves are
// destroyed over the next turns of the event loop.
void destroyAllComponents(ComponentKind kind);

// True while any of the eleven control lists holds an element.
bool canvasHasComponents();

}  // namespace tarvel
