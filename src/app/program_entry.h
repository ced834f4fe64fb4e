// Process entry: global state, start routine, main window and message loop.
#pragma once

namespace tarvel {

class MainWindow;

int programEntry(int argc, char** argv);
int runStartRoutine();
// Shows the created main window, then starts the run's keyring read.
void showMainWindow(MainWindow& window);

}  // namespace tarvel
