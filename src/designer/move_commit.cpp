// The commit of a moved component.
#include "designer/move_commit.h"

#include "app/main_window.h"
#include "designer/make_current.h"
#include "livecode/code_step.h"
#include "livecode/geometry_rewriters.h"
#include "livecode/preview.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

namespace tarvel {

// Reads a component's live geometry and carries it to the two places that repeat it: column 1 of
// the property grid, and the page code by way of runCodeStep. Both take the widget as it stands at
// the call, so a move has to be applied to it first. The grid functions do nothing without a grid
// or component, and the commits do nothing for a null component or an empty group.
GeometryValues geometryValuesOf(const QWidget* component) {
    const QRect r = component->geometry();
    return {std::to_string(r.x()), std::to_string(r.y()), std::to_string(r.width()), std::to_string(r.height())};
}

void showPositionInGrid(const QWidget* component) {
    QTableWidget* grid = propertyWidgets().grid;
    if (!grid || !component) return;
    setCellText(*grid, 2, 1, std::to_string(component->x()));
    setCellText(*grid, 3, 1, std::to_string(component->y()));
}

void showGeometryInGrid(const QWidget* component) {
    QTableWidget* grid = propertyWidgets().grid;
    if (!grid || !component) return;
    const GeometryValues v = geometryValuesOf(component);
    setCellText(*grid, 2, 1, v.left);
    setCellText(*grid, 3, 1, v.top);
    setCellText(*grid, 4, 1, v.width);
    setCellText(*grid, 5, 1, v.height);
}

void commitComponentPosition(ComponentKind kind, const QWidget* component) {
    if (!component) return;
    const GeometryValues v = geometryValuesOf(component);
    // Name and geometry are captured by value before the step starts, so the rewriter gets the
    // same strings whichever mode it is called with.
    runCodeStep({.rewrite = [kind, name = componentCodeName(kind, component), v](CodeMode mode) {
        rewriteComponentPosition(kind, mode, name, v);
    }});
}

void commitGroupGeometry(const std::vector<MovedMember>& members) {
    if (members.empty()) return;
    // The list is captured by reference, not copied: it has to stay alive and unchanged for as
    // long as the step may call the rewriter.
    runCodeStep({.rewrite = [&members](CodeMode mode) { rewriteMemberGeometries(mode, members); }});
}

void showLivePreviewPage() {
    if (QTabWidget* tabs = livePreviewControls().informationTabs) tabs->setCurrentIndex(kPreviewInformationPage);
}

}  // namespace tarvel
