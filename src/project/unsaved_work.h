// Which project pages hold work that is not saved: the close question and the
// opens ask about these.
#pragma once

#include <string>

namespace tarvel {

class MainWindow;

// The components' design lines and content blocks as they stand; the page's
// own line and the mode line are not part of it.
std::string componentDesignText();

// Components on the canvas that differ from those of the last load or save.
bool htmlDesignUnsaved();

// The page's editor holds text changed since its last load or save; for the
// HTML page also unsaved components.
bool projectUnsaved(const MainWindow& window, int page);

// After a load or a successful save of the page's project.
void markProjectSaved(MainWindow& window, int page);

// What a save took from the page as it began to build the file.
struct PageWork {
    std::string editorText;       // GB2312
    std::string componentDesign;  // the HTML page's components, componentDesignText
};
PageWork pageWorkOf(const MainWindow& window, int page);
// After a successful save of `written`: the page counts as saved only while it
// still holds it. What the user did while the save waited for the keyring is
// not in the file, and stays unsaved.
void markProjectSaved(MainWindow& window, int page, const PageWork& written);

}  // namespace tarvel
