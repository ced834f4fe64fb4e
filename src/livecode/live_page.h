// The page generators' two ends on the live program: the design read from
// the designer's components and globals, and the page written into
// HTML_代码编辑框.
#pragma once

#include "core/page_design.h"
#include "platform/controls.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tarvel {

class CodeEditor;

// Every kind that has components, through its design-line builder (keys in
// the mode the switch shows), with each control's check state, text or grid;
// the builders' scratch lists are left empty. The page title is the designer
// window's caption.
PageDesign currentPageDesign();

// One kind's components as its builder saw them, each with its control (dead
// controls are left out, as the builder leaves them out); the builder's
// scratch list is left empty. Nothing, and no builder run, for an empty kind.
struct LiveComponent {
    ControlRef control;
    ComponentDesign design;
};
std::vector<LiveComponent> readLiveComponents(ComponentKind kind);

// The name a component stands under in the page text: its code name (kind
// word and number). A radio button or check box is generated under its
// caption, while the code drawn before a caption change keeps the code name:
// the caption when the page holds a rule for it or none for the code name.
std::string pageNameOf(ComponentKind kind, const std::string& codeName, const std::string& gbPage);
// The same for each of a group's members, the page read once for all.
struct PageMember {
    ComponentKind kind;
    const QWidget* component;
};
// The page is asked for only when a member may stand under its caption.
std::vector<std::string> pageNamesOf(const std::vector<PageMember>& members,
                                     const std::function<std::string()>& gbPage);

// The main window's HTML_代码编辑框 (without a main window, the live preview's
// editor), or nullptr.
CodeEditor* htmlCodeEditor();
// Replaces the editor's whole text with the GB2312 page and shows the editor.
void showGeneratedPage(const std::string& gbPage);

// The write-back of the rewriters and removers: only the bytes that differ
// are replaced, as one undo step, so the caret, the selection and the first
// shown line stay where they were. An unchanged page writes nothing.
void writePageKeepingView(CodeEditor& editor, const std::string& gbPage);

}  // namespace tarvel
