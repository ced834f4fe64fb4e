// How far the designer goes with a number a user types or a file holds: the
// place and size of a component or the page, a table's row height, column
// width, row count and column count.
#pragma once

namespace tarvel {

// A number no canvas or grid could take (two billion rows, a canvas wider
// than any screen) must not be asked of one: places and sizes stay within
// this many pixels either way, a table within this many rows and columns.
constexpr int kLoadedGeometryLimit = 32767;
constexpr int kLoadedTableLimit = 1000;

// Which of the limited numbers: a left or top; a width, height, row height or
// column width; a table's row or column count.
enum class DesignNumber { Place, Size, TableCount };

// The value if the designer takes it, else the nearest one it takes.
int clampedDesignNumber(DesignNumber number, int value);

}  // namespace tarvel
