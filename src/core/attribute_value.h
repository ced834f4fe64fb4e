// The one form of an attribute value in page code, its writer and its
// reader, and element text written as data.
#pragma once

#include "core/code_mode.h"

#include <string>
#include <string_view>
#include <vector>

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
// The reader's side: a quoted value's text, the entities and decimal
// character references decoded; a bare value as it stands.
std::string attributeValueText(std::string_view written);

// Chinese page code reaches the browser through the translator, whose
// half-width pass makes full-width forms, the full-width blank and curly
// double quotes ASCII after the value was written: in Chinese mode such
// characters go as character references ("&#65310;" for "＞"), so the browser
// shows them as typed. English mode writes the text as it is.
std::string keptFromHalfWidthPass(std::string_view text, CodeMode mode);
// attributeValue for a page of the mode: in Chinese mode a value holding such
// a character is quoted too, with the characters as references.
std::string attributeValue(std::string_view value, CodeMode mode);
std::string attributeField(std::string_view field, CodeMode mode);

// A link target as typed (a web address, a page beside this one) between the
// quotes of an href: '"', '<', '>', blanks and control bytes as %XX, so the
// target stays one value; everything else, '%' escapes included, as typed.
std::string linkAttributeValue(std::string_view link);
// A chosen file's path as the path of its URL: every byte of the name's UTF-8
// form outside the unreserved characters (A-Z a-z 0-9 - . _ ~) and '/' as %XX,
// so '#', '?', '%', blanks, quotes and non-ASCII names name the file itself
// and a folder's name reads as no keyword to the translator. A value that is
// already a web address (a scheme and "//") is written as a link, a new
// player's "媒体地址" as it is.
std::string urlPathValue(std::string_view path);

// Where a value written from `from` on ends: past its closing quote when it
// opens with '"'; otherwise, or when the quote is never closed, npos, and the
// caller's own rule for a bare value holds.
size_t quotedValueEnd(std::string_view line, size_t from);
// The first `key` at or after `from` that does not stand inside a quoted
// value (="..."): a caption holding "宽度:" is not the width.
size_t findOutsideQuotes(std::string_view line, std::string_view key, size_t from = 0);

// The one reader of a tag's attributes, as a browser reads them: from
// `from` (just after the tag's name) each attribute name runs up to a blank,
// "=" or ">", its value a quoted one whole or a bare one up to a blank or
// ">", until the tag's ">". Where the value of the attribute `name` starts;
// npos when the tag has none, or a quote left open makes the rest its value.
size_t tagAttributeValue(std::string_view line, size_t from, std::string_view name);
// Where the attribute `key` ("样式=", or " 样式=" to take the blank before
// it too) starts in any tag on the line from `from` on, each tag read as
// tagAttributeValue reads it: a caption holding "样式=" is no style; npos
// without one.
size_t findAttribute(std::string_view line, std::string_view key, size_t from = 0);
// The values of the attributes whose names `named` takes, in every tag on
// the line, each tag read as tagAttributeValue reads it: where each value
// starts and where attributeValueEnd says it ends, in line order. The
// reading ends with the attribute whose "=" stands at lastEquals, when the
// caller knows that no later one can be taken.
struct ValueSpan {
    size_t start;
    size_t end;
};
void attributeValuesOf(std::string_view line, bool (*named)(std::string_view), std::vector<ValueSpan>& values,
                       size_t lastEquals = std::string_view::npos);
// Where the value starting at `at` ends: past its closing quote, else at
// the blank or ">" after it, else at the line's end.
size_t attributeValueEnd(std::string_view line, size_t at);
// Where the declaration `key` ("宽度:") starts on the line: on a tag line in
// the value of its style attribute (样式= or style=) alone, on a style rule's
// line anywhere a declaration starts (at the start, after ";" or "{", blanks
// skipped); npos without one. A caption holding "宽度:" is no width.
size_t findDeclaration(std::string_view line, std::string_view key);

// Text between tags (a combo-box item, a table cell, a line of a text block
// or of a text area) with &, < and > as entities, so it shows as typed and
// cannot end its element; a text without them as it is.
std::string elementText(std::string_view text);
// The same, kept from the half-width pass in Chinese mode.
std::string elementText(std::string_view text, CodeMode mode);

}  // namespace tarvel
