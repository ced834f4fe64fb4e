// The side text of an opened project with its content blocks found once.
#pragma once

#include "core/component_kind.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvel {

// A block is found by the line that begins with its start key (kind word +
// tag + start marker), the first such line winning; a content line of
// another block that merely starts with the name never hides it. Every
// look-up reads only the block's own lines.
class SideText {
public:
    explicit SideText(std::string text);

    // The content of an edit box's or text block's block, up to its end key;
    // empty when the block or its end key is missing.
    std::string blockContent(ComponentKind kind, const std::string& tag) const;
    // The items text of combo box "组合框" + tag; empty without a block.
    std::string comboItems(const std::string& tag) const;
    // The rows of table "表格" + tag, each row's cells; nullopt without a block.
    std::optional<std::vector<std::vector<std::string>>> tableCells(const std::string& tag) const;

private:
    std::string_view line(size_t index) const;
    // The block's first line, and the text up to the next block's first line.
    std::optional<size_t> blockLine(const std::string& name) const;
    std::string_view blockText(size_t lineIndex) const;

    std::string text_;
    std::vector<size_t> lineStarts_;            // one more than lines: the end sentinel
    std::vector<size_t> nextBlockLine_;         // per line, the next line that begins a block
    std::unordered_map<std::string, size_t> blocks_;  // kind word + tag -> first line
};

}  // namespace tarvel
