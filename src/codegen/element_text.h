// The text a user typed into a canvas text block or edit box, put into that
// component's element in the page code as the generators write it.
#pragma once

#include "core/code_mode.h"

#include <string>
#include <string_view>

namespace tarvel {

// The page with the lines between the named text block's font lines holding
// the text, each line as element text (elementText) followed by the mode's
// line break. The block is found by its exact id inside the element whose
// style rule the page holds; a page without it comes back as its lines each
// followed by CRLF.
std::string pageWithTextBlockText(std::string_view page, CodeMode mode, std::string_view name, std::string_view text);

// The page with the named edit box holding the text: a single-line box's
// value attribute (none for an empty text) the first line, a multi-line box's
// lines between its text-area lines all of it as element text; a password
// box keeps no text. Found and returned as pageWithTextBlockText does.
std::string pageWithEditBoxText(std::string_view page, CodeMode mode, std::string_view name, std::string_view text);

}  // namespace tarvel
