// Connects the CSS or JavaScript editor to its hint list and palette: the
// editor's character events run the editor's hint rules, a chosen row goes
// into the editor.
#pragma once

#include "editors/html_hints.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QListWidget;
class QWidget;

namespace tarvel {

class CodeEditor;

// One editor's hint rules over plain data.
struct DialectHintRules {
    std::optional<TextInsertion> (*runKey)(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                           PaletteModel& palette);
    TextReplacement (*choose)(const std::string& item, const std::string& editorUtf8, int caret,
                              HintListModel& list);
};

DialectHintRules cssHintRules();
DialectHintRules jsHintRules();

class DialectHintController : public QObject {
    Q_OBJECT
public:
    using UndoRedoHook = std::function<void(bool canUndo, bool canRedo)>;
    DialectHintController(CodeEditor* editor, QListWidget* list, QWidget* palette, DialectHintRules rules,
                          UndoRedoHook setUndoRedoEnabled, QObject* parent = nullptr);

    // 8 for Backspace (already applied), else the code of the character
    // about to be inserted (0 for one without an ASCII code).
    void onEditorCharInput(int code);
    void onHintListItemChosen();
    CodeEditor* editor() const { return editor_; }

private:
    QPointer<CodeEditor> editor_;
    QPointer<QListWidget> list_;
    QPointer<QWidget> palette_;
    DialectHintRules rules_;
    UndoRedoHook setUndoRedoEnabled_;
};

}  // namespace tarvel
