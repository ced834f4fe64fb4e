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
    if (const size_t quoted = quotedValueEnd(line, from); quoted != std::string_view::npos) return quoted;
    const size_t blank = line.find(' ', from);
    if (stopAtTagEnd) return std::min(blank, line.find('>', from));
    return blank != std::string_view::npos ? blank : line.find('>', from);
}

}  // namespace

LineRange findRuleRange(const std::vector<std::string>& lines, std::string_view name, size_t* selectorLine) {
    LineRange r;
    for (size_t i = 1; i <= lines.size(); ++i) {
        const std::string& line = lines[i - 1];
        if (line.find('{') != std::string::npos && startsRuleOf(line, name)) r.start = i;
        if (r.start != 0 && line.find('}') != std::string::npos) {
            r.end = i;
            break;
        }
    }
    if (selectorLine) *selectorLine = r.start;
    if (r.end == 0) r.start = 0;
    return r;
}

bool holdsRuleOf(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines)
        if (line.find('{') != std::string::npos && startsRuleOf(line, name)) return true;
    return false;
}

ElementScan findElementRange(const std::vector<std::string>& lines, std::string_view name, ElementDialects dialects,
                             const std::vector<std::string>& endMarkers,
                             const std::vector<std::string>& recordMarkers) {
    ElementScan scan;
    for (size_t k = 1; k <= lines.size(); ++k) {
        const std::string& line = lines[k - 1];
        if (opensElementOf(line, name, dialects)) scan.start = k;
        if (scan.start == 0) continue;
        if (holdsAny(line, recordMarkers)) scan.recorded = k;
        if (holdsAny(line, endMarkers)) {
            scan.range = {scan.start, k};
            break;
        }
    }
    return scan;
}

bool replaceDeclaration(std::string& line, std::string_view key, std::string_view propertyText,
                        std::string_view endMarker) {
    const size_t pos = findOutsideQuotes(line, key);
    if (pos == std::string::npos) return false;
    const size_t end = line.find(endMarker, pos);
    if (end == std::string::npos) return false;
    line.replace(pos, end - pos, propertyText);
    return true;
}

bool replaceAttribute(std::string& line, std::string_view key, std::string_view propertyText,
                      bool stopAtTagEnd) {
    const size_t pos = findOutsideQuotes(line, key);
    if (pos == std::string::npos) return false;
    const size_t end = valueEnd(line, pos + key.size(), stopAtTagEnd);
    if (end == std::string::npos) return false;
    line.replace(pos, end - pos, propertyText);
    return true;
}

bool replaceQuotedAttribute(std::string& line, std::string_view key, std::string_view propertyText) {
    const size_t quoted = findOutsideQuotes(line, std::string(key) + '"');
    const size_t bare = findOutsideQuotes(line, key);
    // The quoted form first, as a path is written; a bare one otherwise.
    if (quoted == std::string::npos || quoted == bare) return replaceAttribute(line, key, propertyText);
    std::string rest = line.substr(quoted);
    if (!replaceAttribute(rest, key, propertyText)) return false;
    line = line.substr(0, quoted) + rest;
    return true;
}

bool replaceUpToBlank(std::string& line, std::string_view key, std::string_view propertyText) {
    const size_t pos = findOutsideQuotes(line, key);
    if (pos == std::string::npos) return false;
    const size_t quoted = quotedValueEnd(line, pos + key.size());
    const size_t end = quoted != std::string::npos ? quoted : line.find(' ', pos);
    if (end == std::string::npos) return false;
    line.replace(pos, end - pos, propertyText);
    return true;
}

std::string joinWithCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace tarvel
