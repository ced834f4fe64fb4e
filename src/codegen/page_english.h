// The English-mode full-page generator: the whole design written as plain
// HTML, one style element per component in the head and one element block
// per component in the body, with event attributes and handler stubs.
#pragma once

#include "codegen/page_design.h"

#include <string>

namespace tarvel {

class CodeEditor;

// The page text (GB2312, CRLF line ends) of a design.
std::string buildPageEnglish(const PageDesign& design);

// One run on the live designer: shows the designer window, writes the page
// as the editor's whole text and shows the editor.
void generatePageEnglishInto(CodeEditor& htmlEditor);
// The same into HTML_代码编辑框 (only the designer window is shown before it exists).
void generatePageEnglish();

}  // namespace tarvel
