// The English generator run on the live designer and the HTML editor.
#include "codegen/page_english.h"

#include "app/globals.h"
#include "codegen/live_page.h"
#include "designer/designer_window.h"

namespace tarvel {

void generatePageEnglish() {
    if (DesignerWindow* designer = DesignerWindow::instance()) designer->show();
    showGeneratedPage(buildPageEnglish(currentPageDesign()));
    globals().pageBodyText.clear();
}

}  // namespace tarvel
