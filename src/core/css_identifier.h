// Names as CSS selectors.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

// A name as a CSS selector writes it after "#", so "#" + cssIdentifier(id)
// selects the element of that id: an ASCII byte other than a letter, a
// digit, "_" or "-" after a backslash ("选\ 我", "是\>否"); a control byte,
// and a digit that would start the name, as a hex escape ("\31 号"). A
// character the Chinese preview's half-width pass would change (full-width
// forms, the full-width blank, curly quotes) as a hex escape too ("\ff1e "),
// which the pass keeps, as the Chinese id keeps it as a character
// reference. Other characters as they are.
std::string cssIdentifier(std::string_view name);
// The reader's side: where the name that a selector writes from `at` on
// ends. It runs over letters, digits, "_", "-", characters of two bytes and
// more, and backslash escapes: a hex escape with the one blank after it, or
// the character after the backslash. cssIdentifierEnd("#" + cssIdentifier(n)
// + " {", 1) == 1 + cssIdentifier(n).size().
size_t cssIdentifierEnd(std::string_view text, size_t at);
// Whether cssIdentifier gives the name back unchanged (most names do).
bool cssIdentifierIsName(std::string_view name);

}  // namespace tarvel
