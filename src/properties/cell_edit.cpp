// The property grid's cell edits: the page branch and the one component
// branch shared by every kind.
#include "properties/cell_edit.h"

#include "app/main_window.h"
#include "core/design_limits.h"
#include "core/globals.h"
#include "core/page_design.h"
#include "designer/canvas_table.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/table_cell_sync.h"
#include "livecode/code_step.h"
#include "livecode/preview.h"
#include "livecode/property_rewriters.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/beep.h"
#include "properties/grid_cells.h"
#include "properties/grid_property_keys.h"
#include "properties/panel_edit.h"
#include "properties/property_grid.h"
#include "properties/property_layout.h"
#include "properties/property_panel.h"
#include "properties/record_updaters.h"
#include "properties/swatch_picker.h"

#include <QColor>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <climits>

namespace tarvel {
namespace {

// What a number row limits: rows 2 to 5 the place and size of a component or
// the page, rows 6 to 9 a table's row height, column width and counts.
DesignNumber rowRange(int row) {
    switch (row) {
    case 2:
    case 3: return DesignNumber::Place;
    case 8:
    case 9: return DesignNumber::TableCount;
    default: return DesignNumber::Size;
    }
}

// A number row's value as the designer takes it. A number out of range is
// written back as the one taken, so the grid, the record and the code all
// say what the control got; a number in range keeps its text as typed.
int number(QTableWidget& grid, int row) {
    const int typed = truncatedNumber(cellText(grid, row, 1));
    const int taken = clampedDesignNumber(rowRange(row), typed);
    if (taken != typed) setCellText(grid, row, 1, std::to_string(taken));
    return taken;
}

bool hasCaption(ComponentKind kind) {
    return kind == ComponentKind::Label || kind == ComponentKind::Button || kind == ComponentKind::RadioButton ||
           kind == ComponentKind::CheckBox;
}

void applyTableShape(CanvasTable& table, QTableWidget& grid) {
    const int rowHeight = number(grid, 6);
    const int colWidth = number(grid, 7);
    table.setDefaultRowHeight(rowHeight);
    for (int r = 0; r < table.rowCount(); ++r) table.setRowHeight(r, rowHeight);
    table.setDefaultColumnWidth(colWidth);
    for (int c = 0; c < table.columnCount(); ++c) table.setColumnWidth(c, colWidth);
    table.setRowCount(number(grid, 8));
    table.setColumnCount(number(grid, 9));
}

// What a number row shows of the live component: the geometry rows, and a
// table's row height, column width, row count and column count.
std::optional<int> shownNumber(ComponentKind kind, const ComponentState& s, int row) {
    const bool table = kind == ComponentKind::Table;
    switch (row) {
    case 2: return s.left;
    case 3: return s.top;
    case 4: return s.width;
    case 5: return s.height;
    case 6: return table ? std::optional<int>(s.rowHeight) : std::nullopt;
    case 7: return table ? std::optional<int>(s.colWidth) : std::nullopt;
    case 8: return table ? std::optional<int>(s.rowCount) : std::nullopt;
    case 9: return table ? std::optional<int>(s.colCount) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<int> shownPageNumber(const QRect& canvas, int row) {
    switch (row) {
    case 2: return canvas.x();
    case 3: return canvas.y();
    case 4: return canvas.width();
    case 5: return canvas.height();
    default: return std::nullopt;
    }
}

// The background rows reach the canvas and what the project file keeps as
// the panel's editors bring them there: a colour the row names (a hex text or
// a colour name), a picture path once it changed. Row 8 and the body tag keep
// the text as typed.
void applyPageBackground(QTableWidget& grid, QWidget& canvas) {
    const QColor colour(fromGb(cellText(grid, 8, 1)).trimmed());
    if (colour.isValid() && colour.alpha() == 255) {
        showPageBackgroundColour(canvas, swatchBgr(colour));
        if (PropertyPanel* panel = propertyWidgets().panel.get())
            panel->setColour(PanelEditor::PageColourPicker, swatchBgr(colour));
    }
    const std::string path = cellText(grid, 9, 1);
    if (path != globals().pageBackgroundImagePath) showPageBackgroundPicture(canvas, path);
}

// A table's 行数 and 列数 rows have no property key: its row lines are
// rewritten from its cells instead.
bool shapesTableRows(ComponentKind kind, int row) { return kind == ComponentKind::Table && (row == 8 || row == 9); }

void applyToControl(ComponentKind kind, QWidget& control, QTableWidget& grid) {
    control.setGeometry(number(grid, 2), number(grid, 3), number(grid, 4), number(grid, 5));
    if (hasCaption(kind)) setControlText(&control, cellText(grid, 6, 1));
    if (kind == ComponentKind::Table)
        if (CanvasTable* table = canvasTableOf(&control)) applyTableShape(*table, grid);
}

}  // namespace

int truncatedNumber(const std::string& text) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

void applyPageEdit(QTableWidget& grid, DesignerWindow& designer) {
    QWidget* canvas = designer.窗口画板;
    if (!canvas) return;
    canvas->setGeometry(number(grid, 2), number(grid, 3), number(grid, 4), number(grid, 5));
    designer.setCaption(fromGb(cellText(grid, 6, 1)));
    Globals& g = globals();
    g.pageBackgroundImageAttr = pageBackgroundImageAttribute(cellText(grid, 9, 1));
    g.pageBackgroundColourAttr = pageBackgroundColourAttribute(cellText(grid, 8, 1));
    applyPageBackground(grid, *canvas);
    if (designer.纵向滚动条1) designer.纵向滚动条1->setMaximum(canvas->height());
    if (designer.横向滚动条1) designer.横向滚动条1->setMaximum(canvas->width());
    g.pageHeight = canvas->height();
    g.pageWidth = canvas->width();
    if (designer.画组件_画板) designer.画组件_画板->resize(canvas->width(), canvas->height());
}

std::optional<int> gridInteger(std::string_view text) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    const size_t digits = i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return std::nullopt;
    }
    if (i == digits) return std::nullopt;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9';) ++i;
    if (text.find_first_not_of(" \t", i) != std::string_view::npos) return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

bool takeNumberRow(QTableWidget& grid, int row, std::optional<int> shown) {
    if (!shown) return true;
    const std::optional<int> typed = gridInteger(cellText(grid, row, 1));
    setCellText(grid, row, 1, std::to_string(typed.value_or(*shown)));
    if (!typed) warningBeep();
    return typed.has_value();
}

void applyComponentEdit(ComponentKind kind, QTableWidget& grid, int editedRow) {
    QWidget* control = controlWidget(globals().kind(kind).current);
    if (!control) return;
    if (!takeNumberRow(grid, editedRow, shownNumber(kind, readComponentState(kind, control), editedRow))) return;
    applyToControl(kind, *control, grid);
    updateComponentRecord(kind);
    if (CanvasTable* table = canvasTableOf(control); table && shapesTableRows(kind, editedRow)) {
        runCodeStep({.rewrite = [table](CodeMode mode) { rewriteTableRows(*table, mode); }});
        return;
    }
    const std::string name = cellText(grid, editedRow, 0);
    runCodeStep({.rewrite = propertyRewrite(kind, [&](CodeMode mode) {
        std::vector<std::string> values;
        for (int r = 0; r < grid.rowCount(); ++r) values.push_back(cellText(grid, r, 1));
        return gridPropertyText(kind, mode, name, values);
    })});
}

void onPropertyGridCellEdited(int editedRow) {
    QTableWidget* grid = propertyWidgets().grid;
    if (!grid) return;
    if (dynamicGenerationOn())
        if (QTabWidget* tabs = livePreviewControls().informationTabs) tabs->setCurrentIndex(kPreviewInformationPage);
    // The branches write cells back (an emptied link row, a refused value).
    const QSignalBlocker blocker(grid);
    if (cellText(*grid, 10, 1) == gb("窗口")) {
        DesignerWindow* designer = propertyWidgets().designer ? propertyWidgets().designer.data()
                                                              : DesignerWindow::instance();
        if (designer && designer->窗口画板 &&
            takeNumberRow(*grid, editedRow, shownPageNumber(designer->窗口画板->geometry(), editedRow)))
            applyPageEdit(*grid, *designer);
        return;
    }
    if (const auto kind = kindOfNameCell(cellText(*grid, 1, 1))) applyComponentEdit(*kind, *grid, editedRow);
}

void onPropertyGridCellEdited() {
    if (QTableWidget* grid = propertyWidgets().grid) onPropertyGridCellEdited(grid->currentRow());
}

}  // namespace tarvel
