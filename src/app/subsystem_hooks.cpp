// The one place where subsystems hook into the main window: connect your
// controls' signals and fill your ShellServices slots here, one call each.
#include "app/main_window.h"
#include "app/shell_services.h"

namespace tarvel {

ShellServices& shellServices() {
    static ShellServices services;
    return services;
}

void connectSubsystems(MainWindow& window) {
    window.connectShellHandlers();
}

}  // namespace tarvel
