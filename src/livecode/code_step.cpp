// The code and preview step shared by every designer change.
#include "livecode/code_step.h"

#include "designer/mode_switch.h"
#include "livecode/live_generators.h"
#include "livecode/live_page.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"

#include <QAbstractButton>

namespace tarvel {

// Turns one CodeChange into editor text and, while the switch is on, a preview. runCodeStep first
// decides whether to write at all, then chooses between the whole page and the change's own
// rewriters. A missing check box counts as off.
bool dynamicGenerationOn() {
    const QAbstractButton* box = livePreviewControls().dynamicCodeGeneration;
    return box && box->isChecked();
}

void runCodeStep(const CodeChange& change) {
    const bool dynamic = dynamicGenerationOn();
    if (!dynamic && !change.writeWhileStatic) return;
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    if (change.alwaysRegenerate || editor->byteLength() == 0) {
        // An empty editor that must stay empty ends the step here, without rewriters or preview.
        if (!change.alwaysRegenerate && !change.regenerateEmptyEditor) return;
        // With the switch off the page is generated without a preview, and only if
        // mayReplaceHtmlEditorText agrees.
        if (dynamic) regeneratePageAndPreview();
        else if (mayReplaceHtmlEditorText()) generatePage(currentCodeMode());
        return;
    }
    if (change.rewrite) change.rewrite(currentCodeMode());
    if (change.rewritePage) writePageKeepingView(*editor, change.rewritePage(currentCodeMode(), editor->gbText()));
    if (dynamic) writePreviewPage();
}

}  // namespace tarvel
