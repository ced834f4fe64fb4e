// Escaping of separator-holding values.
#include "core/field_escape.h"

namespace tarvel {
namespace {

// Makes a value free of separators and restores it. An escaped text starts with a fixed prefix,
// followed by the value with a few bytes written as "%" and two hex digits. escapeFieldHolding
// escapes just where needed, and unescapeField returns text without the prefix unchanged.
constexpr std::string_view kPrefix = "%qarnvet%";
// A separator passed to escapeFieldHolding must contain at least one of these bytes, or it would
// survive the escaping. "%" is included so that a literal "%0D" in a value comes back as itself.
constexpr std::string_view kEncoded = "%|$-\r\n";
constexpr char kHex[] = "0123456789ABCDEF";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool isEscapedField(std::string_view text) { return text.substr(0, kPrefix.size()) == kPrefix; }

std::string escapeField(std::string_view value) {
    std::string out(kPrefix);
    out.reserve(kPrefix.size() + value.size() + 8);
    for (const char c : value) {
        if (kEncoded.find(c) == std::string_view::npos) {
            out += c;
            continue;
        }
        // Without the unsigned cast a negative char would give a negative table index.
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[b >> 4];
        out += kHex[b & 0x0F];
    }
    return out;
}

std::string escapeFieldHolding(std::string_view value, std::initializer_list<std::string_view> separators) {
    // A value that already starts with the prefix is escaped again, otherwise reading would decode
    // text that was never encoded.
    bool holds = isEscapedField(value);
    for (const std::string_view s : separators) holds = holds || (!s.empty() && value.find(s) != std::string_view::npos);
    return holds ? escapeField(value) : std::string(value);
}

std::string unescapeField(std::string_view text) {
    if (!isEscapedField(text)) return std::string(text);
    const std::string_view body = text.substr(kPrefix.size());
    std::string out;
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        // A "%" without two hex digits after it is copied as it stands.
        const int high = body[i] == '%' && i + 2 < body.size() ? hexDigit(body[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(body[i + 2]) : -1;
        if (low < 0) {
            out += body[i];
            continue;
        }
        out += static_cast<char>(high << 4 | low);
        i += 2;
    }
    return out;
}

}  // namespace tarvel
