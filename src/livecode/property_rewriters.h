// The 22 named property rewriters, per kind and mode, over the one rewriter.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <functional>
#include <optional>
#include <string>

namespace tarvel {

// On HTML_代码编辑框, currentComponentName and the bound property grid.
void rewriteProperty(ComponentKind kind, CodeMode mode, const std::string& propertyText);
// The code step's rewrite of a property edit: propertyText gives the text in
// the mode asked, or nothing for no rewrite.
std::function<void(CodeMode)> propertyRewrite(
    ComponentKind kind, std::function<std::optional<std::string>(CodeMode)> propertyText);

void rewriteLabelPropertyChinese(const std::string& propertyText);
void rewriteLabelPropertyEnglish(const std::string& propertyText);
void rewriteButtonPropertyChinese(const std::string& propertyText);
void rewriteButtonPropertyEnglish(const std::string& propertyText);
void rewriteEditBoxPropertyChinese(const std::string& propertyText);
void rewriteEditBoxPropertyEnglish(const std::string& propertyText);
void rewritePictureBoxPropertyChinese(const std::string& propertyText);
void rewritePictureBoxPropertyEnglish(const std::string& propertyText);
void rewriteRadioButtonPropertyChinese(const std::string& propertyText);
void rewriteRadioButtonPropertyEnglish(const std::string& propertyText);
void rewriteCheckBoxPropertyChinese(const std::string& propertyText);
void rewriteCheckBoxPropertyEnglish(const std::string& propertyText);
void rewriteComboBoxPropertyChinese(const std::string& propertyText);
void rewriteComboBoxPropertyEnglish(const std::string& propertyText);
void rewritePlayerPropertyChinese(const std::string& propertyText);
void rewritePlayerPropertyEnglish(const std::string& propertyText);
void rewriteTablePropertyChinese(const std::string& propertyText);
void rewriteTablePropertyEnglish(const std::string& propertyText);
void rewriteTextBlockPropertyChinese(const std::string& propertyText);
void rewriteTextBlockPropertyEnglish(const std::string& propertyText);
void rewriteRectBarPropertyChinese(const std::string& propertyText);
void rewriteRectBarPropertyEnglish(const std::string& propertyText);

}  // namespace tarvel
