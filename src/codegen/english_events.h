// Event attributes of plain-HTML pages: the Chinese event names mapped to the
// DOM's handler attributes.
#pragma once

#include "codegen/event_code.h"

#include <string>
#include <string_view>

namespace tarvel {

// The DOM attribute for the label's event (" onclick=" ...) with the quoted
// call handler(); events plain HTML has no name for keep their Chinese form.
std::string englishEventAttribute(std::string_view label, std::string_view handler);
// Every event registered for owner as English attributes, registry order.
std::string buildEventAttributesEnglish(const EventIndex& index, std::string_view owner);

}  // namespace tarvel
