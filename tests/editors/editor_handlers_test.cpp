// The editors' undo and redo buttons, left and right presses and the four
// position queries.
#include "app/numbered_toolbar.h"
#include "editor_window_fixture.h"
#include "editors/editor_handlers.h"
#include "platform/text.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Sends real key and mouse events to the code editors of a started main window and checks what the
// widgets around them do. Each test opens an editor with openEditor, which starts the window,
// switches hints on and gives the editor the focus, then reads the outcome from window(),
// globals() or the text. Message boxes are answered through a DialogScope, so an answer has to be
// queued before the menu item that asks for it is triggered.
class EditorHandlers : public test::EditorWindowTest {};

TEST_F(EditorHandlers, UndoAndRedoButtonsFollowTheEditorAfterKeys) {
    for (CodeEditor* MainWindow::*editor : {&MainWindow::HTML_代码编辑框, &MainWindow::CSS_代码编辑框, &MainWindow::JS_代码编辑框,
                                            &MainWindow::ASP_代码编辑框, &MainWindow::VS_代码编辑框,
                                            &MainWindow::PHP_代码编辑框}) {
        CodeEditor& e = openEditor(editor);
        NumberedToolBar& bar = *window().工具条1;
        e.setUtf8Text("");
        // Clearing the text is itself a change that can be undone, so the history is emptied too;
        // otherwise button 8 could start out enabled.
        e.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        QTest::keyClick(&e, Qt::Key_Right);
        EXPECT_FALSE(bar.buttonEnabled(8));
        EXPECT_FALSE(bar.buttonEnabled(9));
        QTest::keyClicks(&e, "ab");
        EXPECT_TRUE(bar.buttonEnabled(8)) << e.objectName().toStdString();
        EXPECT_FALSE(bar.buttonEnabled(9));
        // undo() is called directly, so the Left key after it supplies the key event after which
        // the buttons are compared.
        e.undo();
        QTest::keyClick(&e, Qt::Key_Left);
        // How much one undo takes back depends on how the editor grouped the two letters, so the
        // expectation asks canUndo().
        EXPECT_EQ(bar.buttonEnabled(8), e.canUndo());
        EXPECT_TRUE(bar.buttonEnabled(9)) << e.objectName().toStdString();
        // Gives the next editor a new window. Ending on SetUp() leaves gtest's own TearDown()
        // after the loop a fixture to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(EditorHandlers, LeftPressClosesOnlyThatEditorsListAndPalette) {
    CodeEditor& e = openEditor(&MainWindow::HTML_代码编辑框);
    MainWindow& w = window();
    // The row is there so that the count of 0 below proves the list was emptied and not just
    // hidden.
    w.HTML_语法提示_超级列表框->addItem("x");
    for (QWidget* aid : {static_cast<QWidget*>(w.HTML_语法提示_超级列表框), static_cast<QWidget*>(w.配色版_HTML_分组框),
                         static_cast<QWidget*>(w.CSS_语法提示_超级列表框)})
        aid->show();
    QTest::mouseClick(e.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_FALSE(w.HTML_语法提示_超级列表框->isVisible());
    EXPECT_EQ(w.HTML_语法提示_超级列表框->count(), 0);
    EXPECT_FALSE(w.配色版_HTML_分组框->isVisible());
    EXPECT_TRUE(w.CSS_语法提示_超级列表框->isVisible());
    EXPECT_TRUE(globals().htmlEditorMouseReleased);
}

TEST_F(EditorHandlers, RightPressInTheCssEditorPopsUpTheEditMenu) {
    CodeEditor& e = openEditor(&MainWindow::CSS_代码编辑框);
    QTest::mousePress(e.viewport(), Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_TRUE(window().功能菜单->isVisible());
    window().功能菜单->hide();
}

// The JavaScript comment commands live in the edit menu; the JavaScript editor opens it too.
TEST_F(EditorHandlers, RightPressInTheJsEditorPopsUpTheEditMenuThatCommentsIt) {
    CodeEditor& e = openEditor(&MainWindow::JS_代码编辑框);
    globals().activeDialect = "JS";
    e.setUtf8Text("变量 甲 = 1;");
    QTest::mousePress(e.viewport(), Qt::RightButton, {}, QPoint(20, 5));
    QMenu* menu = window().功能菜单;
    ASSERT_TRUE(menu->isVisible());
    QAction* commentOut = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QString::fromUtf8("屏蔽")) commentOut = a;
    ASSERT_NE(commentOut, nullptr);
    commentOut->trigger();
    menu->hide();
    EXPECT_EQ(e.utf8Text(), "//变量 甲 = 1;");
}

TEST_F(EditorHandlers, PositionQueriesReportTheHtmlEditorEvenOnAnotherTab) {
    CodeEditor& e = openEditor(&MainWindow::HTML_代码编辑框);
    MainWindow& w = window();
    // Positions count UTF-8 bytes: line one covers 0 to 8, line two 10 to 13, and line three
    // starts at 15 and ends at 15 + 3 + 3 + 1 = 22.
    e.setUtf8Text("12345678\r\nabc\r\n中文x");
    w.CSS_代码编辑框->setUtf8Text("a\r\nb");
    // Caret 3 is none of the expected values, so a query that read the tab in front would fail.
    w.CSS_代码编辑框->setCaretPos(3);
    w.项目_高级选择夹->setCurrentIndex(1);
    struct Case {
        int caret;
        const char* item;
        const char* message;
    };
    const std::vector<Case> cases{Case{11, "取当前位置", "当前位置是： 11"},
                                  Case{11, "取选择位置", "开始选择位置是： 11\r\n结束选择位置是： 11"},
                                  Case{4, "取行开始位置", "本行开始位置是： 0"},
                                  Case{11, "取行结束位置", "本行结束位置是： 13"},
                                  Case{16, "取行结束位置", "本行结束位置是： 22"}};
    test::DialogScope dialogs;
    for (size_t i = 0; i < cases.size(); ++i) {
        e.setCaretPos(cases[i].caret);
        dialogs->expectMessage(DialogAnswer::Ok);
        w.menuItem(QString::fromUtf8(cases[i].item))->trigger();
        ASSERT_EQ(dialogs->messages.size(), i + 1) << cases[i].item;
        EXPECT_EQ(dialogs->messages[i].text, gb(cases[i].message));
    }
    e.selectRange(2, 12);
    EXPECT_EQ(selectionPositionMessage(e), gb("开始选择位置是： 2\r\n结束选择位置是： 12"));
}

}  // namespace
}  // namespace tarvel
