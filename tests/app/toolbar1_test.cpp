// Toolbar 1: the undo/redo rule, the edit buttons on the active editor, the
// alignment slots and the new-project command.
#include "app/toolbar1.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "core/globals.h"
#include "designer/component_creation.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace tarvel {
namespace {

// Sends button numbers through toolbar 1's signal and checks what reaches the editors, the
// clipboard, the design model and the designer window. The edit buttons find their editor through
// the active dialect in the globals, so tests set that after start() and before clicking. Undo and
// redo states are compared with the editor's history, whether a change came from a button, a key,
// the menu or a new text. Button 0 and onNewMenuSelected both lead to the start page, which hides
// the project tabs but leaves the model and the editors' texts in place.
class Toolbar1 : public test::MainWindowTest {
protected:
    // Emitting the signal bypasses the enabled state, so the command behind a disabled button can
    // be run too.
    void click(int button) { emit window().工具条1->buttonClicked(button); }
    bool enabled(int button) { return window().工具条1->buttonEnabled(button); }
    // Each dialect with its editor, in the tabs' order.
    static std::vector<std::pair<const char*, CodeEditor*>> dialectEditors(MainWindow& w) {
        return {{"HTML", w.HTML_代码编辑框}, {"CSS", w.CSS_代码编辑框}, {"JS", w.JS_代码编辑框},
                {"ASP", w.ASP_代码编辑框},   {"VS", w.VS_代码编辑框},   {"PHP", w.PHP_代码编辑框}};
    }
    // Sets the buttons directly, without touching an editor, so a test can begin from states that
    // its history would not give.
    void setUndoRedo(bool undo, bool redo) {
        window().工具条1->setButtonEnabled(kUndoButton, undo);
        window().工具条1->setButtonEnabled(kRedoButton, redo);
    }
};

TEST_F(Toolbar1, UndoAndRedoButtonsFollowEveryEditor) {
    for (const auto& [dialect, e] : dialectEditors(start())) {
        SCOPED_TRACE(dialect);
        globals().activeDialect = dialect;
        // Loading leaves nothing to undo. The two texts set next are therefore the whole history,
        // and two undos lead from "ab" through "a" back to the empty text.
        e->loadGbText("");
        e->setUtf8Text("a");
        e->setUtf8Text("ab");
        setUndoRedo(true, false);
        click(kUndoButton);
        EXPECT_EQ(e->utf8Text(), "a");
        EXPECT_TRUE(enabled(kUndoButton));
        EXPECT_TRUE(enabled(kRedoButton));  // right after an undo there is something to redo
        click(kRedoButton);
        EXPECT_EQ(e->utf8Text(), "ab");
        EXPECT_TRUE(enabled(kUndoButton));
        EXPECT_FALSE(enabled(kRedoButton));  // nothing left to redo
        click(kUndoButton);
        click(kUndoButton);
        EXPECT_EQ(e->utf8Text(), "");
        EXPECT_FALSE(enabled(kUndoButton));
        EXPECT_TRUE(enabled(kRedoButton));
        click(kUndoButton);  // nothing to undo: the buttons stay as the editor stands
        EXPECT_FALSE(enabled(kUndoButton));
        EXPECT_TRUE(enabled(kRedoButton));
        e->setUtf8Text("c");  // a new change ends what could be redone
        EXPECT_TRUE(enabled(kUndoButton));
        EXPECT_FALSE(enabled(kRedoButton));
    }
}

TEST_F(Toolbar1, KeysAndTheMenuUndoLeaveTheButtonsAsTheEditorStands) {
    MainWindow& w = start();
    // The undo menu item further down needs an active dialect to find the editor; the keys go to
    // the editor itself.
    globals().activeDialect = "HTML";
    CodeEditor* e = w.HTML_代码编辑框;
    e->loadGbText("");
    e->setFocus();
    // Typing and the shortcuts never pass through toolbar 1, so its buttons can only be right if
    // they follow the editor's own state.
    QTest::keyClicks(e, "xy");
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(enabled(kRedoButton));
    QTest::keyClick(e, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(enabled(kRedoButton));
    EXPECT_TRUE(enabled(kUndoButton));
    w.menuItem(QString::fromUtf8("撤销"))->trigger();
    EXPECT_TRUE(enabled(kRedoButton));
}

TEST_F(Toolbar1, WithoutAnActiveEditorTheEditButtonsDoNothing) {
    MainWindow& w = start();
    globals().activeDialect = "";
    w.HTML_代码编辑框->setUtf8Text("abc");
    // The selection and the clipboard text give cut, copy and paste something to work on, so
    // acting on the HTML editor by mistake would show in the text or the clipboard.
    w.HTML_代码编辑框->selectRange(0, 1);
    QApplication::clipboard()->setText("clip");
    // Two opposite settings are tried, because code that forced fixed button states could match
    // one of them by chance.
    for (const auto& [undo, redo] : {std::pair{true, false}, std::pair{false, true}}) {
        setUndoRedo(undo, redo);
        for (int b = 4; b <= 9; ++b) click(b);
        EXPECT_EQ(enabled(kUndoButton), undo);
        EXPECT_EQ(enabled(kRedoButton), redo);
    }
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), "abc");
    EXPECT_EQ(QApplication::clipboard()->text(), "clip");
}

TEST_F(Toolbar1, EditButtonsActOnEachDialectsEditor) {
    for (const auto& [dialect, editor] : dialectEditors(start())) {
        SCOPED_TRACE(dialect);
        globals().activeDialect = dialect;
        editor->setUtf8Text("中文x");
        click(4);  // select all
        click(6);  // copy
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("中文x"));
        // Relies on the selection made by button 4 still being there after the copy.
        click(5);  // cut
        EXPECT_EQ(editor->utf8Text(), "");
        click(7);  // paste
        // The second paste goes in behind the first, which shows that pasting leaves the cursor
        // after the inserted text.
        click(7);
        EXPECT_EQ(editor->utf8Text(), "中文x中文x");
    }
}

TEST_F(Toolbar1, AlignmentButtonsCallTheirOperations) {
    start();
    std::vector<int> called;
    // Buttons 11 to 17 fill slots 0 to 6, so 17 lands in slot 6. The number is captured by value
    // because the loop variable is gone when the operation runs.
    for (int b = 11; b <= 17; ++b) toolbar1Operations().alignment[static_cast<size_t>(b - 11)] = [&called, b] { called.push_back(b); };
    // 19 and -1 have no alignment slot and must add nothing; the others have to arrive in the
    // order clicked.
    for (int b : {15, 16, 17, 11, 19, -1}) click(b);
    EXPECT_EQ(called, (std::vector<int>{15, 16, 17, 11}));
    // The operations outlive this test, so they are emptied before the local vector they refer to
    // goes away.
    toolbar1Operations() = {};
    click(12);  // an empty slot does nothing
}

TEST_F(Toolbar1, ResetDesignModelEmptiesTheModel) {
    Globals& g = globals();
    // Every kind gets values that differ from the empty state, so one left out of the reset would
    // show up below.
    for (KindModel& k : g.kinds) {
        k.counter = 7;
        k.records = {"a|b"};
        k.eventKey = gb("按钮1_单击");
    }
    g.eventRegistryKeys = {gb("按钮1|3")};
    g.eventRegistryLabels = {gb("√单击")};
    g.comboBoxItemLists = {gb("组合框1|甲")};
    g.pageEventKey = gb("开发窗口_载入");
    g.currentComponentName = gb("按钮1");
    resetDesignModel(g);
    for (const KindModel& k : g.kinds) {
        EXPECT_EQ(k.counter, 0);
        EXPECT_TRUE(k.records.empty());
        EXPECT_TRUE(k.eventKey.empty());
    }
    EXPECT_TRUE(g.eventRegistryKeys.empty());
    EXPECT_TRUE(g.eventRegistryLabels.empty());
    EXPECT_TRUE(g.comboBoxItemLists.empty());
    EXPECT_TRUE(g.pageEventKey.empty());
    // These two are not emptied: the current component becomes the development window and the
    // dialect goes back to HTML.
    EXPECT_EQ(g.currentComponentName, gb("开发窗口"));
    EXPECT_EQ(g.activeDialect, "HTML");
}

TEST_F(Toolbar1, NewShowsTheStartPage) {
    MainWindow& w = start();
    DesignerWindow* d = w.designerWindow();
    // The negative position is that of a scrolled canvas. New moves it back to (0, 0) and
    // remembers its size, 640 x 480, as text.
    d->窗口画板->setGeometry(-20, -30, 640, 480);
    w.项目_高级选择夹->show();
    w.项目_高级选择夹->setTabVisible(2, true);
    w.项目_高级选择夹->setCurrentIndex(2);
    w.高级表格1->setEnabled(true);
    w.HTML_转换_代码编辑框->show();
    w.HTML_代码编辑框->setUtf8Text("<p>");
    // All buttons start enabled, so the checks below show that New disables 1 to 9 and leaves 0
    // and 10 alone.
    for (int b = 0; b < 17; ++b) w.工具条2->setButtonEnabled(b, true);
    w.工具条1->setButtonEnabled(kCompileButton, true);
    setUndoRedo(true, false);
    click(0);
    const Globals& g = globals();
    EXPECT_EQ(g.rememberedCanvasWidth, "640");
    EXPECT_EQ(g.rememberedCanvasHeight, "480");
    EXPECT_EQ(g.activeDialect, "HTML");
    EXPECT_FALSE(d->新建窗口_画板->isHidden());
    EXPECT_EQ(d->新建窗口_画板->size(), QSize(552, 392));
    // The position and size are fixed, whatever they were before; the window is 23 higher than the
    // start page inside it, 415 against 392.
    EXPECT_EQ(d->geometry(), QRect(218, 104, 552, 415));
    EXPECT_FALSE(d->isHidden());
    EXPECT_FALSE(d->titleBarButtonsVisible());
    EXPECT_EQ(d->borderStyle(), 2);
    EXPECT_TRUE(d->横向滚动条1->isHidden());
    EXPECT_TRUE(d->纵向滚动条1->isHidden());
    EXPECT_EQ(d->窗口画板->pos(), QPoint(0, 0));
    EXPECT_EQ(w.项目_高级选择夹->currentIndex(), 0);
    EXPECT_TRUE(w.项目_高级选择夹->isHidden());
    EXPECT_FALSE(w.高级表格1->isEnabled());
    EXPECT_TRUE(w.HTML_转换_代码编辑框->isHidden());
    for (int b = 1; b <= 9; ++b) EXPECT_FALSE(w.工具条2->buttonEnabled(b)) << b;
    EXPECT_TRUE(w.工具条2->buttonEnabled(0));
    EXPECT_TRUE(w.工具条2->buttonEnabled(10));
    EXPECT_FALSE(enabled(kCompileButton));
    EXPECT_TRUE(enabled(kUndoButton));  // the undo and redo buttons stay as they were
    EXPECT_FALSE(enabled(kRedoButton));
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), "<p>");  // the start page asks before clearing
}

TEST_F(Toolbar1, NewTwiceRemembersTheSecondCanvasSize) {
    MainWindow& w = start();
    DesignerWindow* d = w.designerWindow();
    d->窗口画板->resize(700, 500);
    click(0);
    d->窗口画板->resize(300, 200);
    QWidget* startPage = d->新建窗口_画板;
    // Spoils the start page's size, so that the second New has to set it again rather than find it
    // right.
    startPage->resize(10, 10);
    click(0);
    EXPECT_EQ(globals().rememberedCanvasWidth, "300");
    EXPECT_EQ(globals().rememberedCanvasHeight, "200");
    EXPECT_EQ(startPage->size(), QSize(552, 392));
    EXPECT_EQ(d->geometry(), QRect(218, 104, 552, 415));
    EXPECT_TRUE(w.项目_高级选择夹->isHidden());
}

TEST_F(Toolbar1, NewRestoresAMinimisedDesigner) {
    MainWindow& w = start();
    DesignerWindow* d = w.designerWindow();
    // Small, minimised and hidden at once: New has to undo all three before the start page can be
    // seen.
    d->setGeometry(5, 5, 100, 80);
    d->setWindowState(Qt::WindowMinimized);
    d->hide();
    onNewMenuSelected(w);
    EXPECT_EQ(d->windowState(), Qt::WindowNoState);
    EXPECT_FALSE(d->isHidden());
    EXPECT_EQ(d->geometry(), QRect(218, 104, 552, 415));
}

// The start page empties the model when it clears the page; New alone keeps it.
TEST_F(Toolbar1, NewKeepsTheModelTheCanvasAndTheEditors) {
    MainWindow& w = start();
    Globals& g = globals();
    g.kind(ComponentKind::Label).counter = 4;
    g.kind(ComponentKind::Label).records = {"x"};
    g.eventRegistryKeys = {"k"};
    g.comboBoxItemLists = {gb("组合框1|甲|")};
    w.CSS_代码编辑框->setUtf8Text("a{}");
    // The tab's title counts as kept state as well, since it carries the name of the open file.
    w.项目_高级选择夹->setTabText(1, "a.ZivCSS");
    onNewMenuSelected(w);
    EXPECT_EQ(g.kind(ComponentKind::Label).counter, 4);
    EXPECT_EQ(g.kind(ComponentKind::Label).records, std::vector<std::string>{"x"});
    EXPECT_EQ(g.eventRegistryKeys, std::vector<std::string>{"k"});
    EXPECT_EQ(g.comboBoxItemLists, std::vector<std::string>{gb("组合框1|甲|")});
    EXPECT_EQ(w.CSS_代码编辑框->utf8Text(), "a{}");
    EXPECT_EQ(w.项目_高级选择夹->tabText(1), "a.ZivCSS");
}

TEST_F(Toolbar1, ALabelDrawnAfterNewNeverReusesAKeptNumber) {
    MainWindow& w = start();
    Globals& g = globals();
    createComponent(ComponentKind::Label, {10, 10}, {80, 30});
    createComponent(ComponentKind::Label, {10, 40}, {80, 60});
    // New keeps this counter at 2, so the next label becomes number 3. Starting again from 0 would
    // give a second 标签1 beside the one still on the canvas.
    ASSERT_EQ(g.kind(ComponentKind::Label).counter, 2);
    onNewMenuSelected(w);
    createComponent(ComponentKind::Label, {10, 70}, {80, 90});
    const KindModel& labels = g.kind(ComponentKind::Label);
    ASSERT_EQ(labels.controls.size(), 3u);  // New keeps the live components
    EXPECT_EQ(liveComponentName(ComponentKind::Label, controlWidget(labels.controls.back())), gb("标签3"));
    ASSERT_EQ(labels.records.size(), 3u);
    // Searching backwards from position 0 tests for a prefix only, and the bar after the name
    // keeps a longer one such as 标签12 from matching.
    EXPECT_EQ(labels.records[0].rfind(gb("标签1|"), 0), 0u) << gbToUtf8(labels.records[0]);
}

TEST_F(Toolbar1, CtrlXCutsInAnEditorAndStartsANewProjectElsewhere) {
    MainWindow& w = start();
    w.show();
    // Keyboard focus, which decides what Ctrl+X does here, is only reliable once the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    globals().activeDialect = "CSS";
    CodeEditor* e = w.CSS_代码编辑框;
    w.项目_高级选择夹->show();
    w.项目_高级选择夹->setTabVisible(1, true);
    w.项目_高级选择夹->setCurrentIndex(1);
    e->show();
    e->setUtf8Text("abc");
    e->selectRange(0, 1);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(e->utf8Text(), "bc");
    EXPECT_FALSE(w.项目_高级选择夹->isHidden());  // no new project
    // A disabled widget cannot take the focus, so the table is enabled before the same key is sent
    // to it.
    w.高级表格1->setEnabled(true);
    w.高级表格1->setFocus();
    QTest::keyClick(w.高级表格1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(w.项目_高级选择夹->isHidden());
    EXPECT_FALSE(w.designerWindow()->新建窗口_画板->isHidden());
}

}  // namespace
}  // namespace tarvel
