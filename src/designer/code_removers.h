// Taking a deleted component's code out of the page text: its style rule, its
// element block and, for kinds with event handlers, the handler scripts after
// the element. One table-driven remover; the 22 named members are entry points.
#pragma once

#include "designer/code_mode.h"
#include "designer/component_kind.h"

#include <string>
#include <string_view>

namespace tarvel {

// Whether the line holds name as a whole name: 按钮1 is not found in 按钮12.
bool holdsWholeName(std::string_view line, std::string_view name);

// The page text without the component's code, every kept line followed by
// CRLF; empty when no line is kept.
std::string pageWithoutComponent(std::string_view gbPage, ComponentKind kind, CodeMode mode, std::string_view name);

// On HTML_代码编辑框: an empty result is not written back.
void deleteComponentCode(ComponentKind kind, CodeMode mode, const std::string& name);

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
