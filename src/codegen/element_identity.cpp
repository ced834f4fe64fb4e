// Element ids and rule selectors read from one line of page code.
#include "codegen/element_identity.h"

#include "core/attribute_value.h"
#include "platform/text.h"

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

// Where the value of the tag's key attribute starts, the tag read from just
// after its name up to its ">" (quoted values skipped whole); npos when the
// tag has no such attribute.
size_t keyValueAt(std::string_view line, size_t i, std::string_view key) {
    const size_t n = line.size();
    while (i < n) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n || line[i] == '>') return std::string_view::npos;
        const size_t nameStart = i;
        while (i < n && !isBlank(line[i]) && line[i] != '=' && line[i] != '>') ++i;
        const std::string_view name = line.substr(nameStart, i - nameStart);
        if (i >= n || line[i] != '=') continue;  // an attribute without a value
        if (name == key) return i + 1;
        ++i;
        if (const size_t quoted = quotedValueEnd(line, i); quoted != std::string_view::npos) {
            i = quoted;
            continue;
        }
        if (i < n && line[i] == '"') return std::string_view::npos;  // never closed: the line is its value
        while (i < n && !isBlank(line[i]) && line[i] != '>') ++i;
    }
    return std::string_view::npos;
}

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
            const size_t value = keyValueAt(line, after, table[d].idKey);
            if (value != std::string_view::npos && f(value)) return true;
        }
    }
    return false;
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
    if (i >= line.size() || line[i] != '#' || line.substr(i + 1, name.size()) != name) return false;
    const size_t after = i + 1 + name.size();
    return after == line.size() || isBlank(line[after]) || line[after] == '{';
}

}  // namespace tarvel
