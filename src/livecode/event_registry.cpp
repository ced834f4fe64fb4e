// Registry keys and labels of chosen events.
#include "livecode/event_registry.h"

#include "codegen/event_code.h"
#include "core/globals.h"
#include "platform/text.h"

#include <charconv>

namespace tarvel {
namespace {
// Keeps chosen events in two parallel global vectors, a key of owner and position and a marked
// label. recordChosenEvent appends to both, and splitEventRegistryKey takes a key apart again. The
// attribute and stub builders index the vectors anew on each call, so they see the latest choice.
const std::string& mark() {
    static const std::string m = gb("√");
    return m;
}
}  // namespace

std::string eventRegistryKey(std::string_view owner, int position) {
    return std::string(owner) + "|" + std::to_string(position);
}

std::string eventRegistryLabel(std::string_view itemText) {
    // Two leading bytes give way to the two-byte mark, so three blanks before a name become the
    // mark and one blank. The minimum keeps substr from throwing on a shorter item.
    return mark() + std::string(itemText.substr(std::min<size_t>(2, itemText.size())));
}

EventKeyParts splitEventRegistryKey(std::string_view key) {
    const size_t bar = key.find('|');
    if (bar == std::string_view::npos) return {key, std::nullopt};
    const std::string_view digits = key.substr(bar + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the rest of the key: "A|4" gives 4, while "A|", "A|4x", "A|-4" and an
    // overflowing number give the owner without a position.
    const bool whole = ec == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                       digits.front() != '-' && digits.front() != '+';
    return {key.substr(0, bar), whole ? std::optional<int>(value) : std::nullopt};
}

bool isMarkedEventItem(std::string_view itemText) { return itemText.find(mark()) != std::string_view::npos; }

bool recordChosenEvent(std::string_view owner, int position, std::string_view itemText) {
    // A marked item is already registered, so choosing it again adds no second entry.
    if (isMarkedEventItem(itemText)) return false;
    Globals& g = globals();
    g.eventRegistryKeys.push_back(eventRegistryKey(owner, position));
    g.eventRegistryLabels.push_back(eventRegistryLabel(itemText));
    return true;
}

EventRegistryView globalEventRegistry() {
    const Globals& g = globals();
    return {g.eventRegistryKeys, g.eventRegistryLabels};
}

std::string buildEventAttributes(std::string_view owner) {
    return buildEventAttributes(EventIndex(globalEventRegistry()), owner);
}

void appendHandlerStubs(std::string& body, std::string_view owner, CodeMode mode) {
    appendHandlerStubs(body, EventIndex(globalEventRegistry()), owner, mode);
}

}  // namespace tarvel
