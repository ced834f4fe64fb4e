// Record updaters.
#include "properties/record_updaters.h"

#include "core/component_record.h"
#include "designer/live_component.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/beep.h"
#include "properties/current_component.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_layout.h"
#include "properties/property_panel.h"

#include <QSignalBlocker>
#include <QTableWidget>

namespace tarvel {
namespace {

constexpr int kCaptionRow = 6;

bool editable(FieldSource source) {
    switch (source) {
    case FieldSource::NameCell:
    case FieldSource::Caption:
    case FieldSource::Row:
    case FieldSource::RowOrXXX:
    case FieldSource::Combo:
    case FieldSource::ColourRow: return true;
    default: return false;
    }
}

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

std::string fieldValue(ComponentKind kind, const RecordField& f, const ComponentState& view, QTableWidget& grid,
                       const PropertyPanel& panel) {
    switch (f.source) {
    case FieldSource::Name: return numberedName(kind, view);
    case FieldSource::Handle: return std::to_string(view.handle);
    case FieldSource::Left: return std::to_string(view.left);
    case FieldSource::Top: return std::to_string(view.top);
    case FieldSource::Width: return std::to_string(view.width);
    case FieldSource::Height: return std::to_string(view.height);
    case FieldSource::Visible: return truthText(view.visible);
    case FieldSource::LiveRowCount: return std::to_string(view.rowCount);
    case FieldSource::LiveColCount: return std::to_string(view.colCount);
    case FieldSource::RowOrXXX:
        if (cellText(grid, f.row, 1).empty()) {
            const QSignalBlocker blocker(&grid);
            setCellText(grid, f.row, 1, "XXX");
        }
        return cellText(grid, f.row, 1);
    case FieldSource::ColourRow: return cellText(grid, f.row, 1) + std::to_string(panel.colour(f.editor));
    default: return shownValue(f, view, grid, panel);
    }
}

// What the loader shows for a field when no record tells otherwise.
std::string loaderValue(ComponentKind kind, const KindLayout& layout, const RecordField& f, const ComponentState& view) {
    switch (f.source) {
    case FieldSource::NameCell: return kindWord(kind);
    case FieldSource::Caption: return numberedName(kind, view);
    case FieldSource::Combo:
        for (const EditorStart& s : layout.editors)
            if (s.editor == f.editor) return gb(s.textUtf8);
        return {};
    default: {
        const size_t index = size_t(f.row - 6);
        return index < layout.rows.size() ? gb(layout.rows[index].fixedUtf8) : std::string();
    }
    }
}

// The value the old record holds for field i; colour fields lose their number.
std::string previousValue(ComponentKind kind, size_t i, const ComponentState& view,
                          const std::vector<std::string>& old) {
    const KindLayout& layout = kindLayout(kind);
    const RecordField& f = layout.record[i];
    const size_t count = layout.record.size();
    std::string value;
    bool found = false;
    if (old.size() == count || (layout.recordEndsWithBar && old.size() == count + 1)) {
        value = old[i];
        found = true;
    } else if (f.source == FieldSource::Caption && old.size() >= 2) {
        value = old[old.size() - 2];  // a new record without the name cell: caption before visibility
        found = true;
    }
    if (found && f.source == FieldSource::ColourRow && value.size() > 7 && value[0] == '#') value.resize(7);
    if (!found || value.find('|') != std::string::npos) value = loaderValue(kind, layout, f, view);
    return value;
}

void restore(const RecordField& f, const std::string& value, ComponentState& view,
             ControlRef control, QTableWidget& grid, PropertyPanel& panel) {
    const QSignalBlocker blocker(&grid);
    switch (f.source) {
    case FieldSource::NameCell: setCellText(grid, 1, 1, value); break;
    case FieldSource::Caption:
        view.caption = value;
        setCellText(grid, kCaptionRow, 1, value);
        if (QWidget* w = controlWidget(control)) setControlText(w, value);
        break;
    case FieldSource::Combo: panel.setText(f.editor, value); break;
    default: setCellText(grid, f.row, 1, value); break;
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
    ComponentRecord record;
    for (size_t i = 0; i < layout.record.size(); ++i) {
        if (i > 0) record += '|';
        record += fieldValue(kind, layout.record[i], view, grid, panel);
    }
    if (layout.recordEndsWithBar) record += '|';
    return record;
}

bool refuseSeparators(ComponentKind kind, ComponentState& view, ControlRef control, QTableWidget& grid,
                      PropertyPanel& panel, const std::vector<ComponentRecord>& records) {
    const KindLayout& layout = kindLayout(kind);
    const ComponentRecord* old = findRecord(records, numberedName(kind, view));
    const std::vector<std::string> oldFields = old ? recordFields(*old) : std::vector<std::string>();
    bool refused = false;
    for (size_t i = 0; i < layout.record.size(); ++i) {
        const RecordField& f = layout.record[i];
        if (!editable(f.source) || shownValue(f, view, grid, panel).find('|') == std::string::npos) continue;
        restore(f, previousValue(kind, i, view, oldFields), view, control, grid, panel);
        refused = true;
    }
    if (refused) warningBeep();
    return !refused;
}

bool updateComponentRecord(ComponentKind kind, ComponentState view, ControlRef control, QTableWidget& grid,
                           PropertyPanel& panel, std::vector<ComponentRecord>& records) {
    const bool accepted = refuseSeparators(kind, view, control, grid, panel, records);
    putRecordFirst(records, numberedName(kind, view), buildComponentRecord(kind, view, grid, panel));
    return accepted;
}

bool updateComponentRecord(ComponentKind kind) {
    PropertyWidgets& w = propertyWidgets();
    KindModel& model = globals().kind(kind);
    const auto view = currentComponentState(kind);
    if (!w.grid || !w.panel || !view) return true;
    return updateComponentRecord(kind, *view, model.current, *w.grid, *w.panel, model.records);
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
