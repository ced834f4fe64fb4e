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

constexpr int kToolbar1ButtonCount = 19;
constexpr int kUndoButton = 8;
constexpr int kRedoButton = 9;
constexpr int kCompileButton = 18;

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
// "新建(&X)" and button 0: resets the design model and shows the start page.
void onNewMenuSelected(MainWindow& window);

// The design model part of a new project: counters at 0, records, the event
// registry, combo-box item lists and last-event keys emptied, the page as
// current component, HTML as dialect.
void resetDesignModel(Globals& g);

// An undo or redo that finds nothing to do turns its own button off and the
// other on; one that acts keeps its own button on.
void onUndoButtonClicked(CodeEditor& editor, NumberedToolBar& toolbar);
void onRedoButtonClicked(CodeEditor& editor, NumberedToolBar& toolbar);

void connectToolbar1(MainWindow& window);

}  // namespace tarvel
