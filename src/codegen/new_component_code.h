// The code of a newly drawn component put into a page that already exists:
// its style rule under every title line and its element block under every
// body line, instead of regenerating the page.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"
#include "core/page_design.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tarvel {

// The texts waiting to be inserted: style rules and element blocks.
struct NewComponentCode {
    std::string rules;
    std::string elements;
    bool empty() const { return rules.empty() && elements.empty(); }
};

// Appends one component's style rule and its element block, both in the
// given mode, with the markup the page generators write; events is the
// element's event attribute text (none for a newly drawn component).
void appendNewComponentCode(NewComponentCode& code, ComponentKind kind, const ComponentDesign& component,
                            CodeMode mode, std::string_view events = {});

// The page rebuilt line by line, every line followed by CRLF: the rules after
// each line holding the title anchor ("<标题>" / "<TITLE>"), otherwise the
// elements after each line holding the body anchor ("<内容" / "<BODY").
// Each offset into the page is moved to the same place in the result; text
// inserted exactly at an offset lands before it.
std::string insertNewComponentCode(std::string_view page, std::string_view rules, std::string_view elements,
                                   CodeMode mode, std::span<size_t> offsets = {});

}  // namespace tarvel
