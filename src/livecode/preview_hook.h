// Hooks the live preview into the main window.
#pragma once

namespace tarvel {

class MainWindow;

// Hands the preview the main window's switches, editor, tab boxes and its
// live-preview browser (made when the first page is shown).
void connectLivePreview(MainWindow& window);

}  // namespace tarvel
