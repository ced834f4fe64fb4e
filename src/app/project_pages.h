// The six project pages: their dialect texts and code editors.
#pragma once

#include <string>

namespace tarvel {

class CodeEditor;
class MainWindow;

constexpr int kHtmlPage = 0;
constexpr int kCssPage = 1;
constexpr int kJsPage = 2;
constexpr int kProjectPageCount = 6;

// "HTML", "CSS", "JS", "ASP", "VS", "PHP"; empty outside 0 to 5.
std::string dialectOfPage(int page);
// The page of an activeDialect text, or -1.
int pageOfDialect(const std::string& dialect);
CodeEditor* projectEditor(const MainWindow& window, int page);
// The editor of activeDialect, or nullptr when no dialect is active.
CodeEditor* activeEditor(const MainWindow& window);

}  // namespace tarvel
