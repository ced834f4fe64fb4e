// The calls the shell makes into other subsystems at fixed points of its
// start-up, page switch, tool windows and close request. Each subsystem fills
// its slot in connectSubsystems (subsystem_hooks.cpp); an empty slot is skipped.
#pragma once

#include <functional>

namespace tarvel {

class DesignerWindow;
class MainWindow;

struct ShellServices {
    // Start-up
    std::function<void()> fillExampleList;
    std::function<void()> loadHtmlTagHints;
    std::function<void()> refreshFileBrowser;
    // HTML page switch
    std::function<void()> loadPageProperties;
    std::function<void()> fillPageEventList;
    // Toolbar 2's tool windows
    std::function<void()> loadColourToolWindow;
    std::function<void()> loadSettingsWindow;
    // The close request; false keeps the window open.
    std::function<bool()> mainWindowCloseRequested;
};

ShellServices& shellServices();

// Connects every subsystem's handlers to the main window's controls and fills
// the shell services; the main window calls it once its controls exist.
void connectSubsystems(MainWindow& window);

}  // namespace tarvel
