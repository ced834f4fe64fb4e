// The event registry's entries: the key (owner and list position) and the
// label ("√" and the item text less two bytes) of one chosen event.
#pragma once

#include "core/code_mode.h"
#include "core/page_design.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// "按钮1|4": the owner's name, "|" and the item's position from 0.
std::string eventRegistryKey(std::string_view owner, int position);
// "√ 单击鼠标" from "   单击鼠标": same byte length as the item.
std::string eventRegistryLabel(std::string_view itemText);

// A key taken apart; no position when the text after "|" is no decimal
// number (a damaged entry marks nothing).
struct EventKeyParts {
    std::string_view owner;
    std::optional<int> position;
};
EventKeyParts splitEventRegistryKey(std::string_view key);

// Whether the item already shows the registry mark "√".
bool isMarkedEventItem(std::string_view itemText);

// Appends the pair to the global registry unless the item is already marked;
// true when a pair was added.
bool recordChosenEvent(std::string_view owner, int position, std::string_view itemText);

// The global registry's two lists, and the event code read from them.
EventRegistryView globalEventRegistry();
std::string buildEventAttributes(std::string_view owner);
void appendHandlerStubs(std::string& body, std::string_view owner, CodeMode mode);

}  // namespace tarvel
