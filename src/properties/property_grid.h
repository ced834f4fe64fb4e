// The property grid 高级表格1 and the widgets the property code works on:
// the grid, the panel beside it and the designer window.
#pragma once

#include <QPointer>
#include <QTableWidget>

#include <memory>

namespace tarvel {

class DesignerWindow;
class PropertyPanel;

constexpr int kPropertyGridRowHeight = 18;

struct PropertyWidgets {
    QPointer<QTableWidget> grid;
    std::unique_ptr<PropertyPanel> panel;
    QPointer<DesignerWindow> designer;
};
// Filled once by the main window (tests fill it with their own widgets).
PropertyWidgets& propertyWidgets();

// Two columns, no headers (row 0 is the header row), fixed row height, for a
// grid that nobody shaped yet.
void setUpPropertyGrid(QTableWidget& grid);
// The start of an edit raises the grid's event 1, the read-only warning.
void installReadOnlyWarning(QTableWidget& grid);
// The panel editors' fixed columns (left and width; tops stay).
void layoutPropertyPanel();
// Hooks the grid, gathers or makes the panel beside it and remembers all.
void bindPropertyWidgets(QTableWidget* grid, DesignerWindow* designer);

}  // namespace tarvel
