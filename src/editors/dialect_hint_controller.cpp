// The CSS and JavaScript hint handlers on the real widgets.
#include "editors/dialect_hint_controller.h"

#include "core/globals.h"
#include "editors/css_hints.h"
#include "editors/hint_editor_io.h"
#include "editors/hint_list_widget.h"
#include "editors/js_hints.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <QListWidget>

namespace tarvel {

DialectHintRules cssHintRules() { return {runCssHintKey, chooseCssHint}; }
DialectHintRules jsHintRules() { return {runJsHintKey, chooseJsHint}; }

DialectHintController::DialectHintController(CodeEditor* editor, QListWidget* list, QWidget* palette,
                                             DialectHintRules rules, UndoRedoHook setUndoRedoEnabled,
                                             QObject* parent)
    : QObject(parent),
      editor_(editor),
      list_(list),
      palette_(palette),
      rules_(rules),
      setUndoRedoEnabled_(std::move(setUndoRedoEnabled)) {
    connect(editor, &CodeEditor::characterTyping, this,
            [this](const QString& text) { onEditorCharInput(characterCodeOf(text)); });
    connect(editor, &CodeEditor::keyApplied, this, [this](int key) {
        if (key == Qt::Key_Backspace) onEditorCharInput(kKeyBackspace);
    });
    if (!list) return;
    // Queued: the row's item is deleted by the choice itself.
    connect(list, &QListWidget::itemClicked, this, &DialectHintController::onHintListItemChosen,
            Qt::QueuedConnection);
    connect(list, &QListWidget::itemActivated, this, &DialectHintController::onHintListItemChosen,
            Qt::QueuedConnection);
}

void DialectHintController::onEditorCharInput(int code) {
    if (!editor_ || !globals().hintsEnabled) return;
    const HtmlKeyContext ctx = readHintKeyContext(*editor_, list_);
    if (setUndoRedoEnabled_) setUndoRedoEnabled_(editor_->canUndo(), editor_->canRedo());
    HintListModel list = list_ ? readHintList(*list_) : HintListModel{};
    PaletteModel palette = palette_ ? readPalette(*palette_) : PaletteModel{};
    const std::optional<TextInsertion> insertion = rules_.runKey(code, ctx, list, palette);
    if (list_) writeHintList(*list_, list);
    if (palette_) writePalette(*palette_, palette);
    if (insertion) insertInEditor(*editor_, *insertion);
}

void DialectHintController::onHintListItemChosen() {
    if (!editor_ || !list_ || list_->currentRow() < 0 || !list_->currentItem()) return;
    const std::string item = toGb(list_->currentItem()->text());
    HintListModel list = readHintList(*list_);
    const TextReplacement r = rules_.choose(item, editor_->utf8Text(), editor_->caretPos(), list);
    writeHintList(*list_, list);
    replaceRangeInEditor(*editor_, r, true);
}

}  // namespace tarvel
