// Finding the HTML code editor among the program's windows.
#include "codegen/live_page.h"

#include "platform/code_editor.h"

#include <QApplication>
#include <QPointer>

namespace tarvel {

CodeEditor* htmlCodeEditor() {
    static QPointer<CodeEditor> editor;
    if (editor) return editor;
    const QString name = QStringLiteral("HTML_代码编辑框");
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* e = qobject_cast<CodeEditor*>(top);
        if (!e || e->objectName() != name) e = top->findChild<CodeEditor*>(name);
        if (e) return editor = e;
    }
    return nullptr;
}

}  // namespace tarvel
