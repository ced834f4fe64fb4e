// The live ends of the event code writers.
#include "livecode/event_writers.h"

#include "codegen/event_code.h"
#include "codegen/event_writer.h"
#include "core/globals.h"
#include "livecode/event_registry.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <optional>

namespace tarvel {
namespace {

// The current component as the design has it: its own control's line.
std::optional<ComponentDesign> currentDesign(ComponentKind kind) {
    // Controls are matched by their ControlRef, not by name. A current control whose widget is
    // gone finds no match, because readLiveComponents leaves dead controls out.
    const ControlRef current = globals().kind(kind).current;
    for (LiveComponent& c : readLiveComponents(kind))
        if (c.control == current) return std::move(c.design);
    // With no match, writeEventCode keeps owner as the element name and hands the writer a null
    // design.
    return std::nullopt;
}

}  // namespace

void writeEventCode(ComponentKind kind, CodeMode mode) { writeEventCode(kind, mode, globals().currentComponentName); }

void writeEventCode(ComponentKind kind, CodeMode mode, const std::string& owner) {
    // Without an editor there is no page to change, so the design is not read either.
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    const std::optional<ComponentDesign> design = currentDesign(kind);
    // One copy of the page serves both the name lookup and the rewrite, so the chosen name fits
    // the text being edited.
    const std::string text = editor->gbText();
    // Radio buttons and check boxes stand in a generated page under the name their design line gives.
    const std::string elementName = design ? pageNameOf(kind, owner, text) : owner;
    const EventIndex index(globalEventRegistry());
    EventCodeInput in;
    in.kind = kind;
    in.mode = mode;
    // The two names can differ: a check box with code name "c1" that the page holds under its
    // caption "Agree" gives elementName "Agree" and handler "c1".
    in.elementName = elementName;
    in.handler = owner;
    // The registry is looked up by owner, even when the element stands in the page under its
    // caption.
    in.labels = index.labelsOf(owner);
    // This pointer leads into the local optional, so design must live until pageWithEventCode has
    // returned.
    in.design = design ? &*design : nullptr;
    const std::string page = pageWithEventCode(text, in);
    // An empty result writes nothing, so the page stays as it was.
    if (!page.empty()) writePageKeepingView(*editor, page);
}

using K = ComponentKind;
using M = CodeMode;

// These writers fix only the kind and the mode; the owner is whatever currentComponentName holds
// at the moment of the call.
void writeButtonEventCodeChinese() { writeEventCode(K::Button, M::Chinese); }
void writeButtonEventCodeEnglish() { writeEventCode(K::Button, M::English); }
void writePictureBoxEventCodeChinese() { writeEventCode(K::PictureBox, M::Chinese); }
void writePictureBoxEventCodeEnglish() { writeEventCode(K::PictureBox, M::English); }
void writeEditBoxEventCodeChinese() { writeEventCode(K::EditBox, M::Chinese); }
void writeEditBoxEventCodeEnglish() { writeEventCode(K::EditBox, M::English); }
void writeRadioButtonEventCodeChinese() { writeEventCode(K::RadioButton, M::Chinese); }
void writeRadioButtonEventCodeEnglish() { writeEventCode(K::RadioButton, M::English); }
void writeCheckBoxEventCodeChinese() { writeEventCode(K::CheckBox, M::Chinese); }
void writeCheckBoxEventCodeEnglish() { writeEventCode(K::CheckBox, M::English); }
void writeComboBoxEventCodeChinese() { writeEventCode(K::ComboBox, M::Chinese); }
void writeComboBoxEventCodeEnglish() { writeEventCode(K::ComboBox, M::English); }
void writePlayerEventCodeChinese() { writeEventCode(K::Player, M::Chinese); }
void writePlayerEventCodeEnglish() { writeEventCode(K::Player, M::English); }
void writeTextBlockEventCodeChinese() { writeEventCode(K::TextBlock, M::Chinese); }
void writeTextBlockEventCodeEnglish() { writeEventCode(K::TextBlock, M::English); }
void writeTableEventCodeChinese() { writeEventCode(K::Table, M::Chinese); }
void writeTableEventCodeEnglish() { writeEventCode(K::Table, M::English); }

}  // namespace tarvel
