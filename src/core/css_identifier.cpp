// Names written as CSS selectors.
#include "core/css_identifier.h"

#include "platform/text.h"

#include <algorithm>

namespace tarvel {
namespace {

// Turns a name into the identifier a CSS selector writes, and finds where such an identifier ends
// in a text. Writing first asks whether the name can stand unchanged; if not, it walks the name
// character by character and escapes what keptAsIs refuses. Reading accepts plain identifier bytes
// and wider characters and steps over escapes. Both directions advance by gbCharLength, so the
// second byte of a wide character is not tested as if it were ASCII.
bool isIdentifierByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isCssWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The loop runs at least once, so 0 still gives a digit. The closing blank ends the escape: "1a"
// becomes "\31 a", while "\31a" would be read as one longer number.
std::string hexEscape(char32_t c) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), kHex[c & 0xF]);
        c >>= 4;
    } while (c != 0);
    return '\\' + digits + ' ';
}

// The code point of the one character a UTF-8 text begins with.
char32_t firstCodePoint(std::string_view utf8) {
    if (utf8.empty()) return U'\uFFFD';
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const int trail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 stays for one, two or
    // three trail bytes. EF BC 9E gives 0xF, then 0x3FC, then 0xFF1E.
    char32_t c = trail == 0 ? lead : lead & (0x3F >> trail);
    for (int i = 1; i <= trail && i < static_cast<int>(utf8.size()); ++i)
        c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return c;
}

std::string hexEscapeOf(std::string_view gbCharacter) { return hexEscape(firstCodePoint(gbToUtf8(gbCharacter))); }

// "-" before a digit or another "-" cannot start an identifier either.
bool startsWithBadDash(std::string_view name) {
    return name.size() >= 2 && name[0] == '-' && (isDigit(name[1]) || name[1] == '-');
}

// A character that stands in the selector as it is.
bool keptAsIs(std::string_view character, bool first) {
    if (character.size() > 1) return !holdsHalfWidthPassCharacter(character);
    return isIdentifierByte(character[0]) && !(first && isDigit(character[0]));
}

// A digit gets here as the first character and needs the hex form, because a backslash right
// before "1" would itself begin a hex escape.
void appendCssCharacter(std::string& out, std::string_view character, bool first) {
    if (keptAsIs(character, first))
        out += character;
    else if (character.size() > 1)
        out += hexEscapeOf(character);  // a hex escape is ASCII the half-width pass keeps
    else if (isControl(character[0]) || isDigit(character[0]))
        out += hexEscape(static_cast<unsigned char>(character[0]));
    else
        out.append(1, '\\').append(character);
}

template <typename F>
void forEachCharacter(std::string_view text, F&& f) {
    for (size_t i = 0; i < text.size();) {
        const auto n = static_cast<size_t>(gbCharLength(text, i));
        f(text.substr(i, n), i);
        i += n;
    }
}

// Where the escape whose backslash stands at `at` ends; `at` itself when a
// line break or the text's end follows the backslash, which escapes nothing.
size_t escapeEnd(std::string_view text, size_t at) {
    size_t i = at + 1;
    if (i >= text.size() || text[i] == '\n' || text[i] == '\r' || text[i] == '\f') return at;
    if (!isHexDigit(text[i])) return i + static_cast<size_t>(gbCharLength(text, i));
    // A hex escape takes at most six digits, and one blank after them belongs to it: in "\31 号"
    // the digits end at offset 3 and the escape at 4.
    const size_t digitsEnd = std::min(text.size(), i + 6);
    while (i < digitsEnd && isHexDigit(text[i])) ++i;
    return i < text.size() && isCssWhitespace(text[i]) ? i + 1 : i;
}

}  // namespace

size_t cssIdentifierEnd(std::string_view text, size_t at) {
    while (at < text.size()) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) {
            at += static_cast<size_t>(gbCharLength(text, at));
        } else if (isIdentifierByte(c)) {
            ++at;
        } else if (c == '\\') {
            const size_t end = escapeEnd(text, at);
            // A backslash that escapes nothing stays outside the name; going on without a break
            // would loop forever at the same offset.
            if (end == at) break;
            at = end;
        } else {
            break;
        }
    }
    return std::min(at, text.size());
}

bool cssIdentifierIsName(std::string_view name) {
    if (startsWithBadDash(name)) return false;
    bool kept = true;
    forEachCharacter(name, [&](std::string_view c, size_t at) { kept = kept && keptAsIs(c, at == 0); });
    return kept;
}

std::string cssIdentifier(std::string_view name) {
    if (cssIdentifierIsName(name)) return std::string(name);
    std::string out;
    out.reserve(name.size() + 8);
    // Escaping the first dash is enough: "-1" becomes "\-1", since the digit is no longer the
    // first character and is kept.
    if (startsWithBadDash(name)) out += "\\";
    forEachCharacter(name, [&](std::string_view c, size_t at) { appendCssCharacter(out, c, at == 0); });
    return out;
}

}  // namespace tarvel
