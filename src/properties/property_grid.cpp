// Property grid set-up and the shared widget references.
#include "properties/property_grid.h"

#include "designer/designer_window.h"
#include "properties/cell_edit.h"
#include "properties/panel_edit.h"
#include "properties/property_panel.h"
#include "properties/read_only_warning.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace tarvel {
namespace {

// An editor is made exactly when the user starts typing into a cell: that is
// the moment the read-only warning belongs to.
class WarningDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        onPropertyGridEvent1();
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // Only what the user typed is a cell edit; cells filled from code are not.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QVariant before = index.data(Qt::EditRole);
        QStyledItemDelegate::setModelData(editor, model, index);
        if (index.column() == 1 && index.data(Qt::EditRole) != before) onPropertyGridCellEdited(index.row());
    }
};

}  // namespace

PropertyWidgets& propertyWidgets() {
    static PropertyWidgets widgets;
    return widgets;
}

void setUpPropertyGrid(QTableWidget& grid) {
    grid.setColumnCount(2);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(kPropertyGridRowHeight);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setColumnWidth(0, 106);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
}

void installReadOnlyWarning(QTableWidget& grid) {
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    grid.setItemDelegate(new WarningDelegate(&grid));
}

void layoutPropertyPanel() {
    if (PropertyPanel* panel = propertyWidgets().panel.get()) panel->layout();
}

void bindPropertyWidgets(QTableWidget* grid, DesignerWindow* designer) {
    PropertyWidgets& w = propertyWidgets();
    w.grid = grid;
    w.designer = designer;
    if (grid->columnCount() < 2) setUpPropertyGrid(*grid);
    installReadOnlyWarning(*grid);
    w.panel = std::make_unique<PropertyPanel>(grid->parentWidget());
    w.panel->placeOver(*grid);
    connectPanelEditors(*w.panel);
}

}  // namespace tarvel
