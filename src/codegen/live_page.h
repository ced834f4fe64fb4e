// The HTML code editor that the page generators write into.
#pragma once

namespace tarvel {

class CodeEditor;

// HTML_代码编辑框, found by its name once the main window exists; nullptr before.
CodeEditor* htmlCodeEditor();

}  // namespace tarvel
