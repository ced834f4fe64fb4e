// The whole page in the Chinese dialect, regenerated from the design.
#pragma once

#include "codegen/page_design.h"

#include <string>

namespace tarvel {

class CodeEditor;

// The page text, GB2312 with CRLF line ends. Kinds come in the generator's
// own order: EditBox, Label, Button, RadioButton, CheckBox, ComboBox,
// TextBlock, PictureBox, Player, Table, RectBar.
std::string buildPageTextChinese(const PageDesign& design);

// One run on the live designer: shows the designer window, writes the page
// as the whole text of the HTML editor and shows the editor.
void generatePageChineseInto(CodeEditor& htmlEditor);
// The same into HTML_代码编辑框 (only the designer is shown while it does not exist).
void generatePageChinese();

}  // namespace tarvel
