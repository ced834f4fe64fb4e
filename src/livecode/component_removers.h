// A deleted component's code taken out of HTML_代码编辑框; the 22 named
// members are entry points of the one remover.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <string>

namespace tarvel {

// On HTML_代码编辑框; a page left with nothing empties the editor. The
// handler (empty: the name) is the function the element's event calls name.
void deleteComponentCode(ComponentKind kind, CodeMode mode, const std::string& name, const std::string& handler = {});

void deleteLabelCodeChinese(const std::string& name);
void deleteLabelCodeEnglish(const std::string& name);
void deleteButtonCodeChinese(const std::string& name);
void deleteButtonCodeEnglish(const std::string& name);
void deleteEditBoxCodeChinese(const std::string& name);
void deleteEditBoxCodeEnglish(const std::string& name);
void deletePictureBoxCodeChinese(const std::string& name);
void deletePictureBoxCodeEnglish(const std::string& name);
void deleteTableCodeChinese(const std::string& name);
void deleteTableCodeEnglish(const std::string& name);
void deleteRadioButtonCodeChinese(const std::string& name);
void deleteRadioButtonCodeEnglish(const std::string& name);
void deleteCheckBoxCodeChinese(const std::string& name);
void deleteCheckBoxCodeEnglish(const std::string& name);
void deleteComboBoxCodeChinese(const std::string& name);
void deleteComboBoxCodeEnglish(const std::string& name);
void deletePlayerCodeChinese(const std::string& name);
void deletePlayerCodeEnglish(const std::string& name);
void deleteTextBlockCodeChinese(const std::string& name);
void deleteTextBlockCodeEnglish(const std::string& name);
void deleteRectBarCodeChinese(const std::string& name);
void deleteRectBarCodeEnglish(const std::string& name);

}  // namespace tarvel
