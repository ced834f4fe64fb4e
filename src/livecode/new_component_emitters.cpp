// The new-component step on the live editor, and its 22 named emitters.
#include "livecode/new_component_emitters.h"

#include "codegen/new_component_code.h"
#include "core/design_line.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <functional>

namespace tarvel {

namespace {

// A UTF-8 offset as an offset of the same text in GB2312, and back.
size_t gbOffset(const std::string& utf8, int pos) {
    // Converts the text before pos and takes its length, since a Chinese character is three bytes
    // in UTF-8 but two in GB2312: in "标签3", pos 6 gives 4. A negative pos counts as 0 and one past
    // the end as the whole text. pos must fall between characters, or the cut would split one.
    return utf8ToGb(std::string_view(utf8).substr(0, static_cast<size_t>(std::max(pos, 0)))).size();
}
// The reverse of gbOffset, on GB2312 text: in "标签3", pos 4 gives 6.
int utf8Offset(const std::string& gbText, size_t pos) {
    return static_cast<int>(gbToUtf8(std::string_view(gbText).substr(0, pos)).size());
}

using IsNew = std::function<bool(const LiveComponent&)>;

// Gathers the code of the kind's components that isNew accepts and inserts it in a single call, so
// several matches still make one edit. Without a match the code stays empty and the editor is not
// touched.
void insertMatching(ComponentKind kind, const IsNew& isNew, CodeMode mode) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    NewComponentCode code;
    for (const LiveComponent& c : readLiveComponents(kind))
        if (isNew(c)) appendNewComponentCode(code, kind, c.design, mode);
    if (!code.empty()) insertNewComponentCode(*editor, code, mode);
}

}  // namespace

// Works on a GB2312 copy of the text, with the view's three positions carried along as offsets,
// and puts the result back whole.
void insertNewComponentCode(CodeEditor& editor, const NewComponentCode& code, CodeMode mode) {
    const std::string utf8 = editor.utf8Text();
    const int caret = editor.caretPos();
    // The anchor is the selection's other end: with 10 to 20 selected and the caret at 10, it is
    // 20. Without a selection both ends equal the caret.
    const int anchor = caret == editor.selectionStartPos() ? editor.selectionEndPos() : editor.selectionStartPos();
    const int firstShown = editor.lineStartPos(editor.firstVisibleLine());
    std::array<size_t, 3> places{gbOffset(utf8, caret), gbOffset(utf8, anchor), gbOffset(utf8, firstShown)};
    const std::string page = utf8ToGb(utf8);
    // The places go in as offsets into the old page and are read below as offsets into the rebuilt
    // one.
    const std::string rebuilt = insertNewComponentCode(page, code.rules, code.elements, mode, places);
    if (rebuilt == page) return;  // nothing to insert anywhere: no empty undo step
    editor.setGbText(rebuilt);
    // Anchor first, caret second, so a selection made backwards keeps its caret at the front.
    editor.selectRange(utf8Offset(rebuilt, places[1]), utf8Offset(rebuilt, places[0]));
    editor.setFirstVisibleLine(editor.lineOfPosition(utf8Offset(rebuilt, places[2])));  // after: no scroll to the caret
}

// The whole name must be equal, so "标签1" does not pick "标签10". The view is used only during this
// call.
void emitNewComponentCode(ComponentKind kind, std::string_view name, CodeMode mode) {
    insertMatching(kind, [name](const LiveComponent& c) { return designLineName(c.design.designLine) == name; }, mode);
}

void emitNewComponentCode(ComponentKind kind, ControlRef control, CodeMode mode) {
    insertMatching(kind, [control](const LiveComponent& c) { return c.control == control; }, mode);
}

using K = ComponentKind;
using M = CodeMode;

void emitNewLabelCodeChinese(std::string_view name) { emitNewComponentCode(K::Label, name, M::Chinese); }
void emitNewLabelCodeEnglish(std::string_view name) { emitNewComponentCode(K::Label, name, M::English); }
void emitNewButtonCodeChinese(std::string_view name) { emitNewComponentCode(K::Button, name, M::Chinese); }
void emitNewButtonCodeEnglish(std::string_view name) { emitNewComponentCode(K::Button, name, M::English); }
void emitNewEditBoxCodeChinese(std::string_view name) { emitNewComponentCode(K::EditBox, name, M::Chinese); }
void emitNewEditBoxCodeEnglish(std::string_view name) { emitNewComponentCode(K::EditBox, name, M::English); }
void emitNewPictureBoxCodeChinese(std::string_view name) { emitNewComponentCode(K::PictureBox, name, M::Chinese); }
void emitNewPictureBoxCodeEnglish(std::string_view name) { emitNewComponentCode(K::PictureBox, name, M::English); }
void emitNewTableCodeChinese(std::string_view name) { emitNewComponentCode(K::Table, name, M::Chinese); }
void emitNewTableCodeEnglish(std::string_view name) { emitNewComponentCode(K::Table, name, M::English); }
void emitNewComboBoxCodeChinese(std::string_view name) { emitNewComponentCode(K::ComboBox, name, M::Chinese); }
void emitNewComboBoxCodeEnglish(std::string_view name) { emitNewComponentCode(K::ComboBox, name, M::English); }
void emitNewPlayerCodeChinese(std::string_view name) { emitNewComponentCode(K::Player, name, M::Chinese); }
void emitNewPlayerCodeEnglish(std::string_view name) { emitNewComponentCode(K::Player, name, M::English); }
void emitNewTextBlockCodeChinese(std::string_view name) { emitNewComponentCode(K::TextBlock, name, M::Chinese); }
void emitNewTextBlockCodeEnglish(std::string_view name) { emitNewComponentCode(K::TextBlock, name, M::English); }
void emitNewRectBarCodeChinese(std::string_view name) { emitNewComponentCode(K::RectBar, name, M::Chinese); }
void emitNewRectBarCodeEnglish(std::string_view name) { emitNewComponentCode(K::RectBar, name, M::English); }
// These pass a control, which selects the overload that compares controls instead of names.
void emitNewRadioButtonCodeChinese(ControlRef radioButton) { emitNewComponentCode(K::RadioButton, radioButton, M::Chinese); }
void emitNewRadioButtonCodeEnglish(ControlRef radioButton) { emitNewComponentCode(K::RadioButton, radioButton, M::English); }
void emitNewCheckBoxCodeChinese(ControlRef checkBox) { emitNewComponentCode(K::CheckBox, checkBox, M::Chinese); }
void emitNewCheckBoxCodeEnglish(ControlRef checkBox) { emitNewComponentCode(K::CheckBox, checkBox, M::English); }

}  // namespace tarvel
