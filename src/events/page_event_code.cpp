// Page event code: the question, the regeneration and the editor in view.
#include "events/page_event_code.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "livecode/code_step.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <QGroupBox>
#include <QTabWidget>

namespace tarvel {
namespace {

// "项目创建完毕" replaces the page: text in the editor goes only on Yes.
bool mayReplacePage(const std::string& chosenItem, CodeEditor& editor) {
    // Searched for within the item rather than compared whole, because the item still carries its
    // leading blanks or its mark.
    static const std::string projectCreated = gb("项目创建完毕");
    if (chosenItem.find(projectCreated) == std::string::npos || editor.byteLength() == 0) return true;
    if (!confirmOverwritingEditorText()) return false;
    editor.setGbText({});
    return true;
}

}  // namespace

bool startPageShown(const MainWindow& w) {
    const DesignerWindow* d = w.designerWindow();
    // isVisibleTo asks whether the panel would show if the designer did, so a start page in a
    // hidden designer window still counts.
    return d && d->新建窗口_画板 && d->新建窗口_画板->isVisibleTo(d);
}

void writePageEventCode(MainWindow& w) {
    if (startPageShown(w)) {
        showMessage(gb("你还没有创建项目，请创建！"));
        return;
    }
    CodeEditor& editor = *w.HTML_代码编辑框;
    // Asked before any view changes, so a No leaves the editor, the toolbox and the designer as
    // they were.
    if (!mayReplacePage(globals().chosenEventItem, editor)) return;
    editor.show();
    w.组件箱_分组框->hide();
    CodeChange wholePage;
    // Without this flag an editor that holds text would go to the rewriters, and none is set here.
    wholePage.alwaysRegenerate = true;
    wholePage.writeWhileStatic = true;
    runCodeStep(wholePage);
    if (DesignerWindow* d = w.designerWindow()) d->hide();
    editor.resize(w.项目_高级选择夹->width(), editor.height());
    // Comes after the code step, so the toolbar reflects the undo state the new text left.
    followUndoState(*w.工具条1, editor);
}

}  // namespace tarvel
