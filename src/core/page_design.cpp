// Pieces of the page design that several code writers read alike.
#include "core/page_design.h"

#include "core/attribute_value.h"
#include "core/design_line.h"
#include "core/field_escape.h"
#include "platform/text.h"

namespace tarvel {

// Writes the page's background as attribute text, and turns a combo box's items into text and
// back. splitComboItems undoes joinComboItems, and comboBoxItems runs it on what stands between
// the markers of a content block.
std::string pageBackgroundColourAttribute(std::string_view colourText) {
    return gb(" 背景颜色=") + std::string(colourText);
}

std::string pageBackgroundImageAttribute(std::string_view path) {
    return gb(" 背景图片=") + '"' + urlPathValue(path) + '"';
}

std::string joinComboItems(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += escapeFieldHolding(item, {"|"}) + '|';
    return out;
}

std::vector<std::string> splitComboItems(std::string_view itemsText) {
    std::vector<std::string> items;
    size_t from = 0;
    for (size_t next; (next = itemsText.find('|', from)) != std::string_view::npos; from = next + 1)
        items.push_back(unescapeField(itemsText.substr(from, next - from)));
    // "a||b" gives "a", an empty item and then "b" from here; "a|" leaves no rest and gives "a"
    // alone.
    if (from < itemsText.size()) items.push_back(unescapeField(itemsText.substr(from)));
    return items;
}

std::vector<std::string> comboBoxItems(std::string_view contentBlock) {
    const std::string& startMarker = contentStartMarker();
    const std::string& endMarker = contentEndMarker();
    std::string_view text = contentBlock;
    const size_t end = text.rfind(endMarker);
    if (end != std::string_view::npos) text = text.substr(0, end);
    const size_t start = text.find(startMarker);
    if (start != std::string_view::npos) text = text.substr(start + startMarker.size());
    // Two layers come off in this order: an item's "|" stands in an escaped block as "%257C",
    // becomes "%7C" here, passes the split unharmed and turns into "|" only when its item is
    // unescaped.
    return splitComboItems(unescapeField(text));  // the whole block escaped when it held a line break or a marker
}

std::string_view eventOwnerOf(const ComponentDesign& component, std::string_view designName) {
    return component.codeName.empty() ? designName : std::string_view(component.codeName);
}

}  // namespace tarvel
