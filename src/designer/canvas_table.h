// The Table component on the canvas: its rows and columns, their sizes and
// the cells' texts, drawn from these alone. A QTableWidget, whose view,
// model and headers cost more than the rest of a component and start timers
// of their own, is made for it only when the user edits a cell or the
// component takes the focus; from then on that table holds the cells, draws
// them and has the focus.
#pragma once

#include <QFrame>
#include <QString>
#include <QStyleOptionViewItem>

#include <vector>

class QPainter;
class QTableWidget;

namespace tarvel {

class CanvasTable : public QFrame {
    Q_OBJECT
public:
    explicit CanvasTable(QWidget* parent = nullptr);
    CanvasTable(int rows, int columns, QWidget* parent = nullptr);

    int rowCount() const;
    int columnCount() const;
    // Rows and columns added take the default height and width.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    int defaultRowHeight() const;
    int defaultColumnWidth() const;
    void setDefaultRowHeight(int height);
    void setDefaultColumnWidth(int width);
    // 0 outside the table, as a QTableWidget answers.
    int rowHeight(int row) const;
    int columnWidth(int column) const;
    void setRowHeight(int row, int height);
    void setColumnWidth(int column, int width);
    // Empty for a cell never written; a cell outside the table is not kept.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);

    // The real table over this widget, made now if it is not yet.
    QTableWidget& table();
    QTableWidget* tableIfMade() const { return table_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStyleOptionViewItem cellOption() const;
    void paintCells(QPainter& p, QSize room) const;
    int smallestRowHeight() const;
    int smallestColumnWidth() const;

    int defaultRowHeight_ = 30;
    int defaultColumnWidth_ = 100;
    std::vector<int> rowHeights_;
    std::vector<int> columnWidths_;
    std::vector<std::vector<QString>> cells_;  // rows by columns
    QTableWidget* table_ = nullptr;
};

// The component's table when the widget is a Table component, else null.
CanvasTable* canvasTableOf(QWidget* widget);
const CanvasTable* canvasTableOf(const QWidget* widget);

}  // namespace tarvel
