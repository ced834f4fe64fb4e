// Loads the CSS and JavaScript hint tables from the compiled-in data files.
#include "editors/css_js_hint_tables.h"

#include "core/globals.h"
#include "platform/data_lines.h"
#include "platform/text.h"

namespace tarvel {

namespace {

std::string tableText(const char* resource) { return joinLines(resourceLines(resource), false); }

}  // namespace

const std::string& cssPropertyHintText() {
    static const std::string text = tableText(":/editors/css_property_hints.txt");
    return text;
}

const std::string& cssValueTableText() {
    static const std::string text = tableText(":/editors/css_values.txt");
    return text;
}

const std::string& jsMemberHintText() {
    static const std::string text = tableText(":/editors/js_member_hints.txt");
    return text;
}

const std::string& jsTypeMemberHintText() {
    static const std::string text = tableText(":/editors/js_type_member_hints.txt");
    return text;
}

void loadCssPropertyHints() { globals().cssPropertyHints = splitLines(cssPropertyHintText()); }

void loadJsHintLists() {
    globals().jsMemberHints = splitLines(jsMemberHintText());
    globals().jsTypeMemberHints = splitLines(jsTypeMemberHintText());
}

// Split afresh at every use: the table is small.
std::vector<TagAttributeLine> cssValueLines() {
    std::vector<TagAttributeLine> out;
    for (const std::string& line : splitLines(cssValueTableText())) out.push_back(splitTagAttributeLine(line));
    return out;
}

}  // namespace tarvel
