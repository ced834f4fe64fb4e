// The English-mode full-page generator: the whole design written as plain
// HTML, one style element per component in the head and one element block
// per component in the body, with event attributes and handler stubs.
#pragma once

#include "codegen/page_design.h"

#include <string>

namespace tarvel {

// The page text (GB2312, CRLF line ends) of a design.
std::string buildPageEnglish(const PageDesign& design);

// One run on the live designer while English mode is on: shows the designer
// window, writes the page as the whole text of HTML_代码编辑框 and shows it.
void generatePageEnglish();

}  // namespace tarvel
