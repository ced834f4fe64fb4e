// Ending the program: the close request with its save question, and "退出".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

class MainWindow;

// One file the close request writes, with the message shown if it fails.
struct ProjectFileWrite {
    std::string path;             // GB2312
    std::optional<std::string> bytes;  // nothing when the encryption failed
    std::string failureMessage;   // GB2312
};

struct ActiveProject {
    std::string dialect;     // activeDialect
    std::string caption;     // GB2312 caption of the dialect's project page
    std::string editorText;  // GB2312
    std::string designText;  // HTML: design lines, page line, mode line
    std::string sideText;    // HTML: the content blocks
};

// The project file and, for HTML, its side file, under the run directory's
// dialect folder; nothing for a dialect outside the six.
std::vector<ProjectFileWrite> projectWritesOnClose(const ActiveProject& project, const std::string& runDir);

// Asks "是否保存当前项目！" for the page's project (its caption as the title)
// and saves it on Yes; false when the save failed.
bool askToSaveProject(MainWindow& window, int page);

// The main window's close request: asks the question for every project with
// unsaved work in turn; false keeps the window open because a save failed,
// so nothing typed is lost.
bool onMainWindowCloseRequested(MainWindow& window);
// "退出": the close request, then the window closes.
void onExitMenuSelected(MainWindow& window);

void connectCloseRequest(MainWindow& window);

}  // namespace tarvel
