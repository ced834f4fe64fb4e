// The HTML editor's hint handlers on the real widgets.
#include "editors/html_hint_controller.h"

#include "app/globals.h"
#include "codegen/preview.h"
#include "editors/hint_list_widget.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <QListWidget>

#include <algorithm>

namespace tarvel {

namespace {

int characterCode(const QString& text) {
    return text.size() == 1 && text.at(0).unicode() < 128 ? text.at(0).unicode() : 0;
}

// Moves an offset back to the start of the UTF-8 character it falls in.
int characterStart(const std::string& utf8, int pos) {
    pos = std::clamp(pos, 0, static_cast<int>(utf8.size()));
    while (pos > 0 && pos < static_cast<int>(utf8.size()) &&
           (static_cast<unsigned char>(utf8[static_cast<size_t>(pos)]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

}  // namespace

HtmlHintController::HtmlHintController(CodeEditor* editor, QListWidget* list, QWidget* palette,
                                       HtmlEditorHooks hooks, QObject* parent)
    : QObject(parent), editor_(editor), list_(list), palette_(palette), hooks_(std::move(hooks)) {
    connect(editor, &CodeEditor::characterTyping, this,
            [this](const QString& text) { onHtmlEditorCharInput(characterCode(text)); });
    connect(editor, &CodeEditor::keyApplied, this,
            [this](int key) { onHtmlEditorCharInput(key == Qt::Key_Backspace ? kKeyBackspace : kKeyEnter); });
    if (!list) return;
    // Queued: the row's item is deleted by the choice itself.
    connect(list, &QListWidget::itemClicked, this, &HtmlHintController::onHtmlHintListItemChosen,
            Qt::QueuedConnection);
    connect(list, &QListWidget::itemActivated, this, &HtmlHintController::onHtmlHintListItemChosen,
            Qt::QueuedConnection);
}

HtmlKeyContext HtmlHintController::readContext() const {
    HtmlKeyContext ctx;
    ctx.caret = editor_->caretPos();
    const int line = editor_->lineOfPosition(ctx.caret);
    ctx.lineStart = editor_->lineStartPos(line);
    ctx.lineText = utf8ToGb(editor_->lineUtf8(line));
    ctx.beforeUtf8 = editor_->rangeUtf8(ctx.lineStart, ctx.caret);
    ctx.before = utf8ToGb(ctx.beforeUtf8);
    if (list_) ctx.caretPoint = caretPointFor(*editor_, *list_);
    return ctx;
}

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
    if (insertion) editor_->insertGbAt(characterStart(editor_->utf8Text(), insertion->pos), insertion->gb);
}

void HtmlHintController::onHtmlHintListItemChosen() {
    if (!editor_ || !list_ || list_->currentRow() < 0 || !list_->currentItem()) return;
    const std::string item = toGb(list_->currentItem()->text());
    HintListModel list = readHintList(*list_);
    const TextReplacement r = chooseHtmlHint(item, editor_->utf8Text(), editor_->caretPos(), list);
    writeHintList(*list_, list);
    replaceInEditor(r);
}

void HtmlHintController::replaceInEditor(TextReplacement r) {
    const std::string text = editor_->utf8Text();
    const int start = characterStart(text, r.start);
    const int end = std::max(start, characterStart(text, r.end));
    editor_->setFocus();
    editor_->selectRange(start, end);
    editor_->replaceSelectionGb(r.gb);
}

}  // namespace tarvel
