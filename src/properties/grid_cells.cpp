// Cell access on a QTableWidget.
#include "properties/grid_cells.h"

#include "platform/text.h"

#include <QTableWidget>

namespace tarvel {

std::string cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? toGb(item->text()) : std::string();
}

void setCellText(QTableWidget& grid, int row, int column, const std::string& gbText) {
    if (row >= grid.rowCount()) grid.setRowCount(row + 1);
    if (column >= grid.columnCount()) grid.setColumnCount(column + 1);
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // Names and the header are labels, not values: only value cells take typing.
        if (column == 0 || row == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid.setItem(row, column, item);
    }
    item->setText(fromGb(gbText));
}

void clearGrid(QTableWidget& grid) { grid.setRowCount(0); }

}  // namespace tarvel
