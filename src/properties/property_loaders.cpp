// Page and component property loaders.
#include "properties/property_loaders.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/text.h"
#include "properties/colour_text.h"
#include "properties/current_component.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_layout.h"
#include "properties/property_panel.h"
#include "properties/swatch_picker.h"

#include <QSignalBlocker>
#include <QTableWidget>

namespace tarvel {
namespace {

void writeRow(QTableWidget& grid, int row, const char* nameUtf8, const std::string& gbValue) {
    setCellText(grid, row, 0, gb(nameUtf8));
    setCellText(grid, row, 1, gbValue);
}

// Rows 0 to 5: the header, the name cell and the geometry.
void writeCommonRows(QTableWidget& grid, const std::string& nameCell, int left, int top, int width, int height) {
    const auto& names = commonRowNames();
    setCellText(grid, 0, 0, gb(names[0]));
    setCellText(grid, 0, 1, gb("属性值"));
    writeRow(grid, 1, names[1], nameCell);
    const int geometry[] = {left, top, width, height};
    for (int i = 0; i < 4; ++i) writeRow(grid, 2 + i, names[2 + i], std::to_string(geometry[i]));
}

std::string rowValue(const PropertyRow& row, const ComponentState& view) {
    switch (row.value) {
    case RowValue::Fixed: return gb(row.fixedUtf8);
    case RowValue::Empty: return {};
    case RowValue::Visible: return truthText(view.visible);
    case RowValue::Caption: return view.caption;
    case RowValue::RowHeight: return std::to_string(view.rowHeight);
    case RowValue::ColWidth: return std::to_string(view.colWidth);
    case RowValue::RowCount: return std::to_string(view.rowCount);
    case RowValue::ColCount: return std::to_string(view.colCount);
    }
    return {};
}

void setStartValues(PropertyPanel& panel, const KindLayout& layout) {
    for (const EditorStart& start : layout.editors) {
        switch (panelEditorInfo(start.editor).type) {
        case EditorType::Combo: panel.setText(start.editor, gb(start.textUtf8)); break;
        case EditorType::ColourPicker: panel.setColour(start.editor, start.colour); break;
        case EditorType::AddLabel: break;
        }
    }
}

std::vector<PanelEditor> editorsOf(const KindLayout& layout) {
    std::vector<PanelEditor> editors;
    for (const EditorStart& start : layout.editors) editors.push_back(start.editor);
    return editors;
}

uint32_t canvasBackground(const QWidget& canvas) {
    return swatchBgr(canvas.palette().color(canvas.backgroundRole()));
}

// By the designer's own list: a search by name walks every component on a
// large page, the grips being raised above them all.
void hideResizeGrips(DesignerWindow& designer) {
    for (QWidget* grip : designer.画板)
        if (grip) grip->hide();
}

}  // namespace

std::string fillPageProperties(QTableWidget& grid, PropertyPanel& panel, const PageView& page) {
    const std::string colourText = colourToHtmlHex(page.background);
    const QSignalBlocker blocker(&grid);
    clearGrid(grid);
    writeCommonRows(grid, gb("窗口"), page.left, page.top, page.width, page.height);
    const std::string values[] = {page.caption, truthText(page.visible), colourText, page.backgroundImagePath,
                                  gb("窗口")};
    for (int i = 0; i < 5; ++i) writeRow(grid, 6 + i, pageRowNames()[i], values[i]);
    panel.showOnly(pageEditors());
    return colourText + std::to_string(page.background);
}

void fillComponentProperties(QTableWidget& grid, PropertyPanel& panel, ComponentKind kind,
                             const ComponentState& view) {
    const KindLayout& layout = kindLayout(kind);
    const QSignalBlocker blocker(&grid);
    clearGrid(grid);
    const std::string nameCell = layout.bareNameCell ? kindWord(kind) : numberedName(kind, view);
    writeCommonRows(grid, nameCell, view.left, view.top, view.width, view.height);
    for (size_t i = 0; i < layout.rows.size(); ++i)
        writeRow(grid, 6 + int(i), layout.rows[i].nameUtf8, rowValue(layout.rows[i], view));
    setStartValues(panel, layout);
    panel.showOnly(editorsOf(layout));
}

void loadPageProperties() {
    PropertyWidgets& w = propertyWidgets();
    DesignerWindow* designer = w.designer ? w.designer.data() : DesignerWindow::instance();
    if (!w.grid || !w.panel || !designer) return;
    const QWidget& canvas = *designer->窗口画板;
    PageView page;
    const QRect r = canvas.geometry();
    page.left = r.x();
    page.top = r.y();
    page.width = r.width();
    page.height = r.height();
    page.visible = !canvas.isHidden();
    page.background = canvasBackground(canvas);
    page.caption = toGb(designer->caption());
    page.backgroundImagePath = globals().pageBackgroundImagePath;
    globals().pageBackgroundColourText = fillPageProperties(*w.grid, *w.panel, page);
    hideResizeGrips(*designer);
}

void loadComponentProperties(ComponentKind kind) {
    PropertyWidgets& w = propertyWidgets();
    if (!w.grid || !w.panel) return;
    if (const auto view = currentComponentState(kind)) fillComponentProperties(*w.grid, *w.panel, kind, *view);
}

void loadLabelProperties() { loadComponentProperties(ComponentKind::Label); }
void loadButtonProperties() { loadComponentProperties(ComponentKind::Button); }
void loadEditBoxProperties() { loadComponentProperties(ComponentKind::EditBox); }
void loadPictureBoxProperties() { loadComponentProperties(ComponentKind::PictureBox); }
void loadTableProperties() { loadComponentProperties(ComponentKind::Table); }
void loadRadioButtonProperties() { loadComponentProperties(ComponentKind::RadioButton); }
void loadCheckBoxProperties() { loadComponentProperties(ComponentKind::CheckBox); }
void loadComboBoxProperties() { loadComponentProperties(ComponentKind::ComboBox); }
void loadPlayerProperties() { loadComponentProperties(ComponentKind::Player); }
void loadTextBlockProperties() { loadComponentProperties(ComponentKind::TextBlock); }
void loadRectBarProperties() { loadComponentProperties(ComponentKind::RectBar); }

}  // namespace tarvel
