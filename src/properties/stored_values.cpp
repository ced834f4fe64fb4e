// Stored record values back into the grid and the panel.
#include "properties/stored_values.h"

#include "core/component_record.h"
#include "core/component_state.h"
#include "core/globals.h"
#include "properties/current_component.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_layout.h"
#include "properties/property_panel.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include <cstdlib>

namespace tarvel {
namespace {

// "#RRGGBB" followed by the colour's decimal value; a bare colour text keeps
// the picker's colour from the text itself.
void showColour(QTableWidget& grid, PropertyPanel& panel, const RecordField& f, const std::string& value) {
    const bool hex = value.size() >= 7 && value[0] == '#';
    setCellText(grid, f.row, 1, hex ? value.substr(0, 7) : value);
    if (!hex) return;
    const std::string number = value.substr(7);
    const uint32_t colour = number.empty() ? uint32_t(std::strtoul(value.substr(1, 6).c_str(), nullptr, 16))
                                           : uint32_t(std::strtoul(number.c_str(), nullptr, 10));
    // The text is red first; the picker holds 0x00BBGGRR.
    panel.setColour(f.editor, number.empty() ? ((colour & 0xFF) << 16 | (colour & 0xFF00) | colour >> 16) : colour);
}

}  // namespace

void showStoredValues(QTableWidget& grid, PropertyPanel& panel, ComponentKind kind, std::string_view record) {
    const KindLayout& layout = kindLayout(kind);
    const std::vector<std::string> fields = recordFields(record);
    const size_t count = layout.record.size();
    if (fields.size() != count && !(layout.recordEndsWithBar && fields.size() == count + 1)) return;
    const QSignalBlocker blocker(&grid);
    for (size_t i = 0; i < count; ++i) {
        const RecordField& f = layout.record[i];
        switch (f.source) {
        case FieldSource::NameCell: setCellText(grid, 1, 1, fields[i]); break;
        case FieldSource::Row:
        case FieldSource::RowOrXXX: setCellText(grid, f.row, 1, fields[i]); break;
        case FieldSource::Combo: panel.setText(f.editor, fields[i]); break;
        case FieldSource::ColourRow: showColour(grid, panel, f, fields[i]); break;
        case FieldSource::Visible:
            if (const int row = visibleRow(layout)) setCellText(grid, row, 1, fields[i]);
            break;
        default: break;
        }
    }
}

void showStoredValues(ComponentKind kind) {
    PropertyWidgets& w = propertyWidgets();
    const auto state = currentComponentState(kind);
    if (!w.grid || !w.panel || !state) return;
    if (const std::string* record = findRecord(globals().kind(kind).records, numberedName(kind, *state)))
        showStoredValues(*w.grid, *w.panel, kind, *record);
}

}  // namespace tarvel
