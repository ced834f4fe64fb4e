// What every move and nudge ends in: the component's place shown in the
// property grid and carried into the page code under its own name, with its
// own live geometry, by the one code step.
#pragma once

#include "codegen/geometry_rewriter.h"
#include "livecode/geometry_rewriters.h"
#include "core/component_kind.h"

#include <string>
#include <vector>

class QWidget;

namespace tarvel {

// The control's own left, top, width and height as the rewriters take them.
GeometryValues geometryValuesOf(const QWidget* component);

// Rows 2 and 3 of the property grid: the component's left and top.
void showPositionInGrid(const QWidget* component);

// Rows 2 to 5: its left, top, width and height.
void showGeometryInGrid(const QWidget* component);

// The code step with the component's position rewriter.
void commitComponentPosition(ComponentKind kind, const QWidget* component);
// One code step for a group: every member's geometry written into the page
// at once, one editor write and one preview write.
void commitGroupGeometry(const std::vector<MovedMember>& members);

// Turns the information tabs to the live preview.
void showLivePreviewPage();

}  // namespace tarvel
