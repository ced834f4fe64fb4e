// Attribute values and element text in page code.
#include "core/attribute_value.h"

#include "platform/text.h"

#include <array>

namespace tarvel {
namespace {

constexpr std::string_view kNeedsQuotes = " \t\"'<>&";
constexpr std::string_view kMarkup = "&<>";

// Each of & " < > (those of `which`) as its entity.
std::string withEntities(std::string_view text, std::string_view which) {
    // `which` may hold only the four characters & " < >, since the last branch writes the entity
    // of ">" for whatever is left. One pass keeps the "&" of a new entity from being escaped
    // again. Going byte by byte suits GB2312, whose two-byte characters use no ASCII bytes.
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (which.find(c) == std::string_view::npos) out += c;
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else if (c == '<') out += "&lt;";
        else out += "&gt;";
    }
    return out;
}

struct Entity {
    std::string_view text;
    char c;
};
constexpr Entity kEntities[] = {{"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}};

// The UTF-8 bytes of one code point.
std::string utf8Of(char32_t c) {
    // Expects a code point up to 0x10FFFF, which characterReference checks. For 0x4E2D the lead
    // byte is 0xE0 | 4 = 0xE4, followed by 0x80 | 0x38 = 0xB8 and 0x80 | 0x2D = 0xAD.
    std::string out;
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else {
        if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        }
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
    return out;
}

// A decimal character reference "&#N;" at the start of text: its length and
// the character in GB2312; 0 when there is none.
size_t characterReference(std::string_view text, std::string& character) {
    // For "&#20013;" the digits end at index 7, where the ";" stands, and the length returned is
    // 8.
    if (text.size() < 4 || text[0] != '&' || text[1] != '#') return 0;
    char32_t c = 0;
    size_t i = 2;
    // Stopping at index 10 allows eight digits at most, so c cannot overflow; a longer number then
    // fails the ";" test and stays as written.
    for (; i < text.size() && i < 10 && text[i] >= '0' && text[i] <= '9'; ++i) c = c * 10 + (text[i] - '0');
    // Zero, surrogates and values past the Unicode range are not characters, so such references
    // are left in the text.
    if (i == 2 || i >= text.size() || text[i] != ';' || c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    character = utf8ToGb(utf8Of(c));
    return i + 1;
}

// One pass from left to right, in which decoded characters are not read again: "&amp;lt;" becomes
// "&lt;" and not "<". A "&" that starts no known entity or valid reference is kept.
std::string withoutEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::string character;
    for (size_t i = 0; i < text.size(); ++i) {
        bool decoded = false;
        for (const Entity& e : kEntities) {
            if (text.substr(i, e.text.size()) != e.text) continue;
            out += e.c;
            // Stops on the entity's last byte, because the loop's ++i steps over that one.
            i += e.text.size() - 1;
            decoded = true;
            break;
        }
        if (decoded) continue;
        if (const size_t length = characterReference(text.substr(i), character)) {
            out += character;
            i += length - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The bytes a URL carries as themselves in a path (RFC 3986 unreserved, '/').
const std::array<bool, 256>& urlPathBytes() {
    static const std::array<bool, 256> bytes = [] {
        std::array<bool, 256> b{};
        constexpr std::string_view kept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
        // Taken as unsigned char because the byte is the index, and a plain char may be negative.
        for (const unsigned char c : kept) b[c] = true;
        return b;
    }();
    return bytes;
}

// Writes the high half of the byte first: 0x20 becomes "%20".
void appendPercentByte(std::string& out, unsigned char c) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

// "scheme://": the path is an address the user typed, not a file's name.
bool isWebAddress(std::string_view path) {
    // A drive path such as "C:/a.mp3" has no "://" and counts as a file. What stands before the
    // "://" must start with a letter and go on with letters, digits, "+", "-" or ".".
    const size_t colon = path.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!letter(path[0])) return false;
    for (const char c : path.substr(0, colon))
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the tag read from `i` on stopped: at the attribute `f` took (the
// start of its name), or past the tag's ">" (npos for both when the line
// ends first or a quote stays open).
struct TagWalk {
    size_t taken = std::string_view::npos;
    size_t end = std::string_view::npos;
};

// f(name, valueStart) for every attribute with a value, until it returns true.
template <typename F>
TagWalk walkTag(std::string_view line, size_t i, F&& f) {
    const size_t n = line.size();
    while (i < n) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n) break;
        // Reached only between attributes. Quoted values are skipped whole below, so a ">" inside
        // one does not end the tag.
        if (line[i] == '>') return {std::string_view::npos, i + 1};
        const size_t nameStart = i;
        while (i < n && !isBlank(line[i]) && line[i] != '=' && line[i] != '>') ++i;
        if (i >= n || line[i] != '=') continue;  // an attribute without a value
        // f gets the index right after "=", which is the opening quote of a quoted value and may
        // equal the line's length when nothing follows.
        if (f(line.substr(nameStart, i - nameStart), i + 1)) return {nameStart, std::string_view::npos};
        ++i;
        if (i < n && line[i] == '"') {
            i = quotedValueEnd(line, i);
            // A quote that never closes leaves no telling where the tag ends, so both results stay
            // npos and walkTags stops reading the line.
            if (i == std::string_view::npos) break;
            continue;
        }
        while (i < n && !isBlank(line[i]) && line[i] != '>') ++i;
    }
    return {};
}

// walkTag over every tag on the line from `from` on: the walk of the tag in
// which f took an attribute, else of the tag that ended the reading.
template <typename F>
TagWalk walkTags(std::string_view line, size_t from, F&& f) {
    for (size_t open = line.find('<', from); open != std::string_view::npos; open = line.find('<', open)) {
        size_t i = open + 1;
        while (i < line.size() && !isBlank(line[i]) && line[i] != '>') ++i;  // the tag's name
        const TagWalk walk = walkTag(line, i, f);
        if (walk.taken != std::string_view::npos || walk.end == std::string_view::npos) return walk;
        // The search for the next "<" resumes after this tag's ">", so a "<" inside a quoted value
        // is not taken for a tag.
        open = walk.end;
    }
    return {};
}

// The key's attribute name: without its leading blanks and its "=".
std::string_view attributeName(std::string_view key, size_t& leadingBlanks) {
    leadingBlanks = 0;
    while (leadingBlanks < key.size() && isBlank(key[leadingBlanks])) ++leadingBlanks;
    key.remove_prefix(leadingBlanks);
    if (!key.empty() && key.back() == '=') key.remove_suffix(1);
    return key;
}

// A declaration's start in [from, to): at `from`, or after ";" or "{".
size_t declarationIn(std::string_view text, std::string_view key, size_t from, size_t to) {
    // The key must begin a declaration: "width:" inside "max-width:" is refused because a "-"
    // stands before it, and the search goes on one byte later. A key that would reach past `to`
    // does not count.
    for (size_t p = text.find(key, from); p != std::string_view::npos && p + key.size() <= to;
         p = text.find(key, p + 1)) {
        size_t q = p;
        while (q > from && isBlank(text[q - 1])) --q;
        if (q == from || text[q - 1] == ';' || text[q - 1] == '{') return p;
    }
    return std::string_view::npos;
}

}  // namespace

// `from` must lie inside a tag and past its name, as walkTag would read the tag's name as an
// attribute. The result is the index right after "=", or npos when the tag ends without the
// attribute.
size_t tagAttributeValue(std::string_view line, size_t from, std::string_view name) {
    size_t value = std::string_view::npos;
    walkTag(line, from, [&](std::string_view attribute, size_t at) {
        if (attribute != name) return false;
        value = at;
        return true;
    });
    return value;
}

// Names must match exactly, including case, and only the first attribute of that name is
// considered. For the key " w=" and the line "<td w=5>", the attribute starts at 4 and the one
// blank of the key moves the result to 3.
size_t findAttribute(std::string_view line, std::string_view key, size_t from) {
    size_t blanks = 0;
    const std::string_view name = attributeName(key, blanks);
    const TagWalk walk = walkTags(line, from, [&](std::string_view attribute, size_t) { return attribute == name; });
    if (walk.taken == std::string_view::npos) return std::string_view::npos;
    // " 值=" takes the blanks before the attribute along, when they are there.
    if (walk.taken < blanks ||
        line.substr(walk.taken - blanks, blanks).find_first_not_of(" \t") != std::string_view::npos)
        return std::string_view::npos;
    return walk.taken - blanks;
}

void attributeValuesOf(std::string_view line, bool (*named)(std::string_view), std::vector<ValueSpan>& values,
                       size_t lastEquals) {
    values.clear();
    walkTags(line, 0, [&](std::string_view attribute, size_t at) {
        if (named(attribute)) values.push_back({at, attributeValueEnd(line, at)});
        // `at` is one past its "=", so reading ends with the first attribute whose "=" stands at
        // or after lastEquals: with lastEquals 5, an "=" at 5 gives 6 and stops.
        return at > lastEquals;
    });
}

size_t attributeValueEnd(std::string_view line, size_t at) {
    if (const size_t quoted = quotedValueEnd(line, at); quoted != std::string_view::npos) return quoted;
    // An unclosed quote makes the value run to the end of the line, so callers get a usable
    // position where quotedValueEnd gives npos.
    if (at < line.size() && line[at] == '"') return line.size();
    while (at < line.size() && !isBlank(line[at]) && line[at] != '>') ++at;
    return at;
}

size_t findDeclaration(std::string_view line, std::string_view key) {
    static const std::string styleKeys[] = {gb("样式="), "style="};
    // A line without "<" is taken as a line of a style rule and searched whole. Any other line is
    // searched only inside its style attributes, so the same words in a caption do not count.
    if (line.find('<') == std::string_view::npos) return declarationIn(line, key, 0, line.size());
    for (const std::string& style : styleKeys) {
        const size_t at = findAttribute(line, style);
        if (at == std::string_view::npos) continue;
        size_t from = at + style.size();
        size_t to = attributeValueEnd(line, from);
        // Steps inside the quotes, so that the first declaration stands right at `from`, where
        // declarationIn accepts it. Testing to > from keeps a lone opening quote from being taken
        // for the closing one as well.
        if (from < to && line[from] == '"') {
            ++from;
            if (to > from && line[to - 1] == '"') --to;
        }
        if (const size_t p = declarationIn(line, key, from, to); p != std::string_view::npos) return p;
    }
    return std::string_view::npos;
}

// An empty value holds none of these characters and is therefore written without quotes.
bool attributeValueNeedsQuotes(std::string_view value) {
    return value.find_first_of(kNeedsQuotes) != std::string_view::npos;
}

std::string attributeValue(std::string_view value) {
    if (!attributeValueNeedsQuotes(value)) return std::string(value);
    // An apostrophe makes quotes necessary but is not escaped, since it may stand as it is between
    // double quotes.
    return '"' + withEntities(value, "&\"<>") + '"';
}

std::string attributeField(std::string_view field) {
    const size_t eq = field.find('=');
    if (eq == std::string_view::npos) return std::string(field);
    return std::string(field.substr(0, eq + 1)) + attributeValue(field.substr(eq + 1));
}

std::string attributeValue(std::string_view value, CodeMode mode) {
    if (mode == CodeMode::English || !holdsHalfWidthPassCharacter(value)) return attributeValue(value);
    // The entities come first: in the other order the "&" that begins a character reference would
    // itself be escaped. Quotes are put on here even if the plain value would need none.
    return '"' + halfWidthPassCharactersAsReferences(withEntities(value, "&\"<>")) + '"';
}

std::string attributeField(std::string_view field, CodeMode mode) {
    const size_t eq = field.find('=');
    if (eq == std::string_view::npos) return std::string(field);
    return std::string(field.substr(0, eq + 1)) + attributeValue(field.substr(eq + 1), mode);
}

std::string keptFromHalfWidthPass(std::string_view text, CodeMode mode) {
    return mode == CodeMode::Chinese ? halfWidthPassCharactersAsReferences(text) : std::string(text);
}

std::string linkAttributeValue(std::string_view link) {
    std::string out;
    out.reserve(link.size());
    for (const char c : link) {
        const auto byte = static_cast<unsigned char>(c);
        // The byte is compared unsigned; as a negative char, a GB2312 byte would fall below 0x20
        // and be escaped. "%" passes through, so an address already escaped is not escaped twice:
        // "a b%20c" becomes "a%20b%20c".
        if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '<' || c == '>') appendPercentByte(out, byte);
        else out += c;
    }
    return out;
}

std::string urlPathValue(std::string_view path) {
    // A new player's path until a file is chosen names no file.
    static const std::string placeholder = gb("媒体地址");
    if (path == placeholder) return placeholder;
    // An address keeps its "?", ":" and "&", which the file path rules below would escape and so
    // change its meaning.
    if (isWebAddress(path)) return linkAttributeValue(path);
    const std::array<bool, 256>& kept = urlPathBytes();
    std::string out;
    out.reserve(path.size() * 2);
    // Converted to UTF-8 before escaping, so each percent code stands for a UTF-8 byte. A "%" in a
    // file name is escaped too: "a b%.mp3" becomes "a%20b%25.mp3".
    for (const char c : gbToUtf8(path)) {
        const auto byte = static_cast<unsigned char>(c);
        if (kept[byte]) out += c;
        else appendPercentByte(out, byte);
    }
    return out;
}

// Undoes attributeValue. A value without a full pair of quotes comes back unchanged, with its
// entities left undecoded.
std::string attributeValueText(std::string_view written) {
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') return std::string(written);
    return withoutEntities(written.substr(1, written.size() - 2));
}

// The result is one past the closing quote. npos covers both a value that is not quoted and one
// whose quote never closes, so callers that must tell them apart look at line[from] themselves.
size_t quotedValueEnd(std::string_view line, size_t from) {
    if (from >= line.size() || line[from] != '"') return std::string_view::npos;
    const size_t close = line.find('"', from + 1);
    return close == std::string_view::npos ? close : close + 1;
}

size_t findOutsideQuotes(std::string_view line, std::string_view key, size_t from) {
    for (size_t i = from; i < line.size();) {
        // Compared before any quote is skipped, so a key that itself begins with a quote can be
        // found. After an unclosed quote the search goes on byte by byte.
        if (line.compare(i, key.size(), key) == 0) return i;
        // A quote right after "=" opens a value, and the value is skipped whole.
        const size_t end = i > 0 && line[i - 1] == '=' ? quotedValueEnd(line, i) : std::string_view::npos;
        i = end != std::string_view::npos ? end : i + 1;
    }
    return std::string_view::npos;
}

// Double quotes stay as they are, since they have no special meaning in text between tags.
std::string elementText(std::string_view text) {
    if (text.find_first_of(kMarkup) == std::string_view::npos) return std::string(text);
    return withEntities(text, kMarkup);
}

std::string elementText(std::string_view text, CodeMode mode) {
    // Markup is escaped before the character references are made, so that their "&" is kept.
    return keptFromHalfWidthPass(elementText(text), mode);
}

}  // namespace tarvel
