// The whole page in the Chinese dialect, regenerated from the design.
#pragma once

#include "codegen/page_design.h"

#include <string>

namespace tarvel {

// The page text, GB2312 with CRLF line ends. Kinds come in the generator's
// own order: EditBox, Label, Button, RadioButton, CheckBox, ComboBox,
// TextBlock, PictureBox, Player, Table, RectBar.
std::string buildPageTextChinese(const PageDesign& design);

// Shows the designer window and replaces the text of HTML_代码编辑框 with the
// page of the current design.
void generatePageChinese();

}  // namespace tarvel
