// The emitters of newly drawn components, one per kind and mode, as the
// creation step calls them; all of them are emitNewComponentCode.
#pragma once

#include "codegen/new_component_code.h"
#include "core/code_mode.h"
#include "core/component_kind.h"
#include "platform/control_ref.h"

#include <string_view>

namespace tarvel {

class CodeEditor;

// Inserts the code into the editor as one undoable edit; the caret, the
// selection and the first shown line stay with the text they were at.
void insertNewComponentCode(CodeEditor& editor, const NewComponentCode& code, CodeMode mode);

// The emitter of a new component on the live designer: the kind's design
// lines built afresh, the component found by its whole name (or by its own
// control), its code inserted into HTML_代码编辑框. An empty kind leaves the
// editor alone; so does a name no design line carries.
void emitNewComponentCode(ComponentKind kind, std::string_view name, CodeMode mode);
void emitNewComponentCode(ComponentKind kind, ControlRef control, CodeMode mode);

// name: the kind word and the component's number ("标签3"), GB2312.
void emitNewLabelCodeChinese(std::string_view name);
void emitNewLabelCodeEnglish(std::string_view name);
void emitNewButtonCodeChinese(std::string_view name);
void emitNewButtonCodeEnglish(std::string_view name);
void emitNewEditBoxCodeChinese(std::string_view name);
void emitNewEditBoxCodeEnglish(std::string_view name);
void emitNewPictureBoxCodeChinese(std::string_view name);
void emitNewPictureBoxCodeEnglish(std::string_view name);
void emitNewTableCodeChinese(std::string_view name);
void emitNewTableCodeEnglish(std::string_view name);
void emitNewComboBoxCodeChinese(std::string_view name);
void emitNewComboBoxCodeEnglish(std::string_view name);
void emitNewPlayerCodeChinese(std::string_view name);
void emitNewPlayerCodeEnglish(std::string_view name);
void emitNewTextBlockCodeChinese(std::string_view name);
void emitNewTextBlockCodeEnglish(std::string_view name);
void emitNewRectBarCodeChinese(std::string_view name);
void emitNewRectBarCodeEnglish(std::string_view name);

// Radio buttons and check boxes go by their caption, which two of them may
// share: the new one is named by its own control, so only it is written.
void emitNewRadioButtonCodeChinese(ControlRef radioButton);
void emitNewRadioButtonCodeEnglish(ControlRef radioButton);
void emitNewCheckBoxCodeChinese(ControlRef checkBox);
void emitNewCheckBoxCodeEnglish(ControlRef checkBox);

}  // namespace tarvel
