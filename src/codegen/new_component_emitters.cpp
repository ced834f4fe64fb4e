// The 22 named emitters over the one new-component step.
#include "codegen/new_component_emitters.h"

#include "codegen/new_component_code.h"

namespace tarvel {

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
void emitNewRadioButtonCodeChinese(ControlRef radioButton) { emitNewComponentCode(K::RadioButton, radioButton, M::Chinese); }
void emitNewRadioButtonCodeEnglish(ControlRef radioButton) { emitNewComponentCode(K::RadioButton, radioButton, M::English); }
void emitNewCheckBoxCodeChinese(ControlRef checkBox) { emitNewComponentCode(K::CheckBox, checkBox, M::Chinese); }
void emitNewCheckBoxCodeEnglish(ControlRef checkBox) { emitNewComponentCode(K::CheckBox, checkBox, M::English); }

}  // namespace tarvel
