// One line through one keyword table: cut at the delimiters, each Chinese
// token looked up and replaced at its first occurrence from the cursor on.
#include "translate/line_translation.h"

#include "platform/text.h"
#include "translate/line_names.h"
#include "translate/text_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace tarvel {
namespace {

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

// One line's lookup, written to out as it goes. The line as the lookup sees
// it is what this line wrote to out followed by the line from src on: every
// replacement lands at or after the cursor, so what lies past the cursor is
// still the line as given, and every search reads the line itself. No
// replacement lands in a name, so the names stand where they were found.
class LineRewrite {
public:
    LineRewrite(TextWriter& out, const CutLine& line, const KeywordTable& table, std::span<const NameSpan> names)
        : out_(out), line_(line.text), readable_(line.readable), table_(table), names_(names) {}

    // The token from start to end of the line as given.
    void lookUp(size_t start, size_t end) {
        const std::string_view token(line_.data() + start, end - start);
        const size_t tokenStart = start;
        const std::string_view u = trimBlanks(token);
        if (u.empty() || static_cast<unsigned char>(u[0]) < 0x80) return;
        const size_t own = tokenStart + static_cast<size_t>(u.data() - token.data());
        const size_t e = find(u, own);
        if (e == std::string_view::npos) return;
        anchor_ = e;
        if (const KeywordTable::Match match = table_.matchFor(token, readable_ - start); match.found)
            replace(e, u.size(), match);
        else cursor_ = e + token.size();
    }

    void finish() { out_.put(line_.substr(src_), readable_ - src_); }

private:
    // Positions below are in the line as given; the cursor and the anchor
    // stand at or after src_ in it, or the cursor past the end.
    bool startsCharacterAt(size_t pos) {
        while (anchor_ < pos) anchor_ += gbCharLength(line_, anchor_);
        return anchor_ == pos;
    }

    // Positions asked for never lie before the cursor, which only grows.
    bool inName(size_t pos) {
        while (!names_.empty() && names_.front().end <= cursor_) names_ = names_.subspan(1);
        for (const NameSpan n : names_) {
            if (pos < n.start) return false;
            if (pos < n.end) return true;
        }
        return false;
    }

    bool takes(size_t pos) { return startsCharacterAt(pos) && (names_.empty() || !inName(pos)); }

    // First occurrence of u at or after the cursor that starts a character.
    size_t findAnywhere(std::string_view u) {
        if (cursor_ > line_.size()) return std::string_view::npos;
        for (size_t pos = line_.find(u, cursor_); pos != std::string_view::npos; pos = line_.find(u, pos + 1))
            if (takes(pos)) return pos;
        return std::string_view::npos;
    }

    // The same while u stands at own past the cursor: only the stretch before
    // it can hold an earlier one, and only where a byte of 0x80 or above is.
    // Mostly that stretch is the one delimiter in front of the token.
    size_t findUpTo(std::string_view u, size_t own) {
        const std::string_view before = line_.substr(cursor_, own - cursor_);
        if (before.size() == 1 ? static_cast<unsigned char>(before[0]) < 0x80
                               : std::all_of(before.begin(), before.end(),
                                             [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return own;
        const std::string_view stretch = line_.substr(cursor_, own - cursor_ + u.size() - 1);
        for (size_t at = stretch.find(u); at != std::string_view::npos; at = stretch.find(u, at + 1))
            if (takes(cursor_ + at)) return cursor_ + at;
        return own;
    }

    size_t find(std::string_view u, size_t own) {
        // Once a search lands past its token's own place, the tokens behind
        // it no longer stand at theirs.
        ownPlacesIntact_ = ownPlacesIntact_ && cursor_ <= own;
        return ownPlacesIntact_ ? findUpTo(u, own) : findAnywhere(u);
    }

    // The length bytes at e become the English; the cursor stands behind it.
    void replace(size_t e, size_t length, const KeywordTable::Match& match) {
        const std::string_view english = match.english;
        out_.put(line_.substr(src_, e - src_), readable_ - src_);
        out_.put(english, 16);  // the tables keep 16 bytes after each
        src_ = e + length;
        cursor_ = src_;
        anchor_ = match.singleBytes ? src_ : src_ + straddle(english);
    }

    // How far the character walk from the start of the inserted text reaches
    // past its end, into the line that follows it.
    size_t straddle(std::string_view english) const {
        const std::string joined = std::string(english) + std::string(line_.substr(src_, 3));
        const size_t size = english.size() + line_.size() - src_;
        size_t p = 0;
        while (p < english.size()) p += charLengthIn(joined, p, size);
        return p - english.size();
    }

    // gbCharLength at p of a text of the given size whose first bytes are known.
    static int charLengthIn(std::string_view known, size_t p, size_t size) {
        const auto c = static_cast<unsigned char>(known[p]);
        if (c < 0x81 || c == 0xFF || p + 1 >= size) return 1;
        const auto c2 = static_cast<unsigned char>(known[p + 1]);
        if (c2 >= 0x30 && c2 <= 0x39 && p + 3 < size) return 4;
        return 2;
    }

    TextWriter& out_;
    const std::string_view line_;
    const size_t readable_;  // from line_.data() on
    const KeywordTable& table_;
    std::span<const NameSpan> names_;  // those that end past the cursor
    size_t src_ = 0;     // the line is written up to here
    size_t cursor_ = 0;  // where the next search starts
    size_t anchor_ = 0;  // a character start of L at or before the cursor
    // While every search lands at or before its token's own place, replacements
    // end before the next token, so each token still stands at its own place.
    bool ownPlacesIntact_ = true;
};

std::vector<NameSpan>& nameList() {
    static thread_local std::vector<NameSpan> names;
    return names;
}

}  // namespace

bool startsCharacter(std::string_view text, size_t pos) {
    size_t i = 0;
    while (i < pos) i += gbCharLength(text, i);
    return i == pos;
}

const KeywordTable& keywordTableOf(TableKind kind) {
    static const KeywordTable* const tables[] = {&htmlKeywordTable(), &cssKeywordTable(), &jsKeywordTable()};
    return *tables[static_cast<size_t>(kind)];
}

void appendTranslatedLine(TextWriter& out, const CutLine& line, TableKind kind) {
    // Tokens are cut from the line as given, before any replacement; a line
    // without a delimiter has no key start and stays as it is.
    const std::string_view text = line.text;
    const size_t words = line.words();
    uint64_t any = 0;
    for (size_t w = 0; w < words && line.holdsDelimiter; ++w) any |= line.word(CutLine::kKeyStarts, w);
    if (any == 0) {
        out.put(text, line.readable);
        return;
    }
    std::vector<NameSpan>& names = nameList();
    findNames(line, kind, names);
    std::span<const NameSpan> ahead(names);  // the names that end past the token
    LineRewrite lookup(out, line, keywordTableOf(kind), names);
    for (size_t w = 0; w < words; ++w)
        for (uint64_t bits = line.word(CutLine::kKeyStarts, w); bits != 0; bits &= bits - 1) {
            const size_t start = w * 64 + static_cast<size_t>(std::countr_zero(bits));
            while (!ahead.empty() && ahead.front().end <= start) ahead = ahead.subspan(1);
            if (!ahead.empty() && ahead.front().start <= start) continue;  // a token that starts in a name
            lookup.lookUp(start, line.delimiterFrom(start));
        }
    lookup.finish();
}

void appendTranslatedLine(std::string& out, const CutLine& line, TableKind kind) {
    TextWriter writer(out, line.text.size() + 64);
    appendTranslatedLine(writer, line, kind);
}

void appendTranslatedLine(std::string& out, std::string_view line, TableKind kind) {
    CutLine cut;
    cutLine(line, Normalise::None, cut);
    appendTranslatedLine(out, cut, kind);
}

}  // namespace tarvel
