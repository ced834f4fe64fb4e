// The reference browser's fixed data: the tree's items, the description lists,
// the fixed help texts and the JavaScript reference, read once from resources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// One design-time item of the reference tree, stored in pre-order.
struct ReferenceTreeItem {
    int level = 1;  // 1 for a root
    int picture = 0;
    std::string text;  // GB2312
};

// A help line shown for a pair of tag and attribute.
struct ReferencePairEntry {
    std::string tag, attribute, line;  // GB2312
};

const std::vector<ReferenceTreeItem>& referenceTreeItems();

// A description list or fixed text by its key, lines joined by CRLF; empty when unknown.
// Keys carry the family as a prefix: "H:" tag lists, "A:" attribute lists, "C:" category-
// and-tag lists, "V:" attribute values, "K:" the tree's own lists, "S:" CSS property
// groups, "W:" CSS values, "P:" component properties, "T:" selector and unit texts.
const std::string& referenceList(std::string_view key);
const std::vector<ReferencePairEntry>& referencePairEntries();
const std::string& referenceCredit();

// The JavaScript name table, one line per entry, and its parallel help texts.
const std::string& jsNameTable();
const std::vector<std::string>& jsHelpTexts();

}  // namespace tarvel
