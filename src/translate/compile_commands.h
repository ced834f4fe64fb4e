// The compile on the main window: the menu items "测试编译" and "完全编译",
// the editors and captions read, the log and monitor boxes written.
#pragma once

#include "translate/compile.h"

#include <string>

namespace tarvel {

class MainWindow;

// The request for activeDialect as the window and the globals stand.
CompileRequest compileRequestFromWindow(const MainWindow& window);

// Compiles activeDialect with compileMode as set by the caller; returns
// "目前没有内容" when a Chinese-mode HTML compile found no text, else empty.
std::string compileActiveDialect();
void onFullCompileMenuSelected();
void onTestCompileMenuSelected();

// The page that run and preview may show, or empty with the message given
// when there is none.
std::string compiledPageToShow();

}  // namespace tarvel
