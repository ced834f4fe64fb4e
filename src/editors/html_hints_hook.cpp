// The HTML hint controller over the main window's controls.
#include "editors/html_hints_hook.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "editors/editor_handlers.h"
#include "editors/html_hint_controller.h"
#include "livecode/code_step.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>

namespace tarvel {

namespace {

HtmlEditorHooks hooksOf(MainWindow& w) {
    HtmlEditorHooks h;
    h.dynamicCodeGeneration = dynamicGenerationOn;
    h.showInformationPage = [&w](int page) { w.信息提示高级选择夹->setCurrentIndex(page); };
    h.setUndoRedoEnabled = [&w](bool undo, bool redo) { setUndoRedoButtons(*w.工具条1, undo, redo); };
    return h;
}

}  // namespace

void connectHtmlEditorHints(MainWindow& window) {
    new HtmlHintController(window.HTML_代码编辑框, window.HTML_语法提示_超级列表框, window.配色版_HTML_分组框,
                           hooksOf(window), &window);
}

}  // namespace tarvel
