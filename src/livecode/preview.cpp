// Writing the live-preview page and regenerating the page behind it.
#include "livecode/preview.h"

#include "app/main_window.h"
#include "core/component_record.h"
#include "core/design_line.h"
#include "core/globals.h"
#include "designer/mode_switch.h"
#include "livecode/code_step.h"
#include "livecode/live_generators.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "translate/editor_translation.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace tarvel {
namespace {

LivePreviewControls& controls() {
    static LivePreviewControls c;
    return c;
}

// A write asked for while one is being prepared (the translation may let
// other handlers run) is done after it, from the editor as it then stands,
// so an older page never lands over a newer one.
struct WriteTurn {
    bool writing = false;
    bool askedAgain = false;
};

WriteTurn& writeTurn() {
    static WriteTurn turn;
    return turn;
}

// The preview's translation, kept from one write to the next so a write
// translates only the lines changed since.
HtmlEditorTranslation& keptTranslation() {
    static HtmlEditorTranslation translation;
    return translation;
}

// Chinese mode: the editor's text translated; English mode: as GB2312.
std::string previewPageOf(const CodeEditor& htmlEditor) {
    if (currentCodeMode() == CodeMode::English) return htmlEditor.gbText();
    const auto& translate = controls().translate;
    return translate ? translate(htmlEditor) : keptTranslation().translate(htmlEditor);
}

void writeAndShowOnce() {
    const LivePreviewControls& c = controls();
    if (!c.htmlEditor) return;
    if (!writePreviewPageFile(previewPageOf(*c.htmlEditor))) return;
    if (c.showPage) c.showPage(previewPagePath());
}

int htmlEditorWidth(const LivePreviewControls& c) {
    const int tabs = c.projectTabs ? c.projectTabs->width() : 0;
    const int box = c.componentBox ? c.componentBox->width() : 0;
    return tabs - box - 15;
}

}  // namespace

std::string previewPagePath() { return runPath(gb("测试程序/Tarvel动态测试.html")); }

bool writePreviewPageFile(const std::string& gbPage) {
    const std::string path = previewPagePath();
    if (!directoryExists(folderOf(path))) return false;
    // The page is the program's own and rewritten at every change: replaced
    // atomically, never through a planted link, without the syncs.
    return replaceThrowawayFile(path, gbPage).written;
}

std::vector<std::string> designChosenFiles() {
    const Globals& g = globals();
    std::vector<std::string> files;
    if (!g.pageBackgroundImagePath.empty()) files.push_back(g.pageBackgroundImagePath);
    for (const ComponentKind kind : {ComponentKind::PictureBox, ComponentKind::Player}) {
        const auto field = static_cast<size_t>(chosenPathRecordField(kind));
        for (const std::string& record : g.kind(kind).records)
            if (const std::vector<std::string> f = recordFields(record); field <= f.size() && !f[field - 1].empty())
                files.push_back(f[field - 1]);
    }
    return files;
}

void setLivePreviewControls(LivePreviewControls c) { controls() = std::move(c); }

const LivePreviewControls& livePreviewControls() { return controls(); }

void writePreviewPage() {
    WriteTurn& turn = writeTurn();
    if (turn.writing) {
        turn.askedAgain = true;
        return;
    }
    turn.writing = true;
    struct Release {
        WriteTurn& t;
        ~Release() { t.writing = false; }
    } release{turn};
    do {
        turn.askedAgain = false;
        writeAndShowOnce();
    } while (turn.askedAgain);
}

void previewOpenedPage() {
    if (const auto& clear = controls().clearPage) clear();
    if (dynamicGenerationOn()) writePreviewPage();
}

bool confirmOverwritingEditorText() {
    return showMessage(gb("当前编辑区 ：已有内容！，要将其覆盖吗？"), gb("警告"), MessageButtons::YesNo,
                       MessageIcon::Warning) == DialogAnswer::Yes;
}

bool mayReplaceHtmlEditorText() {
    const CodeEditor* page = htmlCodeEditor();
    return !page || !page->holdsHandWrittenText() || confirmOverwritingEditorText();
}

void regeneratePageAndPreview() {
    if (!dynamicGenerationOn() || !mayReplaceHtmlEditorText()) return;
    const LivePreviewControls& c = controls();
    if (c.htmlEditor) c.htmlEditor->resize(htmlEditorWidth(c), c.htmlEditor->height());
    generatePage(currentCodeMode());
    writePreviewPage();
    if (c.informationTabs) c.informationTabs->setCurrentIndex(kPreviewInformationPage);
}

}  // namespace tarvel
