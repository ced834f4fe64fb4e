// The two page generators run on the live designer: the design read from
// the components, the page written as the whole text of HTML_代码编辑框.
#pragma once

#include "core/code_mode.h"

namespace tarvel {

// Shows the designer window, writes the Chinese page and shows the editor.
void generatePageChinese();
// The same with the plain HTML page.
void generatePageEnglish();
// The generator of the mode.
void generatePage(CodeMode mode);

}  // namespace tarvel
