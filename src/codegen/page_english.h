// The English-mode full-page generator: the whole design written as plain
// HTML, one style element per component in the head and one element block
// per component in the body, with event attributes and handler stubs.
#pragma once

#include "core/page_design.h"

#include <string>

namespace tarvel {

// The page text (GB2312, CRLF line ends) of a design.
std::string buildPageEnglish(const PageDesign& design);

}  // namespace tarvel
