// A started main window with syntax hints on and one code editor shown and
// focused, for driving the editors' hints with real key events.
#pragma once

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "support/main_window_fixture.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <vector>

namespace tarvel::test {

class EditorWindowTest : public MainWindowTest {
protected:
    CodeEditor& openEditor(CodeEditor* MainWindow::*editor) {
        MainWindow& w = start();
        globals().hintsEnabled = true;
        w.show();
        w.项目_高级选择夹->show();
        w.designerWindow()->hide();
        CodeEditor* e = w.*editor;
        e->show();
        e->setFocus();
        return *e;
    }
    // Puts text in the editor, the caret at its end (or at caret).
    static void setText(CodeEditor& e, const std::string& utf8, int caret = -1) {
        e.setUtf8Text(utf8);
        e.setCaretPos(caret < 0 ? e.byteLength() : caret);
    }
    static std::vector<std::string> rows(const QListWidget& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
        return out;
    }
    // Picks a row as the user does and lets the queued choice run.
    static void choose(QListWidget& list, const std::string& utf8) {
        const QList<QListWidgetItem*> found = list.findItems(QString::fromStdString(utf8), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << utf8;
        list.setCurrentItem(found.front());
        emit list.itemClicked(found.front());
        QCoreApplication::processEvents();
    }
};

}  // namespace tarvel::test
