// The Table component drawn from its own cells: it shows what a table of
// Qt's with the same rows, columns, sizes and texts shows, answers as one,
// and becomes one only for an edit.
#include "designer/canvas_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tarvel {
namespace {

// A table of Qt's as the component's was made: no headers, no scroll bars.
std::unique_ptr<QTableWidget> qtTable(int rows, int columns) {
    auto t = std::make_unique<QTableWidget>(rows, columns);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// Rows of 20, columns of 60, the second row 34 high, the first column 45
// wide, texts in three cells; drawn at 200 x 120.
void shape(CanvasTable& c, QTableWidget& q) {
    c.setDefaultRowHeight(20);
    c.setDefaultColumnWidth(60);
    q.verticalHeader()->setDefaultSectionSize(20);
    q.horizontalHeader()->setDefaultSectionSize(60);
    c.setRowHeight(1, 34);
    q.setRowHeight(1, 34);
    c.setColumnWidth(0, 45);
    q.setColumnWidth(0, 45);
    const struct {
        int row, column;
        const char* text;
    } cells[] = {{0, 0, "甲乙"}, {1, 2, "a long text that does not fit"}, {3, 1, "7"}};
    for (const auto& cell : cells) {
        c.setText(cell.row, cell.column, QString::fromUtf8(cell.text));
        q.setItem(cell.row, cell.column, new QTableWidgetItem(QString::fromUtf8(cell.text)));
    }
    c.resize(200, 120);
    q.resize(200, 120);
}

QImage picture(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(CanvasTable, ShowsWhatATableOfQtsShows) {
    CanvasTable c(4, 3);
    const std::unique_ptr<QTableWidget> q = qtTable(4, 3);
    shape(c, *q);
    const QImage drawn = picture(c);
    ASSERT_EQ(drawn.size(), QSize(200, 120));
    EXPECT_EQ(drawn, picture(*q));
    // The cells' text is there: the first cell holds dark pixels, an empty one none.
    const auto dark = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(drawn.pixel(x, y)) < 128) return true;
        return false;
    };
    const QPoint origin = c.contentsRect().topLeft();
    EXPECT_TRUE(dark(QRect(origin + QPoint(2, 2), QSize(40, 16))));
    EXPECT_FALSE(dark(QRect(origin + QPoint(47, 2), QSize(56, 16))));

    // Made for an edit, the component shows the same, now from the table.
    QTableWidget& made = c.table();
    EXPECT_EQ(&made, c.tableIfMade());
    EXPECT_EQ(made.rowHeight(1), 34);
    EXPECT_EQ(made.item(0, 0)->text(), QString::fromUtf8("甲乙"));
    EXPECT_EQ(picture(c), drawn);
}

// Tables of other shapes show the same as Qt's too: one larger than its
// widget both ways (a small component of the box's 4 x 2 cells), a long and a
// two-line text, no rows, no columns, a widget smaller than its frame.
TEST(CanvasTable, ShowsWhatATableOfQtsShowsInEveryShape) {
    using Shape = std::function<void(CanvasTable&, QTableWidget&)>;
    const auto cells = [](int rows, int columns, int height, int width) -> Shape {
        return [=](CanvasTable& c, QTableWidget& q) {
            c.setRowCount(rows), q.setRowCount(rows), c.setColumnCount(columns), q.setColumnCount(columns);
            c.setDefaultRowHeight(height), q.verticalHeader()->setDefaultSectionSize(height);
            c.setDefaultColumnWidth(width), q.horizontalHeader()->setDefaultSectionSize(width);
        };
    };
    const auto text = [](int row, int column, const char* utf8) -> Shape {
        return [=](CanvasTable& c, QTableWidget& q) {
            c.setText(row, column, QString::fromUtf8(utf8));
            q.setItem(row, column, new QTableWidgetItem(QString::fromUtf8(utf8)));
        };
    };
    const struct Case {
        const char* name;
        QSize size;
        std::vector<Shape> steps;
    } cases[] = {
        {"the box's table drawn small", {80, 30}, {cells(4, 2, 20, 60), text(0, 0, "一"), text(0, 1, "二"), text(1, 0, "三")}},
        {"larger than its widget", {150, 90}, {cells(12, 6, 24, 50), text(2, 2, "x"), text(11, 5, "far")}},
        {"a long and a two-line text", {220, 120}, {cells(3, 2, 40, 70), text(0, 0, "a text far too long for its cell"),
                                                     text(1, 1, "甲\n乙")}},
        {"no rows", {120, 60}, {cells(0, 3, 20, 30)}},
        {"no columns", {120, 60}, {cells(3, 0, 20, 30)}},
        {"smaller than its frame", {3, 2}, {cells(2, 2, 20, 20), text(0, 0, "x")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CanvasTable c(0, 0);
        const std::unique_ptr<QTableWidget> q = qtTable(0, 0);
        for (const Shape& step : k.steps) step(c, *q);
        c.resize(k.size);
        q->resize(k.size);
        EXPECT_EQ(picture(c), picture(*q));
    }
}

// The same calls on both answer the same, sizes kept within the header's
// smallest and largest, a default size taken by every section.
TEST(CanvasTable, AnswersAsATableOfQtsAnswers) {
    using Step = std::function<void(CanvasTable&, QTableWidget&)>;
    const struct Case {
        const char* name;
        Step step;
    } cases[] = {
        {"rows and columns added take the default", [](CanvasTable& c, QTableWidget& q) {
             c.setRowCount(6), q.setRowCount(6), c.setColumnCount(5), q.setColumnCount(5);
         }},
        {"a default size is taken by every section", [](CanvasTable& c, QTableWidget& q) {
             c.setRowHeight(1, 50), q.setRowHeight(1, 50);
             c.setDefaultRowHeight(25), q.verticalHeader()->setDefaultSectionSize(25);
             c.setDefaultColumnWidth(70), q.horizontalHeader()->setDefaultSectionSize(70);
         }},
        {"a negative or too large default is refused", [](CanvasTable& c, QTableWidget& q) {
             c.setDefaultRowHeight(-4), q.verticalHeader()->setDefaultSectionSize(-4);
             c.setDefaultColumnWidth(1 << 21), q.horizontalHeader()->setDefaultSectionSize(1 << 21);
         }},
        {"a default below the smallest section", [](CanvasTable& c, QTableWidget& q) {
             c.setDefaultRowHeight(3), q.verticalHeader()->setDefaultSectionSize(3);
             c.setDefaultColumnWidth(0), q.horizontalHeader()->setDefaultSectionSize(0);
         }},
        {"a section made smaller than the smallest, or negative", [](CanvasTable& c, QTableWidget& q) {
             c.setRowHeight(0, 2), q.setRowHeight(0, 2), c.setRowHeight(1, -5), q.setRowHeight(1, -5);
             c.setColumnWidth(1, 1), q.setColumnWidth(1, 1);
         }},
        {"rows taken away and given back", [](CanvasTable& c, QTableWidget& q) {
             c.setText(2, 1, "x"), q.setItem(2, 1, new QTableWidgetItem("x"));
             c.setRowHeight(2, 40), q.setRowHeight(2, 40);
             c.setRowCount(1), q.setRowCount(1), c.setRowCount(3), q.setRowCount(3);
         }},
        {"cells outside the table", [](CanvasTable& c, QTableWidget& q) {
             c.setText(9, 9, "x"), q.setItem(9, 9, new QTableWidgetItem("x"));
             c.setRowHeight(9, 40), q.setRowHeight(9, 40);
         }},
        {"no rows", [](CanvasTable& c, QTableWidget& q) { c.setRowCount(0), q.setRowCount(0); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CanvasTable c(3, 2);
        const std::unique_ptr<QTableWidget> q = qtTable(3, 2);
        k.step(c, *q);
        ASSERT_EQ(c.rowCount(), q->rowCount());
        ASSERT_EQ(c.columnCount(), q->columnCount());
        EXPECT_EQ(c.defaultRowHeight(), q->verticalHeader()->defaultSectionSize());
        EXPECT_EQ(c.defaultColumnWidth(), q->horizontalHeader()->defaultSectionSize());
        for (int r = -1; r <= c.rowCount(); ++r) EXPECT_EQ(c.rowHeight(r), q->rowHeight(r)) << r;
        for (int col = -1; col <= c.columnCount(); ++col) EXPECT_EQ(c.columnWidth(col), q->columnWidth(col)) << col;
        for (int r = 0; r < c.rowCount(); ++r)
            for (int col = 0; col < c.columnCount(); ++col) {
                const QTableWidgetItem* item = q->item(r, col);
                EXPECT_EQ(c.text(r, col), item ? item->text() : QString()) << r << "," << col;
            }
    }
}

}  // namespace
}  // namespace tarvel
