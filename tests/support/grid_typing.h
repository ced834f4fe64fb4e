// The user's typing into the property grid: an editor on the value cell of
// a row, the text, Enter, and the closed editor gone.
#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvel::test {

inline void typeIntoGrid(QTableWidget& grid, int row, const char* utf8) {
    grid.setCurrentCell(row, 1);
    grid.editItem(grid.item(row, 1));
    auto* line = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, 1)));
    ASSERT_NE(line, nullptr) << "no editor on row " << row;
    line->setText(QString::fromUtf8(utf8));
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
}

}  // namespace tarvel::test
