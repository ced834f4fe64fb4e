// The code editors' small handlers: undo and redo buttons after keys, a left
// press closing the hint list and palette, the right-press edit menu, and the
// four position queries of the HTML editor.
#pragma once

#include <string>

class QListWidget;
class QWidget;

namespace tarvel {

class CodeEditor;
class MainWindow;
class NumberedToolBar;

// Toolbar 1's undo button (8) and redo button (9).
void setUndoRedoButtons(NumberedToolBar& toolbar, bool canUndo, bool canRedo);

// A left press in an editor: its hint list hidden and emptied, its palette hidden.
void closeHintAids(QListWidget* list, QWidget* palette);

// The position queries' messages (GB2312).
std::string caretPositionMessage(const CodeEditor& editor);
std::string selectionPositionMessage(const CodeEditor& editor);
std::string lineStartPositionMessage(const CodeEditor& editor);
std::string lineEndPositionMessage(const CodeEditor& editor);

void connectEditorHandlers(MainWindow& window);

}  // namespace tarvel
