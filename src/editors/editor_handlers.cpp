// Mouse, key and position-query handlers of the main window's code editors.
#include "editors/editor_handlers.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>

namespace tarvel {

namespace {

int caretLine(const CodeEditor& editor) { return editor.lineOfPosition(editor.caretPos()); }

// Every key, and every change of the active editor's text (an undo, a paste, a
// designer write), leaves the buttons as the editor now stands.
void followUndoRedo(MainWindow& w, CodeEditor* editor) {
    QObject::connect(editor, &CodeEditor::keyPressHandled, &w,
                     [&w, editor](int) { followUndoState(*w.工具条1, *editor); });
    QObject::connect(editor, &QsciScintilla::textChanged, &w, [&w, editor] {
        if (activeEditor(w) == editor) followUndoState(*w.工具条1, *editor);
    });
}

void closeAidsOnLeftPress(MainWindow& w, CodeEditor* editor, QListWidget* list, QWidget* palette) {
    QObject::connect(editor, &CodeEditor::mousePressedInEditor, &w, [list, palette](Qt::MouseButton b) {
        if (b == Qt::LeftButton) closeHintAids(list, palette);
    });
}

// The edit menu takes the place of the editor's own context menu.
void editMenuOnRightPress(MainWindow& w, CodeEditor* editor) {
    editor->setContextMenuPolicy(Qt::PreventContextMenu);
    editor->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    QObject::connect(editor, &CodeEditor::mousePressedInEditor, &w, [&w](Qt::MouseButton b) {
        if (b == Qt::RightButton) w.功能菜单->popup(QCursor::pos());
    });
}

void connectQuery(MainWindow& w, const char* caption, std::string (*message)(const CodeEditor&)) {
    QAction* item = w.menuItem(QString::fromUtf8(caption));
    if (!item) return;
    QObject::connect(item, &QAction::triggered, &w, [&w, message] { showMessage(message(*w.HTML_代码编辑框)); });
}

}  // namespace

void setUndoRedoButtons(NumberedToolBar& toolbar, bool canUndo, bool canRedo) {
    toolbar.setButtonEnabled(kUndoButton, canUndo);
    toolbar.setButtonEnabled(kRedoButton, canRedo);
}

void closeHintAids(QListWidget* list, QWidget* palette) {
    if (list) {
        list->hide();
        const QSignalBlocker block(list);
        list->clear();
    }
    if (palette) palette->hide();
}

std::string caretPositionMessage(const CodeEditor& editor) {
    return gb("当前位置是： ") + std::to_string(editor.caretPos());
}

std::string selectionPositionMessage(const CodeEditor& editor) {
    return gb("开始选择位置是： ") + std::to_string(editor.selectionStartPos()) + gb("\r\n结束选择位置是： ") +
           std::to_string(editor.selectionEndPos());
}

std::string lineStartPositionMessage(const CodeEditor& editor) {
    return gb("本行开始位置是： ") + std::to_string(editor.lineStartPos(caretLine(editor)));
}

std::string lineEndPositionMessage(const CodeEditor& editor) {
    return gb("本行结束位置是： ") + std::to_string(editor.lineEndPos(caretLine(editor)));
}

void connectEditorHandlers(MainWindow& w) {
    for (CodeEditor* e : {w.HTML_代码编辑框, w.CSS_代码编辑框, w.JS_代码编辑框, w.ASP_代码编辑框, w.VS_代码编辑框,
                          w.PHP_代码编辑框})
        followUndoRedo(w, e);
    closeAidsOnLeftPress(w, w.HTML_代码编辑框, w.HTML_语法提示_超级列表框, w.配色版_HTML_分组框);
    closeAidsOnLeftPress(w, w.CSS_代码编辑框, w.CSS_语法提示_超级列表框, w.配色版_CSS_分组框);
    closeAidsOnLeftPress(w, w.JS_代码编辑框, w.JS_语法提示_超级列表框, w.配色版_JS_分组框);
    QObject::connect(w.HTML_代码编辑框, &CodeEditor::mouseReleasedInEditor, &w, [](Qt::MouseButton b) {
        if (b == Qt::LeftButton) globals().htmlEditorMouseReleased = true;
    });
    // The JavaScript editor too: its comment commands are in this menu, and toolbar 2's edit
    // button stays disabled after a new project.
    for (CodeEditor* e : {w.HTML_代码编辑框, w.CSS_代码编辑框, w.JS_代码编辑框}) editMenuOnRightPress(w, e);
    connectQuery(w, "取当前位置", caretPositionMessage);
    connectQuery(w, "取选择位置", selectionPositionMessage);
    connectQuery(w, "取行开始位置", lineStartPositionMessage);
    connectQuery(w, "取行结束位置", lineEndPositionMessage);
}

}  // namespace tarvel
