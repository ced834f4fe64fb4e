// Taking a deleted component's code out of the page text: its style rule, its
// element block and, for kinds with event handlers, the handler scripts after
// the element. One table-driven remover.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// The page text without the component's code, every kept line followed by
// CRLF; empty when no line is kept. The element and rule go by name; the
// handler calls and scripts by handler, which defaults to the name (a radio
// button or check box is written under its caption but keeps its code name's
// handler).
std::string pageWithoutComponent(std::string_view gbPage, ComponentKind kind, CodeMode mode, std::string_view name,
                                 std::string_view handler = {});

// One component of a group delete: the name its code stands under and its
// handler (empty: the name).
struct ComponentRemoval {
    ComponentKind kind;
    std::string name;
    std::string handler;
};
// The page without every component's code, each found in the page as it was
// given (the lines split and indexed once for all of them).
std::string pageWithoutComponents(std::string_view gbPage, CodeMode mode,
                                  const std::vector<ComponentRemoval>& removals);

}  // namespace tarvel
