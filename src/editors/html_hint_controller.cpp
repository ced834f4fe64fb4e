// The HTML editor's hint handlers on the real widgets.
#include "editors/html_hint_controller.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "editors/hint_editor_io.h"
#include "editors/hint_list_widget.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <QListWidget>

#include <algorithm>

namespace tarvel {

HtmlHintController::HtmlHintController(CodeEditor* editor, QListWidget* list, QWidget* palette,
                                       HtmlEditorHooks hooks, QObject* parent)
    : QObject(parent), editor_(editor), list_(list), palette_(palette), hooks_(std::move(hooks)) {
    connect(editor, &CodeEditor::characterTyping, this,
            [this](const QString& text) { onHtmlEditorCharInput(characterCodeOf(text)); });
    connect(editor, &CodeEditor::keyApplied, this,
            [this](int key) { onHtmlEditorCharInput(key == Qt::Key_Backspace ? kKeyBackspace : kKeyEnter); });
    if (!list) return;
    // Queued: the row's item is deleted by the choice itself.
    connect(list, &QListWidget::itemClicked, this, &HtmlHintController::onHtmlHintListItemChosen,
            Qt::QueuedConnection);
    connect(list, &QListWidget::itemActivated, this, &HtmlHintController::onHtmlHintListItemChosen,
            Qt::QueuedConnection);
}

HtmlKeyContext HtmlHintController::readContext() const { return readHintKeyContext(*editor_, list_); }

void HtmlHintController::onHtmlEditorCharInput(int code) {
    if (!editor_) return;
    if (code == kKeyEnter) {
        if (hooks_.showInformationPage) hooks_.showInformationPage(kPreviewInformationPage);
        if (hooks_.dynamicCodeGeneration && hooks_.dynamicCodeGeneration()) {
            const int line = std::max(0, editor_->lineOfPosition(editor_->caretPos()) - 1);
            if (!enterWritesPreview(editor_->byteLength() == 0, utf8ToGb(editor_->lineUtf8(line)))) return;
            writePreviewPage();
        }
    }
    if (!globals().hintsEnabled) return;
    const HtmlKeyContext ctx = readContext();
    if (hooks_.setUndoRedoEnabled) hooks_.setUndoRedoEnabled(editor_->canUndo(), editor_->canRedo());
    HintListModel list = list_ ? readHintList(*list_) : HintListModel{};
    PaletteModel palette = palette_ ? readPalette(*palette_) : PaletteModel{};
    const std::optional<TextInsertion> insertion = runHtmlHintKey(code, ctx, list, palette);
    if (list_) writeHintList(*list_, list);
    if (palette_) writePalette(*palette_, palette);
    if (insertion) insertInEditor(*editor_, *insertion);
}

void HtmlHintController::onHtmlHintListItemChosen() {
    if (!editor_ || !list_ || list_->currentRow() < 0 || !list_->currentItem()) return;
    const std::string item = toGb(list_->currentItem()->text());
    HintListModel list = readHintList(*list_);
    const TextReplacement r = chooseHtmlHint(item, editor_->utf8Text(), editor_->caretPos(), list);
    writeHintList(*list_, list);
    replaceInEditor(r);
}

void HtmlHintController::replaceInEditor(TextReplacement r) { replaceRangeInEditor(*editor_, r, true); }

}  // namespace tarvel
