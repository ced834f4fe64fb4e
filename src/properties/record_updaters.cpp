// Record updaters.
#include "properties/record_updaters.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "designer/live_component.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/colour_text.h"
#include "properties/current_component.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_layout.h"
#include "properties/property_panel.h"

#include <QSignalBlocker>
#include <QTableWidget>

namespace tarvel {
namespace {

// The value as the grid or panel shows it (a colour field without its number).
std::string shownValue(const RecordField& f, const ComponentState& view, const QTableWidget& grid,
                       const PropertyPanel& panel) {
    switch (f.source) {
    case FieldSource::NameCell: return cellText(grid, 1, 1);
    case FieldSource::Caption: return view.caption;
    case FieldSource::Row:
    case FieldSource::RowOrXXX:
    case FieldSource::ColourRow: return cellText(grid, f.row, 1);
    case FieldSource::Combo: return panel.text(f.editor);
    default: return {};
    }
}

// The canvas shows every component; a 可视 value the component's record
// already holds (from a project) stays, since the grid cannot change it.
std::string storedVisibility(ComponentKind kind, const ComponentState& view) {
    const KindLayout& layout = kindLayout(kind);
    const std::string* old = findRecord(globals().kind(kind).records, numberedName(kind, view));
    if (old) {
        const std::vector<std::string> fields = recordFields(*old);
        for (size_t i = 0; i < layout.record.size() && i < fields.size(); ++i)
            if (layout.record[i].source == FieldSource::Visible && fields[i] == truthText(false)) return fields[i];
    }
    return truthText(view.visible);
}

std::string fieldValue(ComponentKind kind, const RecordField& f, const ComponentState& view, QTableWidget& grid,
                       const PropertyPanel& panel) {
    switch (f.source) {
    case FieldSource::Name: return numberedName(kind, view);
    case FieldSource::Handle: return std::to_string(view.handle);
    case FieldSource::Left: return std::to_string(view.left);
    case FieldSource::Top: return std::to_string(view.top);
    case FieldSource::Width: return std::to_string(view.width);
    case FieldSource::Height: return std::to_string(view.height);
    case FieldSource::Visible: return storedVisibility(kind, view);
    case FieldSource::LiveRowCount: return std::to_string(view.rowCount);
    case FieldSource::LiveColCount: return std::to_string(view.colCount);
    case FieldSource::RowOrXXX:
        if (cellText(grid, f.row, 1).empty()) {
            const QSignalBlocker blocker(&grid);
            setCellText(grid, f.row, 1, "XXX");
        }
        return cellText(grid, f.row, 1);
    case FieldSource::ColourRow: {
        // A colour typed as a name or in short form keeps its text alone: the
        // readers take "#RRGGBB" and the number after it by position.
        const std::string text = cellText(grid, f.row, 1);
        return isHtmlHexColour(text) ? text + std::to_string(panel.colour(f.editor)) : text;
    }
    default: return shownValue(f, view, grid, panel);
    }
}

}  // namespace

void putRecordFirst(std::vector<ComponentRecord>& records, const std::string& name, ComponentRecord record) {
    if (const int index = findRecordIndex(records, name); index >= 0) records.erase(records.begin() + index);
    records.insert(records.begin(), std::move(record));
}

ComponentRecord buildComponentRecord(ComponentKind kind, const ComponentState& view, QTableWidget& grid,
                                     const PropertyPanel& panel) {
    const KindLayout& layout = kindLayout(kind);
    std::vector<std::string> fields;
    for (const RecordField& f : layout.record) fields.push_back(fieldValue(kind, f, view, grid, panel));
    if (layout.recordEndsWithBar) fields.emplace_back();
    return joinRecordFields(fields);
}

void updateComponentRecord(ComponentKind kind, const ComponentState& view, QTableWidget& grid,
                           const PropertyPanel& panel, std::vector<ComponentRecord>& records) {
    putRecordFirst(records, numberedName(kind, view), buildComponentRecord(kind, view, grid, panel));
}

void updateComponentRecord(ComponentKind kind) {
    PropertyWidgets& w = propertyWidgets();
    const auto view = currentComponentState(kind);
    if (!w.grid || !w.panel || !view) return;
    updateComponentRecord(kind, *view, *w.grid, *w.panel, globals().kind(kind).records);
}

void updateLabelRecord() { updateComponentRecord(ComponentKind::Label); }
void updateButtonRecord() { updateComponentRecord(ComponentKind::Button); }
void updateEditBoxRecord() { updateComponentRecord(ComponentKind::EditBox); }
void updatePictureBoxRecord() { updateComponentRecord(ComponentKind::PictureBox); }
void updateRadioButtonRecord() { updateComponentRecord(ComponentKind::RadioButton); }
void updateCheckBoxRecord() { updateComponentRecord(ComponentKind::CheckBox); }
void updateComboBoxRecord() { updateComponentRecord(ComponentKind::ComboBox); }
void updatePlayerRecord() { updateComponentRecord(ComponentKind::Player); }
void updateTextBlockRecord() { updateComponentRecord(ComponentKind::TextBlock); }
void updateTableRecord() { updateComponentRecord(ComponentKind::Table); }
void updateRectBarRecord() { updateComponentRecord(ComponentKind::RectBar); }

}  // namespace tarvel
