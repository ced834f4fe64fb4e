// The HTML code editor of the main window.
#include "codegen/live_page.h"

#include "app/main_window.h"

namespace tarvel {

CodeEditor* htmlCodeEditor() {
    MainWindow* window = mainWindow();
    return window ? window->HTML_代码编辑框 : nullptr;
}

}  // namespace tarvel
