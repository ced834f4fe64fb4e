// The English generator run on the live designer and the HTML editor.
#include "codegen/page_english.h"

#include "app/globals.h"
#include "codegen/live_page.h"
#include "codegen/live_page_design.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"

namespace tarvel {

void generatePageEnglishInto(CodeEditor& htmlEditor) {
    if (DesignerWindow* designer = DesignerWindow::instance()) designer->show();
    const std::string page = buildPageEnglish(gatherPageDesign(CodeMode::English));
    clearDesignLineScratch();
    globals().pageBodyText.clear();
    htmlEditor.setGbText(page);
    htmlEditor.show();
}

void generatePageEnglish() {
    if (CodeEditor* editor = htmlCodeEditor()) return generatePageEnglishInto(*editor);
    if (DesignerWindow* designer = DesignerWindow::instance()) designer->show();
}

}  // namespace tarvel
