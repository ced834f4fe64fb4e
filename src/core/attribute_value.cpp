// Attribute values and element text in page code.
#include "core/attribute_value.h"

namespace tarvel {
namespace {

constexpr std::string_view kNeedsQuotes = " \t\"'<>&";
constexpr std::string_view kMarkup = "&<>";

// Each of & " < > (those of `which`) as its entity.
std::string withEntities(std::string_view text, std::string_view which) {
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

std::string withoutEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        bool decoded = false;
        for (const Entity& e : kEntities) {
            if (text.substr(i, e.text.size()) != e.text) continue;
            out += e.c;
            i += e.text.size() - 1;
            decoded = true;
            break;
        }
        if (!decoded) out += text[i];
    }
    return out;
}

}  // namespace

bool attributeValueNeedsQuotes(std::string_view value) {
    return value.find_first_of(kNeedsQuotes) != std::string_view::npos;
}

std::string attributeValue(std::string_view value) {
    if (!attributeValueNeedsQuotes(value)) return std::string(value);
    return '"' + withEntities(value, "&\"<>") + '"';
}

std::string attributeField(std::string_view field) {
    const size_t eq = field.find('=');
    if (eq == std::string_view::npos) return std::string(field);
    return std::string(field.substr(0, eq + 1)) + attributeValue(field.substr(eq + 1));
}

std::string attributeValueText(std::string_view written) {
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') return std::string(written);
    return withoutEntities(written.substr(1, written.size() - 2));
}

size_t quotedValueEnd(std::string_view line, size_t from) {
    if (from >= line.size() || line[from] != '"') return std::string_view::npos;
    const size_t close = line.find('"', from + 1);
    return close == std::string_view::npos ? close : close + 1;
}

size_t findOutsideQuotes(std::string_view line, std::string_view key, size_t from) {
    for (size_t i = from; i < line.size();) {
        if (line.compare(i, key.size(), key) == 0) return i;
        // A quote right after "=" opens a value, and the value is skipped whole.
        const size_t end = i > 0 && line[i - 1] == '=' ? quotedValueEnd(line, i) : std::string_view::npos;
        i = end != std::string_view::npos ? end : i + 1;
    }
    return std::string_view::npos;
}

std::string elementText(std::string_view text) {
    if (text.find_first_of(kMarkup) == std::string_view::npos) return std::string(text);
    return withEntities(text, kMarkup);
}

}  // namespace tarvel
