// The code and preview step shared by the grid and the panel.
#include "properties/code_step.h"

#include "codegen/live_page.h"
#include "codegen/preview.h"
#include "codegen/property_rewriter.h"
#include "platform/code_editor.h"

#include <QAbstractButton>

namespace tarvel {

bool dynamicGenerationOn() {
    const QAbstractButton* box = livePreviewControls().dynamicCodeGeneration;
    return box && box->isChecked();
}

void bringCodeUpToDate(ComponentKind kind,
                       const std::function<std::optional<std::string>(CodeMode)>& propertyText) {
    if (!dynamicGenerationOn()) return;
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    if (editor->byteLength() == 0) {
        regeneratePageAndPreview();
        return;
    }
    const CodeMode mode = currentCodeMode();
    if (const auto text = propertyText(mode)) rewriteProperty(kind, mode, *text);
    writePreviewPage();
}

}  // namespace tarvel
