// The HTML hint controller over the main window's controls.
#include "editors/html_hints_hook.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "editors/html_hint_controller.h"
#include "platform/files.h"
#include "platform/text.h"
#include "translate/translator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>
#include <QUrl>
#include <QWebEngineView>

namespace tarvel {

namespace {

// Showing the page it already shows reloads it, so the latest write is seen.
void showPreviewAddress(QWebEngineView* view, const std::string& gbPath) {
    const QUrl url = QUrl::fromLocalFile(fromGb(gbPath));
    if (view->url() == url)
        view->reload();
    else
        view->setUrl(url);
}

HtmlEditorHooks hooksOf(MainWindow& w) {
    HtmlEditorHooks h;
    h.dynamicCodeGeneration = [&w] { return w.动态代码生成_选择框->isChecked(); };
    h.chineseMode = [&w] { return w.中文模式_选择框->isChecked(); };
    h.translatedPage = [&w] { return translateHtmlEditorText(*w.HTML_代码编辑框); };
    h.showInformationPage = [&w](int page) { w.信息提示高级选择夹->setCurrentIndex(page); };
    h.showPreview = [&w](const std::string& path) { showPreviewAddress(w.实时运行网页_超文本浏览框(), path); };
    h.setUndoRedoEnabled = [&w](bool undo, bool redo) {
        w.工具条1->setButtonEnabled(8, undo);
        w.工具条1->setButtonEnabled(9, redo);
    };
    return h;
}

}  // namespace

void connectHtmlEditorHints(MainWindow& window) {
    new HtmlHintController(window.HTML_代码编辑框, window.HTML_语法提示_超级列表框, window.配色版_HTML_分组框,
                           hooksOf(window), &window);
}

}  // namespace tarvel
