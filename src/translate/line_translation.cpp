// One line through one keyword table: cut at the delimiters, each Chinese
// token looked up and replaced at its first occurrence from the cursor on.
#include "translate/line_translation.h"

#include "platform/text.h"

#include <array>

namespace tarvel {
namespace {

using ByteSet = std::array<bool, 256>;

const ByteSet& delimiterBytes() {
    static const ByteSet set = [] {
        ByteSet s{};
        for (const std::string& d : tokenDelimiters())
            if (d.size() == 1) s[static_cast<unsigned char>(d[0])] = true;
        return s;
    }();
    return set;
}

int blankLength(std::string_view t, size_t pos) {
    if (t[pos] == ' ') return 1;
    if (pos + 1 < t.size() && t[pos] == '\xA1' && t[pos + 1] == '\xA1') return 2;
    return 0;
}

// Trimmed of half-width and full-width blanks.
std::string_view trimBlanks(std::string_view t) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
    if (t.empty() || (byte(0) != ' ' && byte(0) != 0xA1 && byte(t.size() - 1) != ' ' &&
                      !(t.size() >= 2 && byte(t.size() - 1) == 0xA1 && byte(t.size() - 2) == 0xA1)))
        return t;
    while (!t.empty() && blankLength(t, 0) > 0) t.remove_prefix(blankLength(t, 0));
    size_t end = 0;
    for (size_t i = 0; i < t.size();) {
        const int blank = blankLength(t, i);
        const int len = blank ? blank : gbCharLength(t, i);
        i += len;
        if (!blank) end = i;
    }
    return t.substr(0, end);
}

// State of one line's lookup: the line lives in out from base on.
struct LineCursor {
    std::string& out;
    const size_t base;
    const size_t lineLength;
    const KeywordTable& table;
    size_t cursor = 0;  // where the next search starts, relative to base
    size_t anchor = 0;  // a character start at or before the cursor
    // While every search lands at or before its token's own place, replacements
    // end before the next token, so each token still stands at its own place.
    bool ownPlacesIntact = true;

    bool startsCharacterAt(size_t pos) {
        while (anchor < pos) anchor += gbCharLength(out, base + anchor);
        return anchor == pos;
    }

    // First occurrence of u at or after the cursor that starts a character.
    size_t findAnywhere(std::string_view u) {
        for (size_t pos = out.find(u, base + cursor); pos != std::string::npos; pos = out.find(u, pos + 1))
            if (startsCharacterAt(pos - base)) return pos - base;
        return std::string::npos;
    }

    // The same when u is known to stand at own: only the stretch before it is searched.
    size_t findUpTo(std::string_view u, size_t own) {
        const std::string_view before(out.data() + base + cursor, own - cursor + u.size() - 1);
        for (size_t at = before.find(u); at != std::string_view::npos; at = before.find(u, at + 1))
            if (startsCharacterAt(cursor + at)) return cursor + at;
        return own;
    }

    size_t find(std::string_view u, size_t own) {
        ownPlacesIntact = ownPlacesIntact && cursor <= own && base + own + u.size() <= out.size() &&
                          out.compare(base + own, u.size(), u) == 0;
        return ownPlacesIntact ? findUpTo(u, own) : findAnywhere(u);
    }

    // tokenStart: where the token begins in the line as given.
    void lookUp(std::string_view token, size_t tokenStart) {
        const std::string_view u = trimBlanks(token);
        if (u.empty() || static_cast<unsigned char>(u[0]) < 0x80) return;
        const size_t lead = static_cast<size_t>(u.data() - token.data());
        const size_t own = tokenStart + lead + (out.size() - base) - lineLength;
        const size_t e = find(u, own);
        if (e == std::string::npos) return;
        anchor = e;
        if (const std::string* english = table.englishFor(token)) {
            out.replace(base + e, u.size(), *english);
            cursor = e + english->size();
        } else {
            cursor = e + token.size();
        }
    }
};

}  // namespace

bool startsCharacter(std::string_view text, size_t pos) {
    size_t i = 0;
    while (i < pos) i += gbCharLength(text, i);
    return i == pos;
}

const KeywordTable& keywordTableOf(TableKind kind) {
    switch (kind) {
    case TableKind::Html: return htmlKeywordTable();
    case TableKind::Css: return cssKeywordTable();
    case TableKind::Js: break;
    }
    return jsKeywordTable();
}

void appendTranslatedLine(std::string& out, std::string_view line, const KeywordTable& table) {
    const ByteSet& delimiter = delimiterBytes();
    LineCursor lookup{out, out.size(), line.size(), table};
    out.append(line);
    // Tokens are cut from the line as given, before any replacement.
    size_t tokenStart = 0;
    bool cut = false;
    for (size_t i = 0; i < line.size();) {
        const int len = gbCharLength(line, i);
        if (len == 1 && delimiter[static_cast<unsigned char>(line[i])]) {
            lookup.lookUp(line.substr(tokenStart, i - tokenStart), tokenStart);
            tokenStart = i + 1;
            cut = true;
        }
        i += len;
    }
    if (cut && tokenStart < line.size()) lookup.lookUp(line.substr(tokenStart), tokenStart);
}

}  // namespace tarvel
