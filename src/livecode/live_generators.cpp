// The page generators run on the live designer and the HTML editor.
#include "livecode/live_generators.h"

#include "codegen/page_chinese.h"
#include "codegen/page_english.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "livecode/live_page.h"

namespace tarvel {

// Builds a page from the live design and shows it in the HTML editor, with the designer shown
// first and the mode choosing the builder.
void generatePageChinese() {
    if (DesignerWindow* designer = DesignerWindow::instance()) designer->show();
    showGeneratedPage(buildPageTextChinese(currentPageDesign()));
}

void generatePageEnglish() {
    if (DesignerWindow* designer = DesignerWindow::instance()) designer->show();
    showGeneratedPage(buildPageEnglish(currentPageDesign()));
    // Cleared only after the page is built and shown; the Chinese generator leaves this text
    // alone.
    globals().pageBodyText.clear();
}

void generatePage(CodeMode mode) {
    if (mode == CodeMode::Chinese) generatePageChinese();
    else generatePageEnglish();
}

}  // namespace tarvel
