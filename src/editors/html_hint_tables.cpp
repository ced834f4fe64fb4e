// Loads the HTML hint tables from the compiled-in data files.
#include "editors/html_hint_tables.h"

#include "core/globals.h"
#include "platform/data_lines.h"
#include "platform/text.h"

namespace tarvel {

namespace {

std::string tableText(const char* resource) { return joinLines(resourceLines(resource), false); }

std::vector<std::string> splitAt(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

const std::string& htmlTagHintText() {
    static const std::string text = tableText(":/editors/html_tag_hints.txt");
    return text;
}

const std::string& htmlTagAttributeTableText() {
    static const std::string text = tableText(":/editors/html_tag_attributes.txt");
    return text;
}

void loadHtmlTagHints() { globals().htmlTagHints = splitLines(htmlTagHintText()); }

TagAttributeLine splitTagAttributeLine(const std::string& line) {
    TagAttributeLine out;
    const size_t dash = line.find('-');
    out.tag = line.substr(0, dash);
    if (dash == std::string::npos) return out;
    out.attributes = splitAt(line.substr(dash + 1), ',');
    return out;
}

const std::vector<TagAttributeLine>& htmlTagAttributeLines() {
    static const std::vector<TagAttributeLine> lines = [] {
        std::vector<TagAttributeLine> out;
        for (const std::string& line : splitLines(htmlTagAttributeTableText()))
            out.push_back(splitTagAttributeLine(line));
        return out;
    }();
    return lines;
}

}  // namespace tarvel
