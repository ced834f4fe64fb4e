// Toolbar 2's buttons: menus, the three views of the HTML page, the
// conversion view, the two previews and the tool windows.
#include "translate/toolbar2.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/shell_services.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "livecode/preview.h"
#include "platform/web_view.h"
#include "translate/compile_commands.h"
#include "translate/conversion_view.h"
#include "translate/info_windows.h"
#include "translate/test_programs.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>

namespace tarvel {
namespace {

void popUp(QMenu* menu) { menu->popup(QCursor::pos()); }

void callService(const std::function<void()>& service) {
    if (service) service();
}

// Buttons 5 and 7 refuse while the HTML conversion view is open.
bool refusedInConversion(const MainWindow& w) {
    if (w.HTML_转换_代码编辑框->isHidden()) return false;
    showMessage(gb("目前是转换模式，请退出转换后再试！"));
    return true;
}

void showComponentBox(MainWindow& w) {
    if (refusedInConversion(w)) return;
    w.placeComponentBox();
    CodeEditor* html = w.HTML_代码编辑框;
    html->resize(w.frameGeometry().width() - w.功能高级选择夹->width() - w.组件箱_分组框->width() - 16, html->height());
}

// The box comes with the designer, also when the designer was left shown.
void showDesigner(MainWindow& w) {
    w.HTML_代码编辑框->show();
    if (DesignerWindow* d = w.designerWindow()) d->show();
    w.showComponentBoxWithDesigner();
}

void showCodeOnly(MainWindow& w) {
    if (refusedInConversion(w)) return;
    CodeEditor* html = w.HTML_代码编辑框;
    html->show();
    html->resize(w.frameGeometry().width() - w.高级表格1->width() - 15, html->height());
    w.组件箱_分组框->hide();
    if (DesignerWindow* d = w.designerWindow()) d->hide();
    globals().activeDialect = "HTML";
}

void runCompiledPage() {
    const std::string page = compiledPageToShow();
    if (!page.empty()) openPageExternally(page);
}

void previewCompiledPage(MainWindow& w) {
    const std::string page = compiledPageToShow();
    if (page.empty()) return;
    showLocalPage(*w.浏览测试网页_超文本浏览框(), page, designChosenFiles());
    w.信息提示高级选择夹->setCurrentIndex(1);
}

void connectDesignerMenu(DesignerWindow& d) {
    for (QAction* item : d.组件操作->actions())
        if (item->text() == QString::fromUtf8("在外部预览"))
            QObject::connect(item, &QAction::triggered, &d, onPreviewExternallyMenuSelected);
}

}  // namespace

void onToolbar2ButtonClicked(int index) {
    MainWindow* window = mainWindow();
    if (!window) return;
    MainWindow& w = *window;
    switch (index) {
    case 0: popUp(w.程序菜单); break;
    case 1: popUp(w.功能菜单); break;
    case 2: popUp(w.查看功能菜单); break;
    case 3: runCompiledPage(); break;
    case 4: popUp(w.编译菜单); break;
    case 5: showComponentBox(w); break;
    case 6: showDesigner(w); break;
    case 7: showCodeOnly(w); break;
    case 8: onConversionButtonClicked(w); break;
    case 9: onLeaveConversionButtonClicked(w); break;
    case 10: previewCompiledPage(w); break;
    case 11: callService(shellServices().loadColourToolWindow); break;
    case 12: loadHelpWindow(&w); break;
    case 13: loadUpgradeReportWindow(&w); break;
    case 14: callService(shellServices().loadSettingsWindow); break;
    case 15: popUp(w.工具菜单); break;
    case 16: popUp(w.历史记录菜单); break;
    default: break;
    }
}

void connectToolbar2(MainWindow& w) {
    QObject::connect(w.工具条2, &NumberedToolBar::buttonClicked, &w, [](int index) { onToolbar2ButtonClicked(index); });
    const std::pair<const char*, void (*)()> items[] = {
        {"测试编译", onTestCompileMenuSelected},
        {"完全编译", onFullCompileMenuSelected},
        {"查看测试程序", onViewTestProgramsMenuSelected},
        {"清除测试程序", onClearTestProgramsMenuSelected},
    };
    for (const auto& [caption, handler] : items)
        if (QAction* item = w.menuItem(QString::fromUtf8(caption)))
            QObject::connect(item, &QAction::triggered, &w, handler);
    w.designerLoadedHooks().push_back(connectDesignerMenu);
}

}  // namespace tarvel
