// A Table component drawn from its own cells until a cell is edited; its
// cells and grid drawn as a QTableWidget with hidden headers draws them.
#include "designer/canvas_table.h"

#include "designer/viewport_ground.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <algorithm>

namespace tarvel {
namespace {

// Shows a grid of texts that it paints itself from plain vectors of row heights, column widths and
// strings, until table() replaces them with a real QTableWidget child, at the latest when the
// widget gets the focus. Before that the setters change the vectors and ask for a repaint;
// afterwards the size and text methods forward to the child, the vectors are empty and paintEvent
// draws nothing. Callers can therefore use the same methods in both states, but nothing here leads
// back from the child to the vectors.
bool within(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// A header's largest section.
constexpr int kLargestSection = 1048575;

}  // namespace

CanvasTable::CanvasTable(QWidget* parent) : QFrame(parent) {
    // The frame, background and section sizes a QTableWidget starts with.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    // Clicking or tabbing to the widget must give it the focus, since focusInEvent is what brings
    // up the editable table.
    setFocusPolicy(Qt::StrongFocus);
    defaultRowHeight_ = style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeVertical, nullptr, this);
    defaultColumnWidth_ = style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeHorizontal, nullptr, this);
}

CanvasTable::CanvasTable(int rows, int columns, QWidget* parent) : CanvasTable(parent) {
    setRowCount(rows);
    setColumnCount(columns);
}

int CanvasTable::rowCount() const { return table_ ? table_->rowCount() : static_cast<int>(rowHeights_.size()); }

int CanvasTable::columnCount() const {
    return table_ ? table_->columnCount() : static_cast<int>(columnWidths_.size());
}

void CanvasTable::setRowCount(int rows) {
    if (table_) return table_->setRowCount(rows);
    // A negative count becomes 0 here, before the cast to size_t would turn it into a huge one.
    rows = std::max(0, rows);
    rowHeights_.resize(static_cast<size_t>(rows), defaultRowHeight_);
    // Keeps the rule the unchecked indexing elsewhere depends on: cells_ has one entry for each
    // row height, and each entry has one string for each column width. Existing rows keep their
    // height and texts, new ones get the default height and empty cells.
    cells_.resize(static_cast<size_t>(rows), std::vector<QString>(columnWidths_.size()));
    update();
}

void CanvasTable::setColumnCount(int columns) {
    if (table_) return table_->setColumnCount(columns);
    columns = std::max(0, columns);
    columnWidths_.resize(static_cast<size_t>(columns), defaultColumnWidth_);
    // Every row is resized along with the widths, or text() and paintCells would index past a
    // row's end.
    for (std::vector<QString>& row : cells_) row.resize(static_cast<size_t>(columns));
    update();
}

int CanvasTable::defaultRowHeight() const {
    return table_ ? table_->verticalHeader()->defaultSectionSize() : defaultRowHeight_;
}

int CanvasTable::defaultColumnWidth() const {
    return table_ ? table_->horizontalHeader()->defaultSectionSize() : defaultColumnWidth_;
}

// As a table's header does: a negative or too large size is refused, a small
// one grows to the smallest, and every section takes it.
void CanvasTable::setDefaultRowHeight(int height) {
    if (table_) return table_->verticalHeader()->setDefaultSectionSize(height);
    // Zero is let through and grows to the smallest height below.
    if (height < 0 || height > kLargestSection) return;
    defaultRowHeight_ = std::max(height, smallestRowHeight());
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    update();
}

void CanvasTable::setDefaultColumnWidth(int width) {
    if (table_) return table_->horizontalHeader()->setDefaultSectionSize(width);
    if (width < 0 || width > kLargestSection) return;
    defaultColumnWidth_ = std::max(width, smallestColumnWidth());
    std::fill(columnWidths_.begin(), columnWidths_.end(), defaultColumnWidth_);
    update();
}

int CanvasTable::smallestRowHeight() const {
    // The font's height with the header margin above and below: a 16 pixel font and a margin of 4
    // give 24.
    return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

int CanvasTable::smallestColumnWidth() const {
    return fontMetrics().maxWidth() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

int CanvasTable::rowHeight(int row) const {
    if (table_) return table_->rowHeight(row);
    return within(row, rowHeights_.size()) ? rowHeights_[static_cast<size_t>(row)] : 0;
}

int CanvasTable::columnWidth(int column) const {
    if (table_) return table_->columnWidth(column);
    return within(column, columnWidths_.size()) ? columnWidths_[static_cast<size_t>(column)] : 0;
}

// As a section resize does: a negative size is refused, a small one grows
// to the smallest.
void CanvasTable::setRowHeight(int row, int height) {
    if (table_) return table_->setRowHeight(row, height);
    if (!within(row, rowHeights_.size()) || height < 0 || height > kLargestSection) return;
    rowHeights_[static_cast<size_t>(row)] = std::max(height, smallestRowHeight());
    update();
}

void CanvasTable::setColumnWidth(int column, int width) {
    if (table_) return table_->setColumnWidth(column, width);
    if (!within(column, columnWidths_.size()) || width < 0 || width > kLargestSection) return;
    columnWidths_[static_cast<size_t>(column)] = std::max(width, smallestColumnWidth());
    update();
}

QString CanvasTable::text(int row, int column) const {
    if (table_) {
        const QTableWidgetItem* item = table_->item(row, column);
        // A cell that never received a text has no item in the table and reads as empty, the same
        // answer the vectors give.
        return item ? item->text() : QString();
    }
    // The column is checked against the widths, which is enough because every row of cells_ has
    // that many entries.
    if (!within(row, cells_.size()) || !within(column, columnWidths_.size())) return {};
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void CanvasTable::setText(int row, int column, const QString& text) {
    if (table_) {
        // Checked before the new below, so no item is created for a position the table does not
        // have.
        if (row < 0 || row >= table_->rowCount() || column < 0 || column >= table_->columnCount()) return;
        if (QTableWidgetItem* item = table_->item(row, column)) item->setText(text);
        else table_->setItem(row, column, new QTableWidgetItem(text));
        return;
    }
    if (!within(row, cells_.size()) || !within(column, columnWidths_.size())) return;
    cells_[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
    update();
}

// Makes the child table on the first call and returns the same one from then on. The child is
// owned by this widget as its Qt parent. Calling this is a lasting change of state, not a plain
// getter, so code that only wants to read should use text(), rowHeight() and the like.
QTableWidget& CanvasTable::table() {
    if (table_) return *table_;
    auto* t = new QTableWidget(this);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The default sizes go in first: setting a default resizes all sections, so it would wipe out
    // the single heights and widths set further down.
    t->verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    t->horizontalHeader()->setDefaultSectionSize(defaultColumnWidth_);
    t->setRowCount(static_cast<int>(rowHeights_.size()));
    t->setColumnCount(static_cast<int>(columnWidths_.size()));
    for (size_t r = 0; r < rowHeights_.size(); ++r) t->setRowHeight(static_cast<int>(r), rowHeights_[r]);
    for (size_t c = 0; c < columnWidths_.size(); ++c) t->setColumnWidth(static_cast<int>(c), columnWidths_[c]);
    for (size_t r = 0; r < cells_.size(); ++r)
        for (size_t c = 0; c < cells_[r].size(); ++c)
            if (!cells_[r][c].isEmpty()) t->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(cells_[r][c]));
    // The table now holds the only copy, so the two cannot drift apart.
    rowHeights_.clear();
    columnWidths_.clear();
    cells_.clear();
    paintGroundInViewport(t);
    // Over the whole widget, its own frame over this one's.
    t->setGeometry(rect());
    // Set only once the table is filled; from here on the other methods forward to it.
    table_ = t;
    setFocusProxy(t);
    // A child added to a parent that is already visible stays hidden until it is shown.
    t->show();
    return *t;
}

// The focus goes to the table made now: it takes the keys a table takes (a
// typed key edits its current cell) and shows that cell as a table does.
void CanvasTable::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // Needed for the first focus only, which has already arrived at this widget; later the focus
    // proxy set in table() passes it on.
    if (!table_) table().setFocus(event->reason());
}

void CanvasTable::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

void CanvasTable::paintEvent(QPaintEvent* event) {
    // The child covers the whole widget, frame included.
    if (table_) return;
    {
        // The inner block ends this painter before QFrame::paintEvent opens its own, as a widget
        // may have only one active painter at a time.
        QPainter p(this);
        const QRect inside = contentsRect();
        p.fillRect(inside, palette().brush(QPalette::Base));
        // The clip is given in widget coordinates and so must come before the translate, after
        // which (0, 0) is the top left of the area inside the frame.
        p.setClipRect(inside & event->rect());
        p.translate(inside.topLeft());
        paintCells(p, inside.size());
    }
    QFrame::paintEvent(event);
}

// What a table view gives its cells to draw with.
QStyleOptionViewItem CanvasTable::cellOption() const {
    QStyleOptionViewItem cell;
    cell.initFrom(this);
    // initFrom copies the state of the whole widget; without this every cell would be drawn as
    // hovered or focused whenever the widget is.
    cell.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!hasFocus()) cell.state &= ~QStyle::State_Active;
    cell.font = font();
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    cell.decorationSize = QSize(icon, icon);
    cell.decorationPosition = QStyleOptionViewItem::Left;
    cell.decorationAlignment = Qt::AlignCenter;
    cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    cell.textElideMode = Qt::ElideRight;
    cell.showDecorationSelected = true;
    cell.features = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDisplay;
    cell.locale = locale();
    cell.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    cell.palette.setCurrentColorGroup(isEnabled() ? QPalette::Normal : QPalette::Disabled);
    return cell;
}

// As a table view draws them: each text inside its cell's right and bottom
// grid line, then the lines, as far as the table reaches within the room.
void CanvasTable::paintCells(QPainter& p, QSize room) const {
    QStyleOptionViewItem cell = cellOption();
    // It gives each text as a table shows it (a line break starts a line).
    const QStyledItemDelegate delegate;
    int bottom = 0;
    // bottom is the top of the current row and ends as the height of the rows visited, which the
    // grid lines use below. Rows and columns that start outside the room are skipped.
    for (size_t r = 0; r < rowHeights_.size() && bottom < room.height(); bottom += rowHeights_[r++])
        for (size_t c = 0, x = 0; c < columnWidths_.size() && static_cast<int>(x) < room.width(); x += columnWidths_[c++]) {
            if (cells_[r][c].isEmpty()) continue;
            // One pixel is left for the grid line: a column at 100 that is 100 wide gives its text
            // 100 to 198, and its line is drawn at 199.
            cell.rect = QRect(static_cast<int>(x), bottom, columnWidths_[c] - 1, rowHeights_[r] - 1);
            cell.text = delegate.displayText(cells_[r][c], cell.locale);
            style()->drawControl(QStyle::CE_ItemViewItem, &cell, &p, this);
        }
    int right = 0;
    for (size_t c = 0; c < columnWidths_.size() && right < room.width(); ++c) right += columnWidths_[c];
    // No grid for a table without rows or columns.
    if (rowHeights_.empty() || columnWidths_.empty()) return;
    right = std::min(right, room.width()) - 1;
    // The lines stop at the table's last pixel or the room's, whichever comes first. Three rows of
    // 30 in a room of 70 leave bottom at 90, and the vertical lines end at 69.
    bottom = std::min(bottom, room.height()) - 1;
    const auto grid = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &cell, this));
    p.setPen(QPen(QColor::fromRgba(grid), 1, Qt::SolidLine));
    // A last row that is only partly visible has its line below the room, where the clip set in
    // paintEvent hides it.
    for (size_t r = 0, y = 0; r < rowHeights_.size() && static_cast<int>(y) <= bottom; y += rowHeights_[r++])
        p.drawLine(0, static_cast<int>(y) + rowHeights_[r] - 1, right, static_cast<int>(y) + rowHeights_[r] - 1);
    for (size_t c = 0, x = 0; c < columnWidths_.size() && static_cast<int>(x) <= right; x += columnWidths_[c++])
        p.drawLine(static_cast<int>(x) + columnWidths_[c] - 1, 0, static_cast<int>(x) + columnWidths_[c] - 1, bottom);
}

// Gives null for a widget of another class and for a null pointer, so callers can use it as a type
// test.
CanvasTable* canvasTableOf(QWidget* widget) { return qobject_cast<CanvasTable*>(widget); }
const CanvasTable* canvasTableOf(const QWidget* widget) { return qobject_cast<const CanvasTable*>(widget); }

}  // namespace tarvel
