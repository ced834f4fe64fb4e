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

}  // namespace tarvel
