// The embedded tables of the CSS and JavaScript hints: the CSS property hint
// list, the CSS value table and the two JavaScript name lists (GB2312, CRLF
// between lines, none after the last).
#pragma once

#include "editors/html_hint_tables.h"

#include <string>
#include <vector>

namespace tarvel {

const std::string& cssPropertyHintText();
// Lines "property-value,value,...".
const std::string& cssValueTableText();
const std::string& jsMemberHintText();
const std::string& jsTypeMemberHintText();

// What opening or starting a CSS or JavaScript file does to the hint arrays.
void loadCssPropertyHints();
void loadJsHintLists();

// The value table split into key and values (the same line form as the
// tag-attribute table).
std::vector<TagAttributeLine> cssValueLines();

}  // namespace tarvel
