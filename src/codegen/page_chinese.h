// The whole page in the Chinese dialect, regenerated from the design.
#pragma once

#include "codegen/page_design.h"

#include <string>

namespace tarvel {

// The page text, GB2312 with CRLF line ends. Kinds come in the generator's
// own order: EditBox, Label, Button, RadioButton, CheckBox, ComboBox,
// TextBlock, PictureBox, Player, Table, RectBar.
std::string buildPageTextChinese(const PageDesign& design);

// One run on the live designer: shows the designer window, writes the page
// as the whole text of HTML_代码编辑框 and shows the editor.
void generatePageChinese();

}  // namespace tarvel
