// Read-only warning.
#include "properties/read_only_warning.h"

#include "platform/text.h"
#include "properties/beep.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_layout.h"

#include <QTableWidget>

#include <algorithm>

namespace tarvel {

bool isWarnedRow(const QTableWidget& grid, int row) {
    auto warned = [row](const std::vector<int>& rows) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    if (cellText(grid, 10, 1) == gb("窗口")) return warned(pageWarnedRows());
    const auto kind = kindOfNameCell(cellText(grid, 1, 1));
    return kind && warned(kindLayout(*kind).warnedRows);
}

void onPropertyGridEvent1() {
    const QTableWidget* grid = propertyWidgets().grid;
    if (grid && isWarnedRow(*grid, grid->currentRow())) warningBeep();
}

}  // namespace tarvel
