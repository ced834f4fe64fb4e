// The combo box's option lines in the page code: the select element of the
// component named, found by its exact id, rebuilt from an item-list entry.
#pragma once

#include "codegen/element_identity.h"
#include "core/code_mode.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// An item-list entry ("组合框2|红|绿|"): the key before the first "|", then
// the items (splitComboItems of core/page_design.h).
struct ComboEntry {
    std::string key;
    std::vector<std::string> items;
};
ComboEntry splitComboEntry(std::string_view entry);

// The page's lines with the select of `name` holding the entry's items, when
// the entry's key is that combo box's name; every other line as it was.
// Chinese markup also accepts plain HTML markup.
std::vector<std::string> rewriteComboOptionLines(std::vector<std::string> lines, std::string_view entry,
                                                 std::string_view name, CodeMode mode);

}  // namespace tarvel
