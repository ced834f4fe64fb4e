// Toolbar 1's buttons and the new-project command.
#include "app/toolbar1.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace tarvel {
namespace {

void popUp(QMenu* menu) { menu->popup(QCursor::pos()); }

void call(const std::function<void()>& operation) {
    if (operation) operation();
}

// Buttons 4 to 9 on the active dialect's editor; without one they do nothing.
void editCommand(MainWindow& w, int button) {
    CodeEditor* e = activeEditor(w);
    if (!e) return;
    switch (button) {
    case kSelectAllButton: e->selectAll(); break;
    case kCutButton: e->cut(); break;
    case kCopyButton: e->copy(); break;
    case kPasteButton: e->paste(); break;
    case kUndoButton: onUndoButtonClicked(*e, *w.工具条1); break;
    case kRedoButton: onRedoButtonClicked(*e, *w.工具条1); break;
    default: break;
    }
}

void showStartPage(MainWindow& w, DesignerWindow& d) {
    d.新建窗口_画板->raise();
    // A component under the start page keeps no keys: an arrow would move it
    // unseen, a letter would go into it.
    if (QWidget* focus = QApplication::focusWidget(); focus && d.窗口画板->isAncestorOf(focus)) focus->clearFocus();
    if (d.windowState() & Qt::WindowMinimized) d.setWindowState(Qt::WindowNoState);
    d.新建窗口_画板->show();
    {
        // The page switch's own handler would dock the designer over the page.
        const QSignalBlocker quiet(w.项目_高级选择夹);
        w.项目_高级选择夹->setCurrentIndex(kHtmlPage);
    }
    w.项目_高级选择夹->hide();
    globals().activeDialect = "HTML";
    w.高级表格1->setEnabled(false);
    d.setGeometry(218, 104, 552, 415);
    d.show();
    d.raise();
    d.setTitleBarButtonsVisible(false);
    w.HTML_转换_代码编辑框->hide();
    d.横向滚动条1->hide();
    d.纵向滚动条1->hide();
    d.setBorderStyle(2);
    d.新建窗口_画板->resize(552, 392);
    d.窗口画板->move(0, 0);
}

}  // namespace

Toolbar1Operations& toolbar1Operations() {
    static Toolbar1Operations operations;
    return operations;
}

void onUndoButtonClicked(CodeEditor& e, NumberedToolBar& t) {
    if (e.canUndo()) e.undo();
    followUndoState(t, e);
}

void followUndoState(NumberedToolBar& t, const CodeEditor& e) {
    t.setButtonEnabled(kUndoButton, e.canUndo());
    t.setButtonEnabled(kRedoButton, e.canRedo());
}

void onRedoButtonClicked(CodeEditor& e, NumberedToolBar& t) {
    if (e.canRedo()) e.redo();
    followUndoState(t, e);
}

void onToolbar1ButtonClicked(MainWindow& w, int button) {
    if (button == kNewButton) onNewMenuSelected(w);
    else if (button == kOpenButton) popUp(w.打开菜单);
    else if (button == kSaveButton) popUp(w.保存菜单);
    else if (button == kSaveAsButton) popUp(w.另存为菜单);
    else if (button >= kSelectAllButton && button <= kRedoButton) editCommand(w, button);
    else if (button == kFindButton) call(toolbar1Operations().loadTextFindWindow);
    else if (button >= kAlignLeftButton && button <= kSameSizeButton)
        call(toolbar1Operations().alignment[static_cast<size_t>(button - kAlignLeftButton)]);
    else if (button == kCompileButton) popUp(w.编译菜单);
}

void enableCompileButton(MainWindow& w) { w.工具条1->setButtonEnabled(kCompileButton, true); }

void resetDesignModel(Globals& g) {
    g.activeDialect = "HTML";
    g.currentKind.reset();
    g.currentComponentName = pageComponentName();
    for (KindModel& k : g.kinds) {
        k.counter = 0;
        k.records = {};
        k.eventKey = {};
    }
    g.eventRegistryKeys = {};
    g.eventRegistryLabels = {};
    // A new project's first combo box must not meet the last project's items.
    g.comboBoxItemLists = {};
    g.pageEventKey = {};
}

void onNewMenuSelected(MainWindow& w) {
    DesignerWindow* d = w.designerWindow();
    Globals& g = globals();
    if (d) {
        g.rememberedCanvasHeight = std::to_string(d->窗口画板->height());
        g.rememberedCanvasWidth = std::to_string(d->窗口画板->width());
        showStartPage(w, *d);
    }
    for (int b = 1; b <= 9; ++b) w.工具条2->setButtonEnabled(b, false);
    w.工具条1->setButtonEnabled(kCompileButton, false);
    // The model is emptied with the page, when the start page clears it: a
    // page kept on "No" keeps its counters, records and item lists.
    g.activeDialect = "HTML";
    // The page is current: no command reaches a component kept behind the start page.
    g.currentKind.reset();
    g.currentComponentName = pageComponentName();
}

void connectToolbar1(MainWindow& w) {
    QObject::connect(w.工具条1, &NumberedToolBar::buttonClicked, &w,
                     [&w](int button) { onToolbar1ButtonClicked(w, button); });
    if (QAction* item = w.menuItem(QString::fromUtf8("新建(&X)"))) {
        // Inside a code editor Ctrl+X cuts: the editor claims its bound keys first.
        QObject::connect(item, &QAction::triggered, &w, [&w] { onNewMenuSelected(w); });
    }
}

}  // namespace tarvel
