// Toolbar 2: its seventeen buttons' one click handler and the menu items of
// the compile and the test folder, connected to the main window.
#pragma once

namespace tarvel {

class MainWindow;

// index is the pressed button's number; outside 0 to 16 nothing happens.
void onToolbar2ButtonClicked(int index);

// Connects toolbar 2, the menus "编译" and "历史记录" and the designer's
// "在外部预览" to their handlers.
void connectToolbar2(MainWindow& window);

}  // namespace tarvel
