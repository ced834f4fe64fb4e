// Element ids and rule selectors read from one line of page code.
#include "codegen/element_identity.h"

#include "core/attribute_value.h"
#include "core/css_identifier.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tarvel {
namespace {

struct Dialect {
    std::string open;   // the element's opening tag
    std::string idKey;  // its id attribute
};

const std::array<Dialect, 2>& dialectTable() {
    static const std::array<Dialect, 2> table{{{gb("<定义元素"), gb("身份")}, {"<DIV", "id"}}};
    return table;
}

bool takes(ElementDialects dialects, size_t index) {
    return dialects == ElementDialects::Both || static_cast<size_t>(dialects) == index;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool opensQuote(std::string_view line, size_t at) { return at < line.size() && line[at] == '"'; }

// The id written at `at`: a quoted value's text as the attribute reader
// gives it, or the bare text up to a blank or ">"; nullopt when it runs off
// the line.
std::optional<std::string> writtenId(std::string_view line, size_t at) {
    if (opensQuote(line, at)) {
        const size_t end = quotedValueEnd(line, at);
        if (end == std::string_view::npos) return std::nullopt;
        return attributeValueText(line.substr(at, end - at));
    }
    size_t end = at;
    while (end < line.size() && !isBlank(line[end]) && line[end] != '>') ++end;
    if (end >= line.size()) return std::nullopt;
    return std::string(line.substr(at, end - at));
}

// Whether the id written at `at` is the name: a quoted one whole, a bare one
// as the name followed by a blank or ">", so a caption holding a blank,
// written bare (身份=选 我>), is still its radio button's id.
bool idIsName(std::string_view line, size_t at, std::string_view name) {
    if (opensQuote(line, at)) return writtenId(line, at) == name;
    const size_t after = at + name.size();
    return line.substr(at, name.size()) == name && after < line.size() &&
           (isBlank(line[after]) || line[after] == '>');
}

// f(at) for the id value of every element opening tag of the dialects on
// the line, Chinese tags first, each from left to right, until f returns true.
template <typename F>
bool anyElementId(std::string_view line, ElementDialects dialects, F&& f) {
    const std::array<Dialect, 2>& table = dialectTable();
    for (size_t d = 0; d < table.size(); ++d) {
        if (!takes(dialects, d)) continue;
        const std::string& open = table[d].open;
        for (size_t at = line.find(open); at != std::string_view::npos; at = line.find(open, at + 1)) {
            const size_t after = at + open.size();
            if (after >= line.size() || !isBlank(line[after])) continue;  // "<DIVX", or a tag without attributes
            const size_t value = tagAttributeValue(line, after, table[d].idKey);
            if (value != std::string_view::npos && f(value)) return true;
        }
    }
    return false;
}

// Whether the selector written from `at` on is exactly `written`.
bool selectorIs(std::string_view line, size_t at, std::string_view written) {
    if (line.substr(at, written.size()) != written) return false;
    const size_t after = at + written.size();
    return after == line.size() || isBlank(line[after]) || line[after] == '{';
}

}  // namespace

ElementDialects ownDialect(CodeMode mode) {
    return mode == CodeMode::Chinese ? ElementDialects::Chinese : ElementDialects::English;
}

ElementDialects readDialects(CodeMode mode) {
    return mode == CodeMode::Chinese ? ElementDialects::Both : ElementDialects::English;
}

std::string elementId(std::string_view line, ElementDialects dialects) {
    std::string found;
    anyElementId(line, dialects, [&](size_t at) {
        const std::optional<std::string> id = writtenId(line, at);
        if (id) found = *id;
        return id.has_value();
    });
    return found;
}

std::string elementId(std::string_view line, CodeMode mode) { return elementId(line, readDialects(mode)); }

bool opensElementOf(std::string_view line, std::string_view name, ElementDialects dialects) {
    if (name.empty()) return false;
    return anyElementId(line, dialects, [&](size_t at) { return idIsName(line, at, name); });
}

bool startsRuleOf(std::string_view line, std::string_view name) {
    if (name.empty()) return false;
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i >= line.size() || line[i] != '#') return false;
    // A page written before selectors were escaped names the caption as typed.
    return selectorIs(line, i + 1, name) || (!cssIdentifierIsName(name) && selectorIs(line, i + 1, cssIdentifier(name)));
}

std::vector<std::string> writtenForms(std::string_view name) {
    std::vector<std::string> forms{std::string(name)};
    for (std::string form : {attributeValue(name), attributeValue(name, CodeMode::Chinese), cssIdentifier(name)})
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
    return forms;
}

}  // namespace tarvel
