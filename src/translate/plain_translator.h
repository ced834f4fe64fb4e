// The translator read directly: tables and delimiters split afresh for every
// line and every token compared with the table lines in order. Slow; kept to
// check the indexed translator against and to measure it by.
#pragma once

#include "translate/line_translation.h"

#include <string>
#include <string_view>

namespace tarvel {

// One line through the kind's table given as its CRLF-separated text, its
// names as written.
std::string plainTranslateLine(std::string_view line, TableKind kind, const std::string& tableText);
// translateHtmlText with every line translated the direct way.
std::string plainTranslateHtmlText(const std::string& gb2312);

}  // namespace tarvel
