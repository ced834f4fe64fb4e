// Connects the HTML editor to its hint list and palette: the editor's
// character events run the hint logic, a chosen row goes into the editor.
#pragma once

#include "editors/html_hints.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

class QListWidget;
class QWidget;

namespace tarvel {

class CodeEditor;

// What the handler needs of the main window; unset hooks do nothing.
struct HtmlEditorHooks {
    std::function<bool()> dynamicCodeGeneration;          // 动态代码生成_选择框 checked
    std::function<void(int)> showInformationPage;         // a page of 信息提示高级选择夹
    std::function<void(bool, bool)> setUndoRedoEnabled;   // 工具条1's buttons 8 and 9
};

class HtmlHintController : public QObject {
    Q_OBJECT
public:
    HtmlHintController(CodeEditor* editor, QListWidget* list, QWidget* palette, HtmlEditorHooks hooks,
                       QObject* parent = nullptr);

    // The editor's character event: 13 Enter, 8 Backspace, else the code of
    // the character about to be inserted (0 for one without an ASCII code).
    void onHtmlEditorCharInput(int code);
    void onHtmlHintListItemChosen();

private:
    HtmlKeyContext readContext() const;
    void replaceInEditor(TextReplacement r);

    QPointer<CodeEditor> editor_;
    QPointer<QListWidget> list_;
    QPointer<QWidget> palette_;
    HtmlEditorHooks hooks_;
};

}  // namespace tarvel
