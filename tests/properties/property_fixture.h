// A main-window stand-in for the property tests: the grid, the panel beside
// it and a designer window, bound as the program binds its own; and live
// components made the way the designer makes them.
#pragma once

#include "core/component_kind.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_panel.h"

#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvel::test {

class PropertyFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTableWidget& grid() { return *propertyWidgets().grid; }
    PropertyPanel& panel() { return *propertyWidgets().panel; }
    DesignerWindow& designer() { return *propertyWidgets().designer; }

    // Column 1 of the grid, in UTF-8, one entry per row.
    std::vector<std::string> values() const;
    std::vector<std::string> names() const;
    std::string value(int row) const { return gbToUtf8(cellText(*propertyWidgets().grid, row, 1)); }
    // The panel editors shown, by object name, in table order.
    std::vector<std::string> shownEditors() const;

    // A live component of the kind on the canvas, made current for its kind.
    QWidget* makeComponent(ComponentKind kind, int number, int handle, QRect geometry,
                           const char* captionUtf8 = nullptr);

    std::unique_ptr<QWidget> window_;
};

}  // namespace tarvel::test
