// The side text's blocks, indexed by their start keys in one pass.
#include "project/side_text.h"

#include "core/design_line.h"
#include "core/field_escape.h"

#include <algorithm>
#include <utility>

namespace tarvel {
namespace {

using K = ComponentKind;

std::vector<std::string> rowCells(std::string_view row) {
    std::vector<std::string> cells;
    for (size_t from = 0, dash; (dash = row.find('-', from)) != std::string_view::npos; from = dash + 1)
        cells.push_back(unescapeField(row.substr(from, dash - from)));
    return cells;
}

}  // namespace

SideText::SideText(std::string text) : text_(std::move(text)) {
    const std::string& marker = contentStartMarker();
    for (size_t from = 0;;) {
        lineStarts_.push_back(from);
        const size_t crlf = text_.find("\r\n", from);
        if (crlf == std::string::npos) break;
        from = crlf + 2;
    }
    const size_t lines = lineStarts_.size();
    lineStarts_.push_back(text_.size() + 2);
    std::vector<bool> startsBlock(lines, false);
    for (size_t i = 0; i < lines; ++i) {
        const std::string_view l = line(i);
        const size_t at = l.find(marker);
        if (at == std::string_view::npos || at == 0) continue;
        startsBlock[i] = true;
        blocks_.emplace(std::string(l.substr(0, at)), i);
    }
    nextBlockLine_.assign(lines, lines);
    for (size_t i = lines; i-- > 1;) nextBlockLine_[i - 1] = startsBlock[i] ? i : nextBlockLine_[i];
}

std::string_view SideText::line(size_t index) const {
    const size_t from = lineStarts_[index];
    return std::string_view(text_).substr(from, lineStarts_[index + 1] - 2 - from);
}

std::optional<size_t> SideText::blockLine(const std::string& name) const {
    const auto it = blocks_.find(name);
    if (it == blocks_.end()) return std::nullopt;
    return it->second;
}

std::string_view SideText::blockText(size_t lineIndex) const {
    const size_t from = lineStarts_[lineIndex];
    const size_t to = std::min(lineStarts_[nextBlockLine_[lineIndex]], text_.size());
    return std::string_view(text_).substr(from, to - from);
}

std::string SideText::blockContent(ComponentKind kind, const std::string& tag) const {
    const std::string name = kindWord(kind) + tag;
    const std::optional<size_t> at = blockLine(name);
    if (!at) return {};
    const std::string_view block = blockText(*at);
    const size_t from = name.size() + contentStartMarker().size();
    const size_t end = block.find(name + contentEndMarker(), from);
    return end == std::string_view::npos ? std::string() : unescapeField(block.substr(from, end - from));
}

std::string SideText::comboItems(const std::string& tag) const {
    const std::string name = kindWord(K::ComboBox) + tag;
    const std::optional<size_t> at = blockLine(name);
    if (!at) return {};
    const std::string_view l = line(*at);
    const size_t from = name.size() + contentStartMarker().size();
    const size_t end = l.find(contentEndMarker() + name, from);
    return end == std::string_view::npos ? std::string() : unescapeField(l.substr(from, end - from));
}

std::optional<std::vector<std::vector<std::string>>> SideText::tableCells(const std::string& tag) const {
    const std::string name = kindWord(K::Table) + tag;
    const std::optional<size_t> at = blockLine(name);
    if (!at) return std::nullopt;
    const std::string endKey = name + contentEndMarker();
    std::vector<std::vector<std::string>> rows;
    rows.push_back(rowCells(line(*at).substr(name.size() + contentStartMarker().size())));
    for (size_t i = *at + 1; i < nextBlockLine_[*at] && !line(i).starts_with(endKey); ++i) rows.push_back(rowCells(line(i)));
    return rows;
}

}  // namespace tarvel
