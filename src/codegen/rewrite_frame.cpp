// Line ranges and in-line replacements of the code rewriters.
#include "codegen/rewrite_frame.h"

#include "core/attribute_value.h"
#include "platform/text.h"

#include <algorithm>

namespace tarvel {
namespace {

// The end of the value that starts at `from`: a quoted one runs past its
// closing quote; a bare one to the next blank, else the next ">" (with
// stopAtTagEnd, whichever comes first).
size_t valueEnd(std::string_view line, size_t from, bool stopAtTagEnd = false) {
    // Quotes are tried first so that a blank or ">" inside a quoted value does not end it.
    if (const size_t quoted = quotedValueEnd(line, from); quoted != std::string_view::npos) return quoted;
    const size_t blank = line.find(' ', from);
    // npos is the largest size_t, so min picks whichever mark exists. For "<td w=5>a b" and from
    // 6, the ">" at 7 wins here, while the line below would run on to the blank at 9.
    if (stopAtTagEnd) return std::min(blank, line.find('>', from));
    return blank != std::string_view::npos ? blank : line.find('>', from);
}

}  // namespace

namespace {

// Offers every line as a candidate, so that a plain list of lines and a PageIndex go through the
// same search.
std::vector<size_t> everyLine(const std::vector<std::string>& lines) {
    std::vector<size_t> all(lines.size());
    for (size_t k = 0; k < all.size(); ++k) all[k] = k + 1;
    return all;
}

// Name and brace must share a line; a selector with its "{" on the next line is not a rule head.
bool isRuleHead(std::string_view line, std::string_view name) {
    return line.find('{') != std::string_view::npos && startsRuleOf(line, name);
}

// The first line from `from` on holding the byte; 0 without one.
size_t firstLineHolding(const std::vector<std::string>& lines, size_t from, char c) {
    // `from` counts from 1; a 0 would read before the first line.
    for (size_t k = from; k <= lines.size(); ++k)
        if (lines[k - 1].find(c) != std::string::npos) return k;
    return 0;
}

// The candidates are the lines that may hold the name, ascending. The rule
// ends at the first "}" from its first selector line on; a later selector
// line up to there starts it afresh.
LineRange ruleAmong(const std::vector<std::string>& lines, const std::vector<size_t>& candidates,
                    std::string_view name, size_t* selectorLine) {
    LineRange r;
    bool closeSought = false;
    for (const size_t c : candidates) {
        if (r.end != 0 && c > r.end) break;
        if (!isRuleHead(lines[c - 1], name)) continue;
        r.start = c;
        // Sought once only: if no "}" follows the first head, none follows a later one either, so
        // a second search could find nothing new.
        if (!closeSought) r.end = firstLineHolding(lines, c, '}');
        closeSought = true;
    }
    // Handed out before start is cleared, so the caller can tell an unclosed rule from a missing
    // one.
    if (selectorLine) *selectorLine = r.start;
    if (r.end == 0) r.start = 0;
    return r;
}

// The candidates serve only to find the first opening line. From there all lines are read, because
// end and record markers may stand on lines without the name. If no end marker follows, range
// stays empty while start and recorded keep what was seen.
ElementScan elementAmong(const std::vector<std::string>& lines, const std::vector<size_t>& candidates,
                         std::string_view name, ElementDialects dialects,
                         const std::vector<std::string>& endMarkers,
                         const std::vector<std::string>& recordMarkers) {
    ElementScan scan;
    size_t first = 0;
    for (const size_t c : candidates)
        if (opensElementOf(lines[c - 1], name, dialects)) {
            first = c;
            break;
        }
    for (size_t k = first; first != 0 && k <= lines.size(); ++k) {
        const std::string& line = lines[k - 1];
        // A later opening line with the same name, up to the end marker, moves the start to
        // itself.
        if (opensElementOf(line, name, dialects)) scan.start = k;
        // Tested before the end marker so that the closing line can be recorded too.
        if (holdsAny(line, recordMarkers)) scan.recorded = k;
        if (holdsAny(line, endMarkers)) {
            scan.range = {scan.start, k};
            break;
        }
    }
    return scan;
}

}  // namespace

LineRange findRuleRange(const std::vector<std::string>& lines, std::string_view name, size_t* selectorLine) {
    return ruleAmong(lines, everyLine(lines), name, selectorLine);
}

LineRange findRuleRange(const PageIndex& page, std::string_view name, size_t* selectorLine) {
    return ruleAmong(page.lines(), page.linesHolding(name), name, selectorLine);
}

bool holdsRuleOf(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines)
        if (isRuleHead(line, name)) return true;
    return false;
}

bool holdsRuleOf(const PageIndex& page, std::string_view name) {
    for (const size_t k : page.linesHolding(name))
        if (isRuleHead(page.lines()[k - 1], name)) return true;
    return false;
}

ElementScan findElementRange(const std::vector<std::string>& lines, std::string_view name, ElementDialects dialects,
                             const std::vector<std::string>& endMarkers,
                             const std::vector<std::string>& recordMarkers) {
    return elementAmong(lines, everyLine(lines), name, dialects, endMarkers, recordMarkers);
}

ElementScan findElementRange(const PageIndex& page, std::string_view name, ElementDialects dialects,
                             const std::vector<std::string>& endMarkers,
                             const std::vector<std::string>& recordMarkers) {
    return elementAmong(page.lines(), page.linesHolding(name), name, dialects, endMarkers, recordMarkers);
}

// The end marker stays in the line: with the default "px", key "width:" and text "width:80" turn
// "width:100px;" into "width:80px;". The property text therefore must not bring the marker itself.
bool replaceDeclaration(std::string& line, std::string_view key, std::string_view propertyText,
                        std::string_view endMarker) {
    const size_t pos = findDeclaration(line, key);
    if (pos == std::string::npos) return false;
    const size_t end = line.find(endMarker, pos);
    if (end == std::string::npos) return false;
    line.replace(pos, end - pos, propertyText);
    return true;
}

bool replaceAttribute(std::string& line, std::string_view key, std::string_view propertyText,
                      bool stopAtTagEnd) {
    const size_t pos = findAttribute(line, key);
    if (pos == std::string::npos) return false;
    // The key has to carry its "=". findAttribute ignores it when comparing names, but pos +
    // key.size() must land on the first byte of the value. Blanks that lead the key are already
    // counted in pos.
    const size_t end = valueEnd(line, pos + key.size(), stopAtTagEnd);
    if (end == std::string::npos) return false;
    line.replace(pos, end - pos, propertyText);
    return true;
}

bool replaceUpToBlank(std::string& line, std::string_view key, std::string_view propertyText) {
    const size_t pos = findAttribute(line, key);
    if (pos == std::string::npos) return false;
    const size_t quoted = quotedValueEnd(line, pos + key.size());
    // A bare value with no blank after the key fails here even if a ">" follows, unlike in
    // replaceAttribute.
    const size_t end = quoted != std::string::npos ? quoted : line.find(' ', pos);
    if (end == std::string::npos) return false;
    line.replace(pos, end - pos, propertyText);
    return true;
}

// No lines give an empty string, which rewritePropertyText treats as nothing to write.
std::string joinWithCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace tarvel
