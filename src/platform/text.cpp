// GB18030 conversion over ICU and the line and width helpers.
#include "platform/text.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvel {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// One open converter per encoding name: a conversion uses two, and one
// cached converter was opened anew for each side of every conversion.
UConverter* converter(const char* name) {
    thread_local std::vector<std::pair<std::string, Converter>> open;
    auto it = std::find_if(open.begin(), open.end(), [name](const auto& c) { return c.first == name; });
    if (it == open.end()) {
        UErrorCode err = U_ZERO_ERROR;
        open.emplace_back(name, Converter(ucnv_open(name, &err)));
        it = std::prev(open.end());
    }
    ucnv_reset(it->second.get());
    return it->second.get();
}

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

std::string convert(std::string_view in, const char* from, const char* to) {
    if (in.empty() || isAscii(in)) return std::string(in);
    UErrorCode err = U_ZERO_ERROR;
    // Through UTF-16: one converter per side keeps it simple.
    UConverter* src = converter(from);
    std::u16string wide(in.size() * 2 + 4, u'\0');
    int32_t wideLen = ucnv_toUChars(src, wide.data(), static_cast<int32_t>(wide.size()), in.data(),
                                    static_cast<int32_t>(in.size()), &err);
    if (U_FAILURE(err)) return std::string(in);
    wide.resize(wideLen);
    err = U_ZERO_ERROR;
    UConverter* dst = converter(to);
    std::string out(wide.size() * 4 + 4, '\0');
    int32_t outLen = ucnv_fromUChars(dst, out.data(), static_cast<int32_t>(out.size()), wide.data(),
                                     wideLen, &err);
    if (U_FAILURE(err)) return std::string(in);
    out.resize(outLen);
    return out;
}

}  // namespace

std::string utf8ToGb(std::string_view utf8) { return convert(utf8, "UTF-8", "GB18030"); }
std::string gbToUtf8(std::string_view gb) { return convert(gb, "GB18030", "UTF-8"); }

std::string toGb(const QString& text) {
    const QByteArray u = text.toUtf8();
    return utf8ToGb(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

QString fromGb(std::string_view gb) {
    const std::string u = gbToUtf8(gb);
    return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

std::string gb(std::string_view utf8) { return utf8ToGb(utf8); }

SplitText splitText(std::string_view text) {
    SplitText out;
    out.endsWithCrlf = forEachLine(text, [&](std::string_view line) { out.lines.emplace_back(line); });
    return out;
}

std::vector<std::string> splitLines(std::string_view text) { return splitText(text).lines; }

std::string_view lineEndOf(std::string_view piece) {
    if (piece.ends_with("\r\n")) return piece.substr(piece.size() - 2);
    if (piece.ends_with('\r') || piece.ends_with('\n')) return piece.substr(piece.size() - 1);
    return {};
}

std::string joinLines(const std::vector<std::string>& lines, bool endsWithCrlf) {
    std::string out;
    size_t total = 0;
    for (const auto& l : lines) total += l.size() + 2;
    out.reserve(total);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "\r\n";
        out += lines[i];
    }
    if (endsWithCrlf && !lines.empty()) out += "\r\n";
    return out;
}

namespace {

// Copies s with some two-byte characters replaced by one byte; unchanged
// stretches are appended whole, since most of a page is ASCII.
template <typename Replace>
std::string replaceTwoByteChars(std::string_view s, Replace replace) {
    std::string out;
    out.reserve(s.size());
    size_t run = 0;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x81) {
            ++i;
            continue;
        }
        const int len = gbCharLength(s, i);
        const auto lead = static_cast<unsigned char>(s[i]);
        const int c = len == 2 ? replace(lead, static_cast<unsigned char>(s[i + 1])) : -1;
        if (c >= 0) {
            out.append(s.substr(run, i - run));
            out += static_cast<char>(c);
            run = i + 2;
        }
        i += len;
    }
    out.append(s.substr(run));
    return out;
}

}  // namespace

int halfWidthOf(unsigned lead, unsigned trail) {
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return static_cast<int>(trail - 0x80);
    if (lead == 0xA1 && trail == 0xA1) return static_cast<int>(' ');
    return -1;
}

int straightQuoteOf(unsigned lead, unsigned trail) {
    return lead == 0xA1 && (trail == 0xB0 || trail == 0xB1) ? static_cast<int>('"') : -1;
}

namespace {

int halfWidthPassOf(unsigned a, unsigned b) {
    const int quote = straightQuoteOf(a, b);
    return quote >= 0 ? quote : halfWidthOf(a, b);
}

// The Unicode code point of one UTF-8 character.
char32_t codePointOf(std::string_view utf8) {
    if (utf8.empty()) return 0;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length && i < static_cast<int>(utf8.size()); ++i) c = (c << 6) | (utf8[i] & 0x3F);
    return c;
}

std::string characterReferenceOf(unsigned a, unsigned b) {
    const char gbChar[] = {static_cast<char>(a), static_cast<char>(b)};
    return "&#" + std::to_string(static_cast<uint32_t>(codePointOf(gbToUtf8(std::string_view(gbChar, 2))))) + ";";
}

}  // namespace

std::string toHalfWidth(std::string_view s) { return replaceTwoByteChars(s, halfWidthOf); }

std::string straightenQuotes(std::string_view s) { return replaceTwoByteChars(s, straightQuoteOf); }

std::string straightenQuotesToHalfWidth(std::string_view s) {
    // A straightened quote is ASCII, so the half-width pass would keep it.
    return replaceTwoByteChars(s, halfWidthPassOf);
}

bool holdsHalfWidthPassCharacter(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const int len = gbCharLength(s, i);
        if (len == 2 && halfWidthPassOf(static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1])) >= 0)
            return true;
        i += len;
    }
    return false;
}

std::string halfWidthPassCharactersAsReferences(std::string_view s) {
    if (!holdsHalfWidthPassCharacter(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 16);
    for (size_t i = 0; i < s.size();) {
        const int len = gbCharLength(s, i);
        const auto a = static_cast<unsigned char>(s[i]);
        const auto b = len == 2 ? static_cast<unsigned char>(s[i + 1]) : 0u;
        if (len == 2 && halfWidthPassOf(a, b) >= 0) out += characterReferenceOf(a, b);
        else out.append(s.substr(i, static_cast<size_t>(len)));
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string lfToCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

std::string crlfToLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::string withCrlfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string crlfAs(std::string_view text, std::string_view lineEnd) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += lineEnd;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool holdsControlByte(std::string_view text, std::string_view allowed) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 || b == 0x7F) && allowed.find(c) == std::string_view::npos) return true;
    }
    return false;
}

std::string foldAsciiCase(std::string_view gb) {
    std::string out(gb);
    for (size_t i = 0; i < out.size();) {
        const int len = gbCharLength(out, i);
        if (len == 1 && out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
        i += static_cast<size_t>(len);
    }
    return out;
}

namespace {

bool endsName(char c) {
    switch (c) {
    case ' ': case '\t': case '{': case '>': case '"': case '\'': case ';': case '/': case '<': return true;
    default: return false;
    }
}

bool startsName(char c) {
    switch (c) {
    case ' ': case '\t': case '=': case '"': case '\'': case '#': case '>': return true;
    default: return false;
    }
}

}  // namespace

bool holdsDelimitedName(std::string_view line, std::string_view name, bool checkBefore) {
    if (name.empty()) return false;
    for (size_t pos = line.find(name); pos != std::string_view::npos; pos = line.find(name, pos + 1)) {
        const size_t after = pos + name.size();
        const bool endOk = after == line.size() || endsName(line[after]);
        const bool startOk = !checkBefore || pos == 0 || startsName(line[pos - 1]);
        if (endOk && startOk) return true;
    }
    return false;
}

bool holdsNameNotFollowedByDigit(std::string_view line, std::string_view name) {
    if (name.empty()) return false;
    for (size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
        const size_t after = at + name.size();
        if (after >= line.size() || line[after] < '0' || line[after] > '9') return true;
    }
    return false;
}

long long leadingNumberWrapped(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 0xFFFFFFFFLL) value %= 0x100000000LL;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(negative ? -value : value));
}

int leadingNumberClamped(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative || (i < text.size() && text[i] == '+')) ++i;
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > 2147483647LL) n = 2147483647LL;
    }
    return static_cast<int>(negative ? -n : n);
}

std::vector<std::string> gbAll(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    out.reserve(utf8.size());
    for (const char* t : utf8) out.push_back(gb(t));
    return out;
}

bool holdsAny(std::string_view line, const std::vector<std::string>& parts) {
    for (const std::string& p : parts)
        if (line.find(p) != std::string_view::npos) return true;
    return false;
}

}  // namespace tarvel
