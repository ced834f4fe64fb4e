// Event attributes and handler-script stubs that the page generators write
// for the registered events of the page and of each component.
#pragma once

#include "core/code_mode.h"
#include "core/page_design.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvel {

// The owner part of a registry key: its text before the first "|".
std::string_view eventKeyOwner(std::string_view registryKey);

// The registry indexed once by owner; owners are compared by whole name, so
// 编辑框12's events are never 编辑框1's.
class EventIndex {
public:
    explicit EventIndex(EventRegistryView registry);
    // Labels registered for owner, in registry order.
    const std::vector<std::string_view>& labelsOf(std::string_view owner) const;

private:
    std::unordered_map<std::string_view, std::vector<std::string_view>> byOwner_;
};

// One Chinese event attribute: the label less its "√", "=", the quoted call
// handler() and ";" (" 单击鼠标=\"编辑框1()\";").
std::string chineseEventAttribute(std::string_view label, std::string_view handler);
// The attributes of every event registered for owner, called as owner().
std::string buildEventAttributes(const EventIndex& index, std::string_view owner);

// The DOM attribute name of an event name as the lists write it ("单击鼠标"
// gives "onclick"); empty for a name HTML has no event for. Names compare
// whole, byte for byte.
std::string mapEventNameToDomAttribute(std::string_view eventName);
// The event name of a registry label: "单击鼠标" from "√ 单击鼠标".
std::string_view eventNameOfLabel(std::string_view label);

// Plain HTML: the DOM attribute for the label's event (" onclick=" ...) with
// the quoted call; empty for an event HTML has no name for.
std::string englishEventAttribute(std::string_view label, std::string_view handler);
std::string buildEventAttributesEnglish(const EventIndex& index, std::string_view owner);

// The seven-line script skeleton of handler().
std::string handlerStub(std::string_view handler, CodeMode mode);
// The skeleton the event code writers put after an element: the same lines
// with the script tag at the line's start ("<脚本 ..." / "<SCRIPT ...").
std::string eventWriterStub(std::string_view handler, CodeMode mode);
// One stub per event registered for owner.
void appendHandlerStubs(std::string& body, const EventIndex& index, std::string_view owner, CodeMode mode);

// A last-event key as if the chosen item had not been marked yet: choosing an
// already registered event again must not switch generation off, so
// "编辑框1_√ 单击鼠标" reads as "编辑框1_单击鼠标".
std::string withoutEventMark(std::string_view eventKey);

}  // namespace tarvel
