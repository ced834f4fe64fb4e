// A value typed into the property grid: applied to the page canvas or to the
// current component, kept in its record and, while dynamic code generation
// is on, carried into the page code and the live preview.
#pragma once

#include "core/component_kind.h"

#include <optional>
#include <string>
#include <string_view>

class QTableWidget;

namespace tarvel {

class DesignerWindow;

// The grid's cell-edited event (a value the user typed and committed); the
// edited row is the cursor row unless given.
void onPropertyGridCellEdited();
void onPropertyGridCellEdited(int editedRow);

// The page rows applied to the designer and the page background state. A
// number row out of what the designer takes shows the number it took.
void applyPageEdit(QTableWidget& grid, DesignerWindow& designer);
// One component branch: live control, record, code and preview. A number
// row out of what the designer takes shows the number it took.
void applyComponentEdit(ComponentKind kind, QTableWidget& grid, int editedRow);

// The platform's text-to-number conversion, truncated toward zero: the
// leading number of the text, 0 without one.
int truncatedNumber(const std::string& text);
// A number typed into a number row: blanks, a sign, digits and a fraction,
// truncated toward zero; nothing for any other text or past the int range.
std::optional<int> gridInteger(std::string_view text);
// The edited number row (shown: what the live object shows, nothing for a
// row that holds no number) takes the typed integer; a text that is no
// number beeps and puts the shown value back. False when refused.
bool takeNumberRow(QTableWidget& grid, int row, std::optional<int> shown);

}  // namespace tarvel
