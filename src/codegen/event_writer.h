// The event code writers over page text: a component's registered events put
// on its element's tag line, one handler skeleton per new attribute after the
// element, and the rule or element written when the page has none.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"
#include "core/page_design.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

struct EventCodeInput {
    ComponentKind kind = ComponentKind::Button;
    CodeMode mode = CodeMode::Chinese;
    // The element's id and rule selector as the generators wrote them.
    std::string_view elementName;
    // The component's code name: the registry owner and the handler function.
    std::string_view handler;
    // The component's registry labels ("√ 单击鼠标"), in registry order.
    std::vector<std::string_view> labels;
    // The component as the design has it, for a page without its rule or its
    // element; nullptr writes neither.
    const ComponentDesign* design = nullptr;
};

// The page with the component's event code; every line ends with CRLF. A
// page whose element opens without closing comes back unchanged.
std::string pageWithEventCode(std::string_view page, const EventCodeInput& in);

// The tag line with the attribute text in place: the span from the first
// found attribute through the ";" of the last one replaced, or, with none
// found, the text put before the tag's closing ">" (after the tag's own
// attributes). A found attribute without its ";" or a tag without its ">"
// leaves the line as it is. tagAt: where the tag starts on the line.
std::string lineWithEventAttributes(std::string_view line, size_t tagAt, std::string_view attributes,
                                    const std::vector<std::string>& markers);

}  // namespace tarvel
