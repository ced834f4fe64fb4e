// The combo-box option rewriters on the live HTML editor.
#pragma once

#include "core/code_mode.h"

#include <string>

namespace tarvel {

// Rewrites the option lines of the combo box named by currentComponentName
// with the item-list entry's items, when the entry is that combo box's.
void rewriteComboBoxOptions(CodeMode mode, const std::string& entry);
void rewriteComboBoxOptionsChinese(const std::string& entry);
void rewriteComboBoxOptionsEnglish(const std::string& entry);

}  // namespace tarvel
