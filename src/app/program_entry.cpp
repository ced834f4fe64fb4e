// Start and end of the process.
#include "app/program_entry.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "platform/dialogs.h"
#include "platform/file_password.h"
#include "platform/web_view.h"
#include "reference/js_reference.h"

#include <QApplication>

#include <cstdlib>

namespace tarvel {

int runStartRoutine() {
    // The JavaScript reference is built here once and discarded; the
    // reference tree builds it again when it needs it.
    std::vector<std::string> jsNames, jsHelpTexts;
    loadJsReference(jsNames, jsHelpTexts);
    return 0;
}

void showMainWindow(MainWindow& window) {
    window.show();
    // The keyring may put up its own unlock prompt and wait for the user:
    // the window is there first, and stays responsive.
    startFilePasswordRead();
}

int programEntry(int argc, char** argv) {
    deferBrowserGlContext();
    QApplication app(argc, argv);
    initGlobals();
    std::atexit([] { freeGlobals(); });
    runStartRoutine();
    // Closing or "退出" destroys the window; its destruction ends the loop.
    auto* window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    setDialogParent(window);
    window->onMainWindowCreated();
    showMainWindow(*window);
    const int rc = app.exec();
    delete mainWindow();
    freeGlobals();
    return rc;
}

}  // namespace tarvel
