// Combo-box option lines, per mode from one table of markers.
#include "codegen/combo_option_rewriter.h"

#include "codegen/rewrite_frame.h"
#include "core/attribute_value.h"
#include "core/page_design.h"
#include "platform/text.h"

#include <cstddef>
#include <optional>

namespace tarvel {
namespace {

// Replaces the option lines of one combo box in page code with the items of an entry. The entry is
// split into key and items, then the target is narrowed in turn: key against name, the style rule,
// the element block, the select inside it. Whichever step finds nothing returns the lines as they
// came, so the vector is edited only after the last check. The mode's markers serve both the
// search and the new option lines.
struct OptionMarkers {
    std::vector<std::string> elementClose;
    std::vector<std::string> selectOpen;
    std::vector<std::string> selectClose;
    std::string optionLine;
};

const OptionMarkers& markers(CodeMode mode) {
    static const OptionMarkers chinese{{gb("</定义元素>"), "</DIV"},
                                       {gb("<组合框 "), "<SELECT "},
                                       {gb("</组合框>"), "</SELECT>"},
                                       gb("<选项  标题=无标题 >")};
    static const OptionMarkers english{{"</DIV"}, {"<SELECT "}, {"</SELECT>"}, gb("<OPTION value=无标题 >")};
    return mode == CodeMode::Chinese ? chinese : english;
}

// Line indexes from 0, both ends included.
struct Span {
    size_t first;
    size_t last;
};

// The element block whose id is exactly the name, both ends included.
std::optional<Span> elementBlock(const std::vector<std::string>& lines, std::string_view name,
                                 const OptionMarkers& m, CodeMode mode) {
    const LineRange r = findElementRange(lines, name, readDialects(mode), m.elementClose).range;
    // An end of 0 means no block; a found range counts lines from 1, so both ends drop by one to
    // become indexes.
    if (r.end == 0) return std::nullopt;
    return Span{r.start - 1, r.end - 1};
}

// The select's opening and closing lines inside the block: a later opening
// line before any closing one replaces the first.
std::optional<Span> selectBlock(const std::vector<std::string>& lines, Span block,
                                     const OptionMarkers& m) {
    std::optional<size_t> open;
    for (size_t i = block.first; i <= block.last; ++i) {
        if (holdsAny(lines[i], m.selectOpen)) open = i;
        // A select opened and closed on one line gives equal ends, which the caller turns away
        // because no line lies between them.
        if (open && holdsAny(lines[i], m.selectClose)) return Span{*open, i};
    }
    return std::nullopt;
}

}  // namespace

ComboEntry splitComboEntry(std::string_view entry) {
    const size_t bar = entry.find('|');
    ComboEntry e{std::string(entry.substr(0, bar)), {}};
    // Without a bar the whole entry is the key and the items stay empty, which clears the options
    // of a matching select.
    if (bar != std::string_view::npos) e.items = splitComboItems(entry.substr(bar + 1));
    return e;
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
        options.push_back(elementText(item, mode));
    }
    const auto open = lines.begin() + static_cast<std::ptrdiff_t>(select->first);
    lines.erase(open + 1, lines.begin() + static_cast<std::ptrdiff_t>(select->last));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(select->first) + 1, options.begin(), options.end());
    return lines;
}

}  // namespace tarvel
