// The frame the code rewriters share: a component's style-rule and element
// line ranges found by its whole name, and the in-line replacements of a
// declaration or an attribute by a property text.
#pragma once

#include "codegen/element_identity.h"
#include "codegen/page_index.h"
#include "platform/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Lines numbered from 1; empty while end is 0.
struct LineRange {
    size_t start = 0;
    size_t end = 0;
    bool holds(size_t line) const { return end != 0 && line >= start && line <= end; }
};

// The rule's selector line starts with "#" and the name (startsRuleOf) and
// holds "{"; it ends at the first line from there that holds "}".
LineRange findRuleRange(const std::vector<std::string>& lines, std::string_view name, size_t* selectorLine = nullptr);
// The same on an index that holds the name, looking only at its lines.
LineRange findRuleRange(const PageIndex& page, std::string_view name, size_t* selectorLine = nullptr);
// Whether any line is such a selector line.
bool holdsRuleOf(const std::vector<std::string>& lines, std::string_view name);
bool holdsRuleOf(const PageIndex& page, std::string_view name);

// An element starts at a line whose opening tag of the dialects has the name
// as its id (opensElementOf) and ends at the first line from there holding
// an end marker; a block that only mentions the name is never taken.
// recorded is the last line of the element, both ends included, that holds
// a record marker.
struct ElementScan {
    LineRange range;
    size_t start = 0;     // the start line even when no end followed
    size_t recorded = 0;
};
ElementScan findElementRange(const std::vector<std::string>& lines, std::string_view name, ElementDialects dialects,
                             const std::vector<std::string>& endMarkers,
                             const std::vector<std::string>& recordMarkers = {});
ElementScan findElementRange(const PageIndex& page, std::string_view name, ElementDialects dialects,
                             const std::vector<std::string>& endMarkers,
                             const std::vector<std::string>& recordMarkers = {});

// The keys are found where they stand, never in another value: a
// declaration by findDeclaration (in a tag's style attribute, or on a rule's
// line), an attribute by findAttribute (a caption that holds "宽度:" or
// "样式=" is neither).
// The key up to (not including) the first endMarker after it becomes the
// property text. False, the line untouched, when either is missing.
bool replaceDeclaration(std::string& line, std::string_view key, std::string_view propertyText,
                        std::string_view endMarker = "px");
// The key and its value become the property text: a quoted value whole, up
// to its closing quote; a bare one up to the next blank (or, with none, the
// next ">"); with stopAtTagEnd a ">" before that blank ends it too.
bool replaceAttribute(std::string& line, std::string_view key, std::string_view propertyText,
                      bool stopAtTagEnd = false);
// The key and its value (a quoted one whole, a bare one up to the next
// blank); false without a blank after a bare value.
bool replaceUpToBlank(std::string& line, std::string_view key, std::string_view propertyText);

// Every line followed by CRLF.
std::string joinWithCrlf(const std::vector<std::string>& lines);

}  // namespace tarvel
