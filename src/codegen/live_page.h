// The HTML code editor that the page generators write into.
#pragma once

namespace tarvel {

class CodeEditor;

// HTML_代码编辑框 of the main window; nullptr while there is none.
CodeEditor* htmlCodeEditor();

}  // namespace tarvel
