// The six project pages' code editors on the main window.
#pragma once

#include "core/project_pages.h"

namespace tarvel {

class CodeEditor;
class MainWindow;

CodeEditor* projectEditor(const MainWindow& window, int page);
// The editor of activeDialect, or nullptr when no dialect is active.
CodeEditor* activeEditor(const MainWindow& window);

}  // namespace tarvel
