// The one escape form for a value that holds a separator of the format it
// is written in (records, design lines, the side file's cells and blocks).
// A value holding no separator is written as it is, so files written before
// the form existed read as before. An escaped value is "%qarnvet%" and the
// value with each of % | $ - CR LF as "%" and two upper-case hex digits:
// it holds none of the formats' separators or markers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvel {

bool isEscapedField(std::string_view text);
// Always the escaped form.
std::string escapeField(std::string_view value);
// Escaped when the value holds one of the separators or begins like an
// escaped value; otherwise the value unchanged.
std::string escapeFieldHolding(std::string_view value, std::initializer_list<std::string_view> separators);
// The reader's side: an escaped value decoded (a damaged "%" sequence stays
// as it stands), any other text unchanged.
std::string unescapeField(std::string_view text);

}  // namespace tarvel
