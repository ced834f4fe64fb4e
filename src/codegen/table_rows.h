// A table's row lines in the page text, rebuilt from its cells after a cell
// edit on the canvas.
#pragma once

#include "core/code_mode.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Every row of cells[row][column], each cell wrapped in the mode's cell
// markers and each row ended by CRLF; a cell's &, < and > go in as entities.
std::string tableRowsText(const std::vector<std::vector<std::string>>& cells, CodeMode mode);

// The page with the lines strictly between the named table's opening and
// closing table lines replaced by the rows; the table is the one inside the
// element of that whole name, whose style rule the page holds; a table
// with no line between its two lines gets the rows between them. A page
// without such a table comes back as its lines each followed by CRLF.
std::string pageWithTableRows(std::string_view page, CodeMode mode, std::string_view name, std::string_view rows);

}  // namespace tarvel
