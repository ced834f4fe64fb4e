// The emitters of newly drawn components, one per kind and mode, as the
// creation step calls them; all of them are emitNewComponentCode.
#pragma once

#include "platform/controls.h"

#include <string_view>

namespace tarvel {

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
