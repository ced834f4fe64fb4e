// Combo-box option lines, per mode from one table of markers.
#include "codegen/combo_option_rewriter.h"

#include "codegen/rewrite_frame.h"
#include "platform/text.h"

#include <cstddef>
#include <optional>

namespace tarvel {
namespace {

struct OptionMarkers {
    std::vector<std::string> elementOpen;
    std::vector<std::string> elementClose;
    std::vector<std::string> selectOpen;
    std::vector<std::string> selectClose;
    std::vector<std::string> idKeys;
    std::string optionLine;
};

const OptionMarkers& markers(CodeMode mode) {
    static const OptionMarkers chinese{{gb("<定义元素 "), "<DIV "},   {gb("</定义元素>"), "</DIV"},
                                       {gb("<组合框 "), "<SELECT "},  {gb("</组合框>"), "</SELECT>"},
                                       {gb("身份="), "id="},          gb("<选项  标题=无标题 >")};
    static const OptionMarkers english{{"<DIV "}, {"</DIV"}, {"<SELECT "}, {"</SELECT>"}, {"id="},
                                       gb("<OPTION value=无标题 >")};
    return mode == CodeMode::Chinese ? chinese : english;
}

// Line indexes from 0, both ends included.
struct Span {
    size_t first;
    size_t last;
};

bool opensElementOf(std::string_view line, std::string_view name, const OptionMarkers& m, CodeMode mode) {
    return holdsAny(line, m.elementOpen) && elementId(line, mode) == name;
}

// The first element block whose id is exactly the name, both ends included.
std::optional<Span> elementBlock(const std::vector<std::string>& lines, std::string_view name,
                                      const OptionMarkers& m, CodeMode mode) {
    for (size_t start = 0; start < lines.size(); ++start) {
        if (!opensElementOf(lines[start], name, m, mode)) continue;
        for (size_t end = start; end < lines.size(); ++end)
            if (holdsAny(lines[end], m.elementClose)) return Span{start, end};
        return std::nullopt;
    }
    return std::nullopt;
}

// The select's opening and closing lines inside the block: a later opening
// line before any closing one replaces the first.
std::optional<Span> selectBlock(const std::vector<std::string>& lines, Span block,
                                     const OptionMarkers& m) {
    std::optional<size_t> open;
    for (size_t i = block.first; i <= block.last; ++i) {
        if (holdsAny(lines[i], m.selectOpen)) open = i;
        if (open && holdsAny(lines[i], m.selectClose)) return Span{*open, i};
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> splitComboItems(std::string_view itemsText) {
    std::vector<std::string> items;
    size_t from = 0;
    for (size_t next; (next = itemsText.find('|', from)) != std::string_view::npos; from = next + 1)
        items.emplace_back(itemsText.substr(from, next - from));
    if (from < itemsText.size()) items.emplace_back(itemsText.substr(from));
    return items;
}

ComboEntry splitComboEntry(std::string_view entry) {
    const size_t bar = entry.find('|');
    ComboEntry e{std::string(entry.substr(0, bar)), {}};
    if (bar != std::string_view::npos) e.items = splitComboItems(entry.substr(bar + 1));
    return e;
}

std::string elementId(std::string_view line, CodeMode mode) {
    for (const std::string& key : markers(mode).idKeys) {
        const size_t at = line.find(key);
        if (at == std::string_view::npos) continue;
        const size_t from = at + key.size();
        const size_t end = line.find_first_of(" >", from);
        return std::string(line.substr(from, end == std::string_view::npos ? end : end - from));
    }
    return {};
}

std::vector<std::string> rewriteComboOptionLines(std::vector<std::string> lines, std::string_view entry,
                                                 std::string_view name, CodeMode mode) {
    const OptionMarkers& m = markers(mode);
    const ComboEntry e = splitComboEntry(entry);
    if (name.empty() || e.key != name || e.key.rfind(gb("组合框"), 0) != 0) return lines;
    size_t selector = 0;
    findRuleRange(lines, name, &selector);
    if (selector == 0) return lines;
    const auto block = elementBlock(lines, name, m, mode);
    const auto select = block ? selectBlock(lines, *block, m) : std::nullopt;
    if (!select || select->first == select->last) return lines;
    std::vector<std::string> options;
    for (const std::string& item : e.items) {
        options.push_back(m.optionLine);
        options.push_back(item);
    }
    const auto open = lines.begin() + static_cast<std::ptrdiff_t>(select->first);
    lines.erase(open + 1, lines.begin() + static_cast<std::ptrdiff_t>(select->last));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(select->first) + 1, options.begin(), options.end());
    return lines;
}

}  // namespace tarvel
