// The read-only warning of the property grid (its event 1): a beep when the
// user works in a row the grid shows but does not apply.
#pragma once

class QTableWidget;

namespace tarvel {

// Whether the row is one the grid's object warns about.
bool isWarnedRow(const QTableWidget& grid, int row);
// Beeps once when the cursor row of the bound grid is a warned row.
void onPropertyGridEvent1();

}  // namespace tarvel
