// The design as the page generators read it: plain data gathered once from
// the designer (design lines, live-control state, page attributes, events).
#pragma once

#include "core/component_kind.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// The two parallel lists of the event registry: key "owner|item index",
// label "√" followed by the event's item text less its first two bytes.
struct EventRegistryView {
    std::span<const std::string> keys;
    std::span<const std::string> labels;
};

// One component: its design line and what only its live control knows.
struct ComponentDesign {
    std::string designLine;
    std::string contentBlock;                     // combo boxes: the item block
    bool checked = false;                         // radio buttons and check boxes
    std::string text;                             // text blocks: the control's text, CRLF lines
    std::vector<std::vector<std::string>> cells;  // tables: the grid's rows of cell texts
    // The kind word and the tag: the owner of the component's registered
    // events and its handler's name (empty: the design line's name).
    std::string codeName;
};

// Whose events a component carries: its code name, else its design name.
std::string_view eventOwnerOf(const ComponentDesign& component, std::string_view designName);

struct KindDesign {
    std::vector<ComponentDesign> components;  // in the order of the kind's control list
    std::string eventKey;                     // the last event chosen for the kind
};

struct PageDesign {
    std::string title;  // the designer window's caption
    std::string backgroundColourAttr;
    std::string backgroundImageAttr;
    std::string pageEventKey;
    std::vector<std::string> eventKeys;
    std::vector<std::string> eventLabels;
    std::array<KindDesign, kKindCount> kinds;

    KindDesign& kind(ComponentKind k) { return kinds[kindIndex(k)]; }
    const KindDesign& kind(ComponentKind k) const { return kinds[kindIndex(k)]; }
    EventRegistryView events() const { return {eventKeys, eventLabels}; }
};

// The page's background as body attributes, the way both generators take
// them: " 背景颜色=" and the colour text as it stands, or " 背景图片=" and
// the picture's path between double quotes. GB2312.
std::string pageBackgroundColourAttribute(std::string_view colourText);
std::string pageBackgroundImageAttribute(std::string_view path);

// A combo box's items text, the one form of its item list and of its side
// file block ("红|绿|"): every item followed by "|", an item that holds "|"
// escaped (core/field_escape.h).
std::string joinComboItems(const std::vector<std::string>& items);
// The items text taken apart: every "|" ends an item (two adjacent give an
// empty one); a rest after the last "|" is one more item when it is not
// empty; each item unescaped.
std::vector<std::string> splitComboItems(std::string_view itemsText);

// The combo box's items: the text between the first start marker and the
// last end marker of its content block, split as splitComboItems does.
std::vector<std::string> comboBoxItems(std::string_view contentBlock);

}  // namespace tarvel
