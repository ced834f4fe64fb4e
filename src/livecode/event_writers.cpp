// The live ends of the event code writers.
#include "livecode/event_writers.h"

#include "codegen/event_code.h"
#include "codegen/event_writer.h"
#include "core/design_fields.h"
#include "core/globals.h"
#include "livecode/event_registry.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>

namespace tarvel {
namespace {

bool continuationByte(const std::string& utf8, size_t pos) {
    return pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80;
}

// Where a position of the old text lands in the new one, which differs only
// between the common head and the common tail.
struct Change {
    size_t head = 0;
    size_t tail = 0;
    long long delta = 0;
    size_t oldSize = 0;
    int map(int pos) const {
        const auto p = static_cast<size_t>(std::max(pos, 0));
        if (p <= head) return pos;
        if (p >= oldSize - tail) return static_cast<int>(static_cast<long long>(p) + delta);
        return static_cast<int>(head);
    }
};

Change changeBetween(const std::string& before, const std::string& after) {
    Change c;
    const size_t shorter = std::min(before.size(), after.size());
    while (c.head < shorter && before[c.head] == after[c.head]) ++c.head;
    while (c.head > 0 && (continuationByte(before, c.head) || continuationByte(after, c.head))) --c.head;
    while (c.tail < shorter - c.head &&
           before[before.size() - 1 - c.tail] == after[after.size() - 1 - c.tail])
        ++c.tail;
    c.delta = static_cast<long long>(after.size()) - static_cast<long long>(before.size());
    c.oldSize = before.size();
    return c;
}

// The current component as the design has it: its own control's line.
std::optional<ComponentDesign> currentDesign(ComponentKind kind) {
    const ControlRef current = globals().kind(kind).current;
    for (LiveComponent& c : readLiveComponents(kind))
        if (c.control == current) return std::move(c.design);
    return std::nullopt;
}

}  // namespace

void setPageKeepingView(CodeEditor& editor, const std::string& gbPage) {
    const std::string before = editor.utf8Text();
    const std::string after = gbToUtf8(gbPage);
    if (after.empty() || after == before) return;  // no empty page, no empty undo step
    const Change c = changeBetween(before, after);
    const int caret = editor.caretPos();
    const int anchor = caret == editor.selectionStartPos() ? editor.selectionEndPos() : editor.selectionStartPos();
    const int firstShown = editor.lineStartPos(editor.firstVisibleLine());
    editor.setUtf8Text(after);
    editor.selectRange(c.map(anchor), c.map(caret));
    editor.setFirstVisibleLine(editor.lineOfPosition(c.map(firstShown)));
}

void writeEventCode(ComponentKind kind, CodeMode mode) { writeEventCode(kind, mode, globals().currentComponentName); }

void writeEventCode(ComponentKind kind, CodeMode mode, const std::string& owner) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    const std::optional<ComponentDesign> design = currentDesign(kind);
    // Radio buttons and check boxes stand in the page under the name their design line gives.
    const std::string elementName =
        design ? std::string(DesignFields(design->designLine).elementName()) : owner;
    const EventIndex index(globalEventRegistry());
    EventCodeInput in;
    in.kind = kind;
    in.mode = mode;
    in.elementName = elementName;
    in.handler = owner;
    in.labels = index.labelsOf(owner);
    in.design = design ? &*design : nullptr;
    setPageKeepingView(*editor, pageWithEventCode(editor->gbText(), in));
}

using K = ComponentKind;
using M = CodeMode;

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
