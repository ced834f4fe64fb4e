// The code of a newly drawn component put into a page that already exists:
// its style rule under every title line and its element block under every
// body line, instead of regenerating the page.
#pragma once

#include "codegen/page_design.h"
#include "designer/code_mode.h"
#include "designer/component_kind.h"
#include "platform/controls.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tarvel {

class CodeEditor;

// The texts waiting to be inserted: style rules and element blocks.
struct NewComponentCode {
    std::string rules;
    std::string elements;
    bool empty() const { return rules.empty() && elements.empty(); }
};

// Appends one component's style rule and its element block without events,
// both in the given mode, with the markup the page generators write.
void appendNewComponentCode(NewComponentCode& code, ComponentKind kind, const ComponentDesign& component,
                            CodeMode mode);

// The page rebuilt line by line, every line followed by CRLF: the rules after
// each line holding the title anchor ("<标题>" / "<TITLE>"), otherwise the
// elements after each line holding the body anchor ("<内容" / "<BODY").
// Each offset into the page is moved to the same place in the result; text
// inserted exactly at an offset lands before it.
std::string insertNewComponentCode(std::string_view page, std::string_view rules, std::string_view elements,
                                   CodeMode mode, std::span<size_t> offsets = {});

// Inserts the code into the editor as one undoable edit; the caret, the
// selection and the first shown line stay with the text they were at.
void insertNewComponentCode(CodeEditor& editor, const NewComponentCode& code, CodeMode mode);

// The emitter of a new component on the live designer: the kind's design
// lines built afresh, the component found by its whole name (or by its own
// control), its code inserted into HTML_代码编辑框. An empty kind leaves the
// editor alone; so does a name no design line carries.
void emitNewComponentCode(ComponentKind kind, std::string_view name, CodeMode mode);
void emitNewComponentCode(ComponentKind kind, ControlRef control, CodeMode mode);

}  // namespace tarvel
