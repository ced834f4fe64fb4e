// The translator read directly: tables and delimiters split afresh for every
// line and every token compared with the table lines in order. Slow; kept to
// check the indexed translator against and to measure it by.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

// One line through a table given as its CRLF-separated text.
std::string plainTranslateLine(std::string_view line, const std::string& tableText);
// translateHtmlText with every line translated the direct way.
std::string plainTranslateHtmlText(const std::string& gb2312);

}  // namespace tarvel
