// The names on a line that the translator leaves as written: an element's id
// and an id selector name an element, whatever keys they hold.
#pragma once

#include "translate/line_translation.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvel {

// Byte positions of the line as given, the end past the name's last byte.
struct NameSpan {
    uint32_t start;
    uint32_t end;
};

// The names on a line that the table's translation keeps, ascending and
// apart: on a tag line the value of each tag's 身份= or id= (any case),
// as the tag reader reads it (quoted whole, or bare up to a blank or ">");
// on a tag or declaration line the name after each "#" with its escapes, as
// cssIdentifierEnd reads it. Script lines hold none. A name of ASCII bytes
// alone is left out: no token the translator looks up, and no occurrence of
// one, starts in it.
//
// A token that starts in a name is not looked up, and no search for a token
// takes an occurrence that starts in one; every other token is translated
// as before.
void findNames(std::string_view line, TableKind kind, std::vector<NameSpan>& names);
// The same for a line cut already: its delimiters and markers tell which
// lines need reading and how far.
void findNames(const CutLine& line, TableKind kind, std::vector<NameSpan>& names);

}  // namespace tarvel
