// A cell typed into a canvas table on the real designer.
#include "designer/table_cell_sync.h"

#include "designer/canvas_table.h"
#include "drawing_fixture.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class CellTest : public DrawingTest {
protected:
    // Double-click the cell where the user sees it, type, Enter: on the
    // component until an edit made its table, on that table's cells after.
    void typeInto(CanvasTable* t, int row, int col, const QString& text) {
        QPoint at = t->contentsRect().topLeft();
        for (int c = 0; c < col; ++c) at.rx() += t->columnWidth(c);
        for (int r = 0; r < row; ++r) at.ry() += t->rowHeight(r);
        at += QPoint(t->columnWidth(col) / 2, t->rowHeight(row) / 2);
        QTableWidget* made = t->tableIfMade();
        if (made) QTest::mouseDClick(made->viewport(), Qt::LeftButton, {}, made->viewport()->mapFrom(t, at));
        else QTest::mouseDClick(t, Qt::LeftButton, {}, at);
        ASSERT_NE(t->tableIfMade(), nullptr);
        // An editor closed by an earlier edit may still wait for its deletion.
        QLineEdit* cellEditor = nullptr;
        for (QLineEdit* e : t->tableIfMade()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) cellEditor = e;
        ASSERT_NE(cellEditor, nullptr) << "the double-click opened no editor";
        cellEditor->setText(text);
        QTest::keyClick(cellEditor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits queued
    }
    std::string rowsOf(const std::string& name) {
        const std::string c = code();
        const size_t element = c.find(gb("身份=") + name + ">");
        if (element == std::string::npos) return {};
        const size_t open = c.find(gb("<表格 "), element);
        const size_t first = c.find("\r\n", open) + 2;
        return c.substr(first, c.find(gb("</表格>"), first) - first);
    }
};

TEST_F(CellTest, AnEditRewritesOnlyThatTablesRows) {
    setModes(true, true);
    auto* one = canvasTableOf(draw(K::Table, {40, 50}, {240, 150}));
    auto* two = canvasTableOf(draw(K::Table, {300, 50}, {500, 150}));
    ASSERT_TRUE(one && two);
    const std::string oneRows = rowsOf(gb("表格1"));
    ASSERT_FALSE(oneRows.empty()) << gbToUtf8(code());
    typeInto(two, 0, 1, QString::fromUtf8("甲"));
    EXPECT_EQ(rowsOf(gb("表格1")), oneRows);
    EXPECT_EQ(rowsOf(gb("表格2")).rfind(gb("<表格行><表格列></表格列><表格列>甲</表格列>"), 0), 0u)
        << gbToUtf8(code());
    EXPECT_EQ(countOf(code(), gb("甲")), 1u);
    // The second edit reaches the table made for the first.
    typeInto(two, 1, 0, QString::fromUtf8("乙"));
    EXPECT_EQ(two->text(1, 0), QString::fromUtf8("乙"));
    EXPECT_NE(rowsOf(gb("表格2")).find(gb("<表格行><表格列>乙</表格列>")), std::string::npos) << gbToUtf8(code());
    EXPECT_EQ(one->tableIfMade(), nullptr);
}

TEST_F(CellTest, StaticGenerationLeavesTheCode) {
    setModes(true, true);
    auto* t = canvasTableOf(draw(K::Table, {40, 50}, {240, 150}));
    setModes(true, false);
    const std::string before = code();
    typeInto(t, 0, 0, "x");
    EXPECT_EQ(t->text(0, 0), "x");
    EXPECT_EQ(code(), before);
}

// A table the Tab key gave the focus takes a typed key as a table does: the
// key opens its first cell's editor, and the edit reaches the code.
TEST_F(CellTest, AKeyTypedOnATableWithTheFocusEditsItsCurrentCell) {
    setModes(true, true);
    auto* t = canvasTableOf(draw(K::Table, {40, 50}, {240, 150}));
    ASSERT_TRUE(t);
    t->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t->window()));
    t->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(t->hasFocus());
    // Each key goes where the focus is, as the keyboard's do.
    for (const Qt::Key key : {Qt::Key_Y, Qt::Key_Z}) QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the typed key opened no editor";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits queued
    EXPECT_EQ(t->text(0, 0), "yz");
    EXPECT_EQ(rowsOf(gb("表格1")).rfind(gb("<表格行><表格列>yz</表格列>"), 0), 0u) << gbToUtf8(code());
}

// A right press shows the component menu alone: no text menu of Qt's own.
TEST_F(CellTest, AnEditBoxShowsNoTextMenu) {
    setModes(true, false);
    auto* edit = qobject_cast<QPlainTextEdit*>(draw(K::EditBox, {40, 50}, {140, 80}));
    ASSERT_TRUE(edit);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, {5, 5}, edit->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit->viewport(), &menu);
    EXPECT_EQ(edit->findChild<QMenu*>(), nullptr);
}

}  // namespace
}  // namespace tarvel::test
