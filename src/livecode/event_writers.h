// The event code writers on the live page, one per kind and mode: the
// current component's registered events written into HTML_代码编辑框.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <string>

namespace tarvel {

class CodeEditor;

// The current component of the kind (currentComponentName, the kind's
// current control) gets its events in the page as one undoable edit that
// keeps the caret, the selection and the first shown line.
void writeEventCode(ComponentKind kind, CodeMode mode);
// The same for the component of the kind named owner.
void writeEventCode(ComponentKind kind, CodeMode mode, const std::string& owner);

void writeButtonEventCodeChinese();
void writeButtonEventCodeEnglish();
void writePictureBoxEventCodeChinese();
void writePictureBoxEventCodeEnglish();
void writeEditBoxEventCodeChinese();
void writeEditBoxEventCodeEnglish();
void writeRadioButtonEventCodeChinese();
void writeRadioButtonEventCodeEnglish();
void writeCheckBoxEventCodeChinese();
void writeCheckBoxEventCodeEnglish();
void writeComboBoxEventCodeChinese();
void writeComboBoxEventCodeEnglish();
void writePlayerEventCodeChinese();
void writePlayerEventCodeEnglish();
void writeTextBlockEventCodeChinese();
void writeTextBlockEventCodeEnglish();
void writeTableEventCodeChinese();
void writeTableEventCodeEnglish();

}  // namespace tarvel
