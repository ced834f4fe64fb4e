// A cell typed into a canvas table: the table's row lines in the page code
// follow its cells.
#pragma once

#include "core/code_mode.h"

#include <QObject>

class QTableWidget;
class QWidget;

namespace tarvel {

class CanvasTable;

// The edited table's rows rewritten in the page code (the whole page for an
// empty editor), then the preview; nothing while dynamic generation is off
// or for a table that is no component.
void onTableComponentCellEdited(CanvasTable& table);
// The table's row lines in the page code made of its cells as they stand,
// the editor written once keeping its view.
void rewriteTableRows(const CanvasTable& table, CodeMode mode);

// Hears the cell editors of the tables it is attached to: a Table
// component's own table, made when a cell is edited.
class TableCellSync : public QObject {
public:
    using QObject::QObject;
    void attachTo(QTableWidget& table);

private:
    void onCommitted(QWidget* editor);
};

}  // namespace tarvel
