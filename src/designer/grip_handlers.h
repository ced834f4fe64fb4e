// The grips' mouse handling: the press starts a resize and records the
// anchors, each move while held resizes the current component live and shows
// its geometry in the property grid, the release commits it to the page code.
#pragma once

#include "designer/resize_grips.h"

#include <QObject>

namespace tarvel {

// Gives the designer's eight grips their look, pointers and handlers.
void installResizeGrips(DesignerWindow& designer);

// The handlers over one grip row; positions are canvas coordinates.
void onGripLeftPressed(const Grip& grip, QPoint pressInGrip);
void onGripMouseMoved(const Grip& grip, QPoint canvasMouse);
void onGripLeftReleased(const Grip& grip);

// The release's commit: with dynamic generation on, the whole page when the
// HTML editor is empty, else the current component's geometry lines from
// its own live geometry, then the preview.
void commitGripResize();

}  // namespace tarvel
