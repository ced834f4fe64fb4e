// Puts a component's stored record values back over the loader's defaults,
// as a press on an existing component needs before the user edits: the
// inverse of the record updaters, read from the same per-kind layout.
#pragma once

#include "core/component_kind.h"

#include <string_view>

class QTableWidget;

namespace tarvel {

class PropertyPanel;

// Writes the record's grid rows, combo-box texts and colours; fields the
// live control gives (geometry, caption, visibility, the table's shape) are
// left as the loader showed them. A record of another length (a radio
// button's from its creation) is left out: it holds nothing the live control
// does not show already.
void showStoredValues(QTableWidget& grid, PropertyPanel& panel, ComponentKind kind, std::string_view record);
// The kind's current component's record, found by its whole name, on the
// bound grid and panel; nothing when it has none.
void showStoredValues(ComponentKind kind);

}  // namespace tarvel
