// Pieces of the page design that several code writers read alike.
#include "core/page_design.h"

#include "core/design_line.h"
#include "core/field_escape.h"
#include "platform/text.h"

namespace tarvel {

std::string pageBackgroundColourAttribute(std::string_view colourText) {
    return gb(" 背景颜色=") + std::string(colourText);
}

std::string pageBackgroundImageAttribute(std::string_view path) {
    return gb(" 背景图片=") + '"' + pathAttributeValue(path) + '"';
}

std::vector<std::string> comboBoxItems(std::string_view contentBlock) {
    const std::string& startMarker = contentStartMarker();
    const std::string& endMarker = contentEndMarker();
    std::string_view text = contentBlock;
    const size_t end = text.rfind(endMarker);
    if (end != std::string_view::npos) text = text.substr(0, end);
    const size_t start = text.find(startMarker);
    if (start != std::string_view::npos) text = text.substr(start + startMarker.size());
    const std::string unescaped = unescapeField(text);  // items that held a line break or a marker
    text = unescaped;
    std::vector<std::string> items;
    size_t from = 0;
    while (from < text.size()) {
        const size_t bar = text.find('|', from);
        items.emplace_back(text.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
        if (bar == std::string_view::npos) break;
        from = bar + 1;
    }
    return items;
}

std::string_view eventOwnerOf(const ComponentDesign& component, std::string_view designName) {
    return component.codeName.empty() ? designName : std::string_view(component.codeName);
}

}  // namespace tarvel
