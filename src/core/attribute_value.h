// The one form of an attribute value in page code, its writer and its
// reader, and element text written as data.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

// A value holding a blank, a tab, '"', '\'', '<', '>' or '&' cannot stand
// bare on a tag line.
bool attributeValueNeedsQuotes(std::string_view value);
// Such a value between double quotes with & " < > as &amp; &quot; &lt; &gt;;
// every other value as it is, byte for byte.
std::string attributeValue(std::string_view value);
// A field " key=value" with its value written as attributeValue does; a
// field without "=" as it is.
std::string attributeField(std::string_view field);
// The reader's side: a quoted value's text, the entities decoded; a bare
// value as it stands.
std::string attributeValueText(std::string_view written);

// Where a value written from `from` on ends: past its closing quote when it
// opens with '"'; otherwise, or when the quote is never closed, npos, and the
// caller's own rule for a bare value holds.
size_t quotedValueEnd(std::string_view line, size_t from);
// The first `key` at or after `from` that does not stand inside a quoted
// value (="..."): a caption holding "宽度:" is not the width.
size_t findOutsideQuotes(std::string_view line, std::string_view key, size_t from = 0);

// Text between tags (a combo-box item, a table cell) with &, < and > as
// entities, so it shows as typed and cannot end its element; a text without
// them as it is.
std::string elementText(std::string_view text);

}  // namespace tarvel
