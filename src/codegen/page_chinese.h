// The whole page in the Chinese dialect, regenerated from the design.
#pragma once

#include "core/page_design.h"

#include <string>

namespace tarvel {

// The page text, GB2312 with CRLF line ends. Kinds come in the generator's
// own order: EditBox, Label, Button, RadioButton, CheckBox, ComboBox,
// TextBlock, PictureBox, Player, Table, RectBar.
std::string buildPageTextChinese(const PageDesign& design);

}  // namespace tarvel
