// Table cells into the page code.
#include "designer/table_cell_sync.h"

#include "codegen/table_rows.h"
#include "core/component_state.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "livecode/code_step.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "platform/controls.h"

#include <QAbstractItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace tarvel {

namespace {

// Membership goes by control reference in the Table kind's list, so a canvas table that was never
// registered there is refused and its edits leave the page code alone.
bool isTableComponent(const CanvasTable& table) {
    const std::vector<ControlRef>& tables = globals().kind(ComponentKind::Table).controls;
    return std::find(tables.begin(), tables.end(), controlRefOf(&table)) != tables.end();
}

}  // namespace

void rewriteTableRows(const CanvasTable& table, CodeMode mode) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    // The cells are read back from the widget, so they must already hold the new text when this
    // runs.
    const ComponentState state = readComponentState(ComponentKind::Table, &table);
    const std::string rows = tableRowsText(state.cells, mode);
    writePageKeepingView(*editor, pageWithTableRows(editor->gbText(), mode,
                                                    componentCodeName(ComponentKind::Table, &table), rows));
}

void onTableComponentCellEdited(CanvasTable& table) {
    if (!isTableComponent(table)) return;
    // The step holds the table by reference, so the table must outlive it.
    runCodeStep({.rewrite = [&table](CodeMode mode) { rewriteTableRows(table, mode); },
                 .regenerateEmptyEditor = true,
                 .alwaysRegenerate = false});
}

void TableCellSync::attachTo(QTableWidget& table) {
    // Only a user's edit commits through the delegate; filling cells from code does not.
    connect(table.itemDelegate(), &QAbstractItemDelegate::commitData, this, &TableCellSync::onCommitted,
            Qt::UniqueConnection);
}

// Qt calls slots in the order they were connected, and the view connected its own commit when it
// took the delegate, so the cell holds the typed text by now. The climb starts at the cell editor
// and ends at the first ancestor that yields a canvas table.
void TableCellSync::onCommitted(QWidget* editor) {
    for (QWidget* w = editor; w; w = w->parentWidget())
        if (CanvasTable* table = canvasTableOf(w)) {
            onTableComponentCellEdited(*table);
            return;
        }
}

}  // namespace tarvel
