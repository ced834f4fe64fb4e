// Text cells of the property grid addressed by row and column, in GB2312.
#pragma once

#include <string>

class QTableWidget;

namespace tarvel {

// Empty when the cell does not exist or holds no item.
std::string cellText(const QTableWidget& grid, int row, int column);
// Grows the grid when the row lies beyond its last one.
void setCellText(QTableWidget& grid, int row, int column, const std::string& gbText);
// Removes every row; the two columns stay.
void clearGrid(QTableWidget& grid);

}  // namespace tarvel
