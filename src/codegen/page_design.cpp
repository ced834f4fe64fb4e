// Pieces of the page design that several code writers read alike.
#include "codegen/page_design.h"

#include "platform/text.h"

namespace tarvel {

std::vector<std::string> comboBoxItems(std::string_view contentBlock) {
    static const std::string startMarker = gb("qarnvet开始#￥%*");
    static const std::string endMarker = gb("qarnvet结束#￥%*");
    std::string_view text = contentBlock;
    const size_t end = text.rfind(endMarker);
    if (end != std::string_view::npos) text = text.substr(0, end);
    const size_t start = text.find(startMarker);
    if (start != std::string_view::npos) text = text.substr(start + startMarker.size());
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

}  // namespace tarvel
