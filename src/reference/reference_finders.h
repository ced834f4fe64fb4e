// The reference help finders as functions of the selected item's texts: each
// gives the info box's new text for an item it knows, nothing for any other.
#pragma once

#include <optional>
#include <string>

namespace tarvel {

// The selected tree item: its level and the texts of it, its parent and its
// grandparent (empty where there is none). GB2312.
struct ReferenceSelection {
    int level = 1;
    std::string text, parent, grandparent;
};

using InfoText = std::optional<std::string>;

// The display frame around one line: header, the line, the credit.
std::string framedReferenceLine(const std::string& line);
// What showReferenceEntry writes: the frame around the first line of list
// that begins with itemText (nothing inside the frame when none does).
std::string referenceEntryText(const std::string& list, const std::string& itemText);

InfoText htmlTagHelp(const ReferenceSelection& s);
InfoText treeListHelp(const ReferenceSelection& s);
InfoText cssPropertyGroupHelp(const ReferenceSelection& s);
InfoText cssSelectorHelp(const ReferenceSelection& s);
InfoText htmlAttributeHelp(const ReferenceSelection& s);
InfoText componentPropertyHelp(const ReferenceSelection& s);
InfoText cssValueHelp(const ReferenceSelection& s);
InfoText htmlAttributeValueHelp(const ReferenceSelection& s);

// The whole dispatch of a selection: the text the info box ends with, or
// nothing when it keeps its text.
InfoText referenceHelpFor(const ReferenceSelection& s);

}  // namespace tarvel
