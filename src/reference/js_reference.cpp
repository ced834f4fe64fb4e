// Builds the JavaScript reference lists and finds the entry of a selected item.
#include "reference/js_reference.h"

#include "platform/text.h"
#include "reference/reference_data.h"

namespace tarvel {

void loadJsReference(std::vector<std::string>& names, std::vector<std::string>& helpTexts) {
    for (std::string& line : splitLines(jsNameTable())) names.push_back(std::move(line));
    helpTexts = jsHelpTexts();
}

std::optional<std::string> jsReferenceHelp(const std::string& text, const std::string& parent) {
    std::vector<std::string> names, helpTexts;
    loadJsReference(names, helpTexts);
    const std::string exact = text + "_" + parent;
    std::optional<size_t> firstOfName;
    for (size_t i = 0; i < names.size() && i < helpTexts.size(); ++i) {
        const std::string& line = names[i];
        // The entry of the selected item's own category wins; the first line
        // of the name is the fallback.
        if (line == exact) return helpTexts[i];
        const size_t bar = line.find('_');
        if (!firstOfName && bar != std::string::npos && bar == text.size() && line.compare(0, bar, text) == 0)
            firstOfName = i;
    }
    if (firstOfName) return helpTexts[*firstOfName];
    return std::nullopt;
}

}  // namespace tarvel
