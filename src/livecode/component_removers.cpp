// The code remover on the live editor.
#include "livecode/component_removers.h"

#include "codegen/code_removers.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"

namespace tarvel {

using K = ComponentKind;

// Reads the page from the editor, has pageWithoutComponent cut the component and writes the rest
// back; without an editor nothing happens.
void deleteComponentCode(ComponentKind kind, CodeMode mode, const std::string& name, const std::string& handler) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    // A page left with nothing is written too: the editor empties.
    writePageKeepingView(*editor, pageWithoutComponent(editor->gbText(), kind, mode, name, handler));
}

// Kind is pasted into both the function name and the enumerator, so Label yields
// deleteLabelCodeChinese and deleteLabelCodeEnglish. It must match the enumerator's spelling, and
// the handler stays at its empty default.
#define TARVEL_REMOVER(Kind)                                                                              \
    void delete##Kind##CodeChinese(const std::string& name) { deleteComponentCode(K::Kind, CodeMode::Chinese, name); } \
    void delete##Kind##CodeEnglish(const std::string& name) { deleteComponentCode(K::Kind, CodeMode::English, name); }
TARVEL_REMOVER(Label)
TARVEL_REMOVER(Button)
TARVEL_REMOVER(EditBox)
TARVEL_REMOVER(PictureBox)
TARVEL_REMOVER(Table)
TARVEL_REMOVER(RadioButton)
TARVEL_REMOVER(CheckBox)
TARVEL_REMOVER(ComboBox)
TARVEL_REMOVER(Player)
TARVEL_REMOVER(TextBlock)
TARVEL_REMOVER(RectBar)
#undef TARVEL_REMOVER

}  // namespace tarvel
