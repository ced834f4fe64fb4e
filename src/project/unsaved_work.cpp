// The saved state of the project pages.
#include "project/unsaved_work.h"

#include "app/project_pages.h"
#include "core/component_kind.h"
#include "core/globals.h"
#include "core/design_line.h"
#include "designer/live_design_lines.h"
#include "platform/code_editor.h"
#include "project/canvas_reset.h"

namespace tarvel {

std::string componentDesignText() {
    std::string text;
    for (const ComponentKind kind : listOrder()) {
        const DesignLines k = buildDesignLines(kind);
        for (const std::string& line : k.lines) text += line + "\r\n";
        if (hasContentBlock(kind))
            for (const std::string& block : k.blocks) text += block + "\r\n";
    }
    return text;
}

bool htmlDesignUnsaved() { return canvasHasComponents() && componentDesignText() != globals().savedComponentDesign; }

bool projectUnsaved(const MainWindow& w, int page) {
    const CodeEditor* editor = projectEditor(w, page);
    if (!editor) return false;
    const bool text = editor->byteLength() > 0 && editor->hasUnsavedChanges();
    return text || (page == kHtmlPage && htmlDesignUnsaved());
}

void markProjectSaved(MainWindow& w, int page) {
    if (CodeEditor* editor = projectEditor(w, page)) editor->markSaved();
    if (page == kHtmlPage) globals().savedComponentDesign = componentDesignText();
}

PageWork pageWorkOf(const MainWindow& w, int page) {
    PageWork state;
    if (const CodeEditor* editor = projectEditor(w, page)) state.editorText = editor->gbText();
    if (page == kHtmlPage) state.componentDesign = componentDesignText();
    return state;
}

void markProjectSaved(MainWindow& w, int page, const PageWork& written) {
    const PageWork now = pageWorkOf(w, page);
    if (now.editorText == written.editorText && now.componentDesign == written.componentDesign) markProjectSaved(w, page);
}

}  // namespace tarvel
