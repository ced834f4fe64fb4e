// Toolbar 1: the new-project command, the file menus, the edit commands of
// the active dialect's editor with the undo/redo state rule, the find
// window, the alignment tools and the compile menu.
#pragma once

#include <array>
#include <functional>

namespace tarvel {

class CodeEditor;
class MainWindow;
class NumberedToolBar;
struct Globals;

// Toolbar 1's buttons by number, in the toolbar's order.
constexpr int kNewButton = 0;
constexpr int kOpenButton = 1;
constexpr int kSaveButton = 2;
constexpr int kSaveAsButton = 3;
constexpr int kSelectAllButton = 4;
constexpr int kCutButton = 5;
constexpr int kCopyButton = 6;
constexpr int kPasteButton = 7;
constexpr int kUndoButton = 8;
constexpr int kRedoButton = 9;
constexpr int kFindButton = 10;
constexpr int kAlignLeftButton = 11;
constexpr int kAlignRightButton = 12;
constexpr int kAlignTopButton = 13;
constexpr int kAlignBottomButton = 14;
constexpr int kSameWidthButton = 15;
constexpr int kSameHeightButton = 16;
constexpr int kSameSizeButton = 17;
constexpr int kCompileButton = 18;
constexpr int kToolbar1ButtonCount = 19;

// The operations other subsystems give toolbar 1; an empty slot does nothing.
struct Toolbar1Operations {
    // Buttons 11 to 17 (index button - 11): align left, right, top, bottom,
    // same width, same height, same size, on the group selection.
    std::array<std::function<void()>, 7> alignment;
    // Button 10: opens the find window.
    std::function<void()> loadTextFindWindow;
};
Toolbar1Operations& toolbar1Operations();

// The click of button `button`; numbers outside 0 to 18 do nothing.
void onToolbar1ButtonClicked(MainWindow& window, int button);
// "新建(&X)" and button 0: shows the start page (which resets the design model
// when it clears the page).
void onNewMenuSelected(MainWindow& window);

// A page to compile is there, made new or opened: the compile button (▶)
// pops up the compile menu until the next 新建.
void enableCompileButton(MainWindow& window);

// The design model of a cleared page: counters at 0, records, the event
// registry, combo-box item lists and last-event keys emptied, the page as
// current component, HTML as dialect.
void resetDesignModel(Globals& g);

// Undo or redo when the editor has something to undo or redo; either way the
// buttons then follow the editor.
void onUndoButtonClicked(CodeEditor& editor, NumberedToolBar& toolbar);
void onRedoButtonClicked(CodeEditor& editor, NumberedToolBar& toolbar);
// The undo and redo buttons say whether the editor has something to undo or redo.
void followUndoState(NumberedToolBar& toolbar, const CodeEditor& editor);

void connectToolbar1(MainWindow& window);

}  // namespace tarvel
