// The direct reading of the line translator.
#include "translate/plain_translator.h"

#include "platform/text.h"
#include "translate/line_names.h"
#include "translate/line_translation.h"

#include <algorithm>

namespace tarvel {
namespace {

// Translates a line by rewriting a copy of it in place, searching from scratch at each step
// instead of keeping a character walk. plainTranslateLine cuts the tokens from the original line,
// finds each in the copy from a cursor on, and replaces it when a table row has it as key. Names
// are kept twice, at their original places and at their places in the copy. plainTranslateHtmlText
// normalises a whole text and runs its lines through this with the table of their kind.
std::vector<size_t> delimiterPositions(std::string_view line) {
    const std::vector<std::string> delimiters = splitLines(joinLines(tokenDelimiters(), false));
    std::vector<size_t> positions;
    for (const std::string& d : delimiters)
        for (size_t p = line.find(d); p != std::string_view::npos; p = line.find(d, p + 1))
            if (startsCharacter(line, p)) positions.push_back(p);
    // The positions were gathered delimiter by delimiter; cutTokens subtracts neighbours and needs
    // them in line order.
    std::sort(positions.begin(), positions.end());
    return positions;
}

struct Token {
    size_t start;
    std::string text;
};

// p must not be empty. Delimiters at 2 and 5 of an 8-byte line give tokens at 0, 3 and 6, two
// bytes each; neighbouring delimiters give an empty token, which the caller skips.
std::vector<Token> cutTokens(std::string_view line, const std::vector<size_t>& p) {
    std::vector<Token> tokens{{0, std::string(line.substr(0, p.front()))}};
    for (size_t k = 0; k + 1 < p.size(); ++k)
        tokens.push_back({p[k] + 1, std::string(line.substr(p[k] + 1, p[k + 1] - p[k] - 1))});
    if (p.back() + 1 < line.size()) tokens.push_back({p.back() + 1, std::string(line.substr(p.back() + 1))});
    return tokens;
}

// The names as they stand in the line being rewritten.
bool inName(const std::vector<NameSpan>& names, size_t pos) {
    for (const NameSpan& n : names)
        if (n.start <= pos && pos < n.end) return true;
    return false;
}

// After the length bytes at e became text of another length.
void shiftNames(std::vector<NameSpan>& names, size_t e, size_t length, size_t newLength) {
    // Only names behind the replaced bytes move: when 4 bytes at 10 become 6, [20, 26) turns into
    // [22, 28).
    for (NameSpan& n : names)
        if (n.start >= e + length) {
            n.start = static_cast<uint32_t>(n.start - length + newLength);
            n.end = static_cast<uint32_t>(n.end - length + newLength);
        }
}

std::string trimmed(const std::string& t) {
    std::string u = t;
    // Repeats until neither end gives way, as both kinds of blank may be mixed. The character test
    // at the end keeps B0 A1 A1 whole, where the first A1 belongs to B0.
    for (bool again = true; again;) {
        again = false;
        for (const std::string_view blank : {std::string_view(" "), std::string_view("\xA1\xA1")}) {
            if (u.starts_with(blank)) u.erase(0, blank.size()), again = true;
            if (u.ends_with(blank) && startsCharacter(u, u.size() - blank.size()))
                u.erase(u.size() - blank.size()), again = true;
        }
    }
    return u;
}

size_t findFrom(const std::string& line, const std::string& u, size_t cursor, const std::vector<NameSpan>& names) {
    for (size_t e = line.find(u, cursor); e != std::string::npos; e = line.find(u, e + 1))
        if (startsCharacter(line, e) && !inName(names, e)) return e;
    return std::string::npos;
}

}  // namespace

std::string plainTranslateLine(std::string_view original, TableKind kind, const std::string& tableText) {
    const std::vector<std::string> table = splitLines(tableText);
    const std::vector<size_t> positions = delimiterPositions(original);
    std::string line(original);
    if (positions.empty()) return line;
    std::vector<NameSpan> given;
    findNames(original, kind, given);
    std::vector<NameSpan> names = given;  // where they stand in line
    size_t cursor = 0;
    for (const auto& [start, t] : cutTokens(original, positions)) {
        const std::string u = trimmed(t);
        if (u.empty() || static_cast<unsigned char>(u[0]) < 0x80) continue;
        // start is a place in the original line, so it is tested against given; findFrom searches
        // the copy and needs names.
        if (inName(given, start)) continue;
        const size_t e = findFrom(line, u, cursor, names);
        if (e == std::string::npos) continue;
        // e is where the trimmed token stands but t still has its blanks, so the cursor can pass
        // the token's end, even the line's. A search from there finds nothing.
        cursor = e + t.size();
        for (const std::string& row : table) {
            const size_t sep = row.find(kKeywordSeparator);
            // The key must equal the token with its blanks, though only the trimmed bytes are
            // replaced. The first matching row wins.
            if (sep == std::string::npos || row.compare(0, sep, t) != 0 || sep != t.size()) continue;
            const std::string english = row.substr(sep + kKeywordSeparator.size());
            line.replace(e, u.size(), english);
            shiftNames(names, e, u.size(), english.size());
            // Behind the English, so that inserted text is not searched for later tokens.
            cursor = e + english.size();
            break;
        }
    }
    return line;
}

std::string plainTranslateHtmlText(const std::string& gb2312) {
    const std::string html = htmlKeywordTable().text();
    const std::string css = cssKeywordTable().text();
    const std::string js = jsKeywordTable().text();
    return translateHtmlLines(toHalfWidth(straightenQuotes(gb2312)),
                              [&](std::string& out, std::string_view line, TableKind kind) {
                                  const std::string& table =
                                      kind == TableKind::Html ? html : kind == TableKind::Css ? css : js;
                                  out += plainTranslateLine(line, kind, table);
                              });
}

}  // namespace tarvel
