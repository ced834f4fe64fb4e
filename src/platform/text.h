// GB2312 program texts: conversion to and from the editors' UTF-8, the CRLF
// line splitter and the character-width helpers.
#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Conversions go through GB18030, which has the same bytes as GB2312 for
// every GB2312 character and can hold anything a user types.
std::string utf8ToGb(std::string_view utf8);
std::string gbToUtf8(std::string_view gb);
std::string toGb(const QString& text);
QString fromGb(std::string_view gb);

// A GB2312 literal written in UTF-8 source: gb("标签").
std::string gb(std::string_view utf8);

// Splits on CRLF. A trailing CRLF adds no empty piece, a lone LF stays inside
// its line, and joinLines(splitLines(t)) == t for every t.
std::vector<std::string> splitLines(std::string_view text);
// Joins with CRLF; endsWithCrlf puts one after the last line too.
std::string joinLines(const std::vector<std::string>& lines, bool endsWithCrlf);
// The split that joinLines can invert: the lines and whether the text ended with CRLF.
struct SplitText {
    std::vector<std::string> lines;
    bool endsWithCrlf = false;
    std::string join() const { return joinLines(lines, endsWithCrlf); }
};
SplitText splitText(std::string_view text);
// The same cut without copies: f(std::string_view line) for every line, in
// order; returns whether the text ended with CRLF.
template <typename F>
bool forEachLine(std::string_view text, F&& f) {
    size_t start = 0;
    while (start < text.size()) {
        size_t crlf = text.find('\r', start);
        while (crlf != std::string_view::npos && (crlf + 1 == text.size() || text[crlf + 1] != '\n'))
            crlf = text.find('\r', crlf + 1);
        if (crlf == std::string_view::npos) {
            f(text.substr(start));
            return false;
        }
        f(text.substr(start, crlf - start));
        start = crlf + 2;
    }
    return !text.empty();
}

// The cut an editor makes: after every CRLF, lone CR and lone LF, each piece
// with its line end, the last one (perhaps empty) without; so a text of n
// line ends gives n + 1 pieces and their concatenation is the text.
template <typename F>
void forEachLineWithEnd(std::string_view text, F&& f) {
    size_t start = 0;
    for (size_t i = text.find_first_of("\r\n"); i != std::string_view::npos; i = text.find_first_of("\r\n", start)) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        f(text.substr(start, i + 1 - start));
        start = i + 1;
    }
    f(text.substr(start));
}
// The line end a piece of forEachLineWithEnd ends in ("\r\n", "\r", "\n" or none).
std::string_view lineEndOf(std::string_view piece);

// Length in bytes of the GB18030 character that starts at text[pos] (1, 2 or 4).
// Inline: the translator calls it for every character of a page.
inline int gbCharLength(std::string_view text, size_t pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c < 0x81 || c == 0xFF || pos + 1 >= text.size()) return 1;
    const auto c2 = static_cast<unsigned char>(text[pos + 1]);
    if (c2 >= 0x30 && c2 <= 0x39 && pos + 3 < text.size()) return 4;
    return 2;
}

// Full-width ASCII forms (row A3) and the full-width blank (A1A1) become ASCII.
std::string toHalfWidth(std::string_view gb);
// Curly double quotes (A1B0, A1B1) become '"'.
std::string straightenQuotes(std::string_view gb);
// Both in one pass: toHalfWidth(straightenQuotes(gb)).
std::string straightenQuotesToHalfWidth(std::string_view gb);
// What one two-byte character becomes in those: its ASCII byte, or -1 when
// it stays.
int halfWidthOf(unsigned lead, unsigned trail);
int straightQuoteOf(unsigned lead, unsigned trail);
// Whether straightenQuotesToHalfWidth would change the text.
bool holdsHalfWidthPassCharacter(std::string_view gb);
// Each character straightenQuotesToHalfWidth would change as its decimal
// character reference ("&#12288;" for the full-width blank), which the pass
// leaves alone and a browser shows as the character.
std::string halfWidthPassCharactersAsReferences(std::string_view gb);

// ASCII letters in lower case; multi-byte characters, whose trail bytes may
// look like letters, stay as they are. For names matched without case.
std::string foldAsciiCase(std::string_view gb);

// Qt widgets hold "\n" line breaks; records and code hold CRLF.
std::string lfToCrlf(std::string_view text);
std::string crlfToLf(std::string_view text);
// Every line end as CRLF: a lone LF and a lone CR each become CRLF.
std::string withCrlfLineEnds(std::string_view text);
// Every CRLF pair as lineEnd ("\n" or "\r"); lone CR and LF stay as they are.
std::string crlfAs(std::string_view text, std::string_view lineEnd);
// A byte below 0x20 or 0x7F (a GB2312 trail byte is neither) that allowed
// does not hold.
bool holdsControlByte(std::string_view text, std::string_view allowed = {});

// Name matches. A delimited name stands between name delimiters (blank, tab,
// "{", ">", quotes, ";", "/", "<" after it; blank, tab, "=", quotes, "#", ">"
// before it, when checkBefore): 按钮1 is not found in 按钮12.
bool holdsDelimitedName(std::string_view line, std::string_view name, bool checkBefore = true);
// The name followed by anything but a digit (or the line's end).
bool holdsNameNotFollowedByDigit(std::string_view line, std::string_view name);

// The decimal number at the text's start after blanks and tabs, with its
// sign; digits past 32 bits wrap around as a 32-bit integer does.
long long leadingNumberWrapped(std::string_view text);
// The same after blanks only, clamped to the int range instead of wrapping.
int leadingNumberClamped(std::string_view text);

// GB2312 texts of UTF-8 literals: gbAll({"<表格 ", "<TABLE "}).
std::vector<std::string> gbAll(std::initializer_list<const char*> utf8);
// Whether the line holds any of the parts.
bool holdsAny(std::string_view line, const std::vector<std::string>& parts);

}  // namespace tarvel
