// The main window's one-time set-up, its destruction and the layout handlers.
#include "app/command_line.h"
#include "app/interface_colours.h"
#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/shell_services.h"
#include "app/startup_files.h"
#include "app/toolbar1.h"
#include "app/widget_colours.h"
#include "core/component_kind.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/text.h"
#include "properties/add_label.h"
#include "properties/property_grid.h"
#include "properties/swatch_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace tarvel {
namespace {

void callService(const std::function<void()>& service) {
    if (service) service();
}

}  // namespace

void MainWindow::onMainWindowCreated() {
    created_ = true;
    // 1. Full screen; the size and position handlers run before the designer exists.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(0, 0);
    resize(screen.size());
    onMainWindowResized();
    onMainWindowMoved();
    // 2. The component box starts in button mode.
    按钮模式_标签->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    列表模式_标签->setFrameStyle(QFrame::Panel | QFrame::Raised);
    超级列表框_组件列表->setGeometry(超级列表框_组件列表->x(), 70, 超级列表框_组件列表->width(),
                                      组件箱_分组框->height() - 74);
    超级列表框_组件列表->hide();
    // 3, 4.
    applyInterfaceColours(*this);
    layoutPropertyPanel();
    for (QWidget* box : {中文模式_选择框, 英文模式_选择框}) setBackgroundColour(box, backgroundColour(工具条1));
    // 5, 6. Icons and file types.
    const std::string icons = iconFolder();
    writeMissingIconFiles(icons);
    registerDialectFileTypes(programPath(), icons);
    // 7. The designer window, hidden until a page shows it.
    designerWindow_ = new DesignerWindow(surface_);
    designerWindow_->onDesignerWindowCreated();
    for (const auto& hook : designerLoadedHooks_) hook(*designerWindow_);
    designerWindow_->hide();
    designerWindow_->raise();
    designerWindow_->installEventFilter(this);
    // 8, 9.
    styleHtmlEditors();
    组件箱_分组框->hide();
    信息提示高级选择夹->setCurrentIndex(0);
    // 10.
    placeEditorsAtStart();
    // 11 to 14.
    中文模式_选择框->setChecked(true);
    英文模式_选择框->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(HTML_代码编辑框), static_cast<QWidget*>(HTML_转换_代码编辑框),
                       static_cast<QWidget*>(CSS_代码编辑框), static_cast<QWidget*>(CSS_转换_代码编辑框),
                       static_cast<QWidget*>(JS_转换_代码编辑框), static_cast<QWidget*>(JS_代码编辑框),
                       static_cast<QWidget*>(ASP_代码编辑框), static_cast<QWidget*>(VS_代码编辑框),
                       static_cast<QWidget*>(PHP_代码编辑框), static_cast<QWidget*>(超级链接框1)})
        w->hide();
    for (int page = 1; page <= 5; ++page) 项目_高级选择夹->setTabVisible(page, false);
    for (int b = 1; b <= 10; ++b) 工具条2->setButtonEnabled(b, false);
    // 15 to 19.
    callService(shellServices().fillExampleList);
    矩形条_颜色选择器->setColour(0xFFFFFF);
    callService(shellServices().loadHtmlTagHints);
    for (int b : {kUndoButton, kRedoButton, kCompileButton}) 工具条1->setButtonEnabled(b, false);
    for (QWidget* w : {static_cast<QWidget*>(HTML_语法提示_超级列表框), static_cast<QWidget*>(CSS_语法提示_超级列表框),
                       static_cast<QWidget*>(JS_语法提示_超级列表框), static_cast<QWidget*>(配色版_HTML_分组框),
                       static_cast<QWidget*>(配色版_CSS_分组框), static_cast<QWidget*>(配色版_JS_分组框)})
        w->hide();
    // 20 to 25.
    openCommandLineFile(*this);
    // The grid never shows a scroll bar; no window procedure is replaced.
    高级表格1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    高级表格1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int n = 1; n <= 11; ++n)
        componentBoxEntry(n)->setToolTip(fromGb(kindWord(kindTable()[static_cast<size_t>(n - 1)].kind)));
    reportMissingRunFolders(ensureRunFolders());
    tidyRunFolders();
    callService(shellServices().refreshFileBrowser);
    setBrowserEmulation();
}

void MainWindow::styleHtmlEditors() {
    for (CodeEditor* editor : {HTML_代码编辑框, HTML_转换_代码编辑框}) {
        editor->setMarginType(0, QsciScintilla::NumberMargin);
        editor->setMarginWidth(0, 25);
        editor->setLexerNumber(4);
        editor->setStyleForeground(1, 0x0000FF);
        editor->setStyleForeground(0, 0xFF0000);
        editor->setStyleForeground(3, 0x00800C);
    }
}

void MainWindow::placeEditorsAtStart() {
    const QRect html = HTML_代码编辑框->geometry();
    for (CodeEditor* e : {CSS_代码编辑框, JS_代码编辑框, ASP_代码编辑框, VS_代码编辑框, PHP_代码编辑框})
        e->setGeometry(html);
    for (CodeEditor* e : {HTML_转换_代码编辑框, CSS_转换_代码编辑框, JS_转换_代码编辑框})
        e->setGeometry(html.left(), html.top(), html.width() / 2, html.height());
    HTML_代码编辑框->resize(frameGeometry().width() - html.left() - 19, html.height());
    工具条1->resize(frameGeometry().width(), 工具条1->height());
}

void MainWindow::onMainWindowDestroying() { removeBrowserEmulationSetting(); }

void MainWindow::onMainWindowResized() {
    MainLayout l = captureLayout();
    layoutOnResize(l, currentLayoutGlobals());
    applyLayout(l);
    update();
}

void MainWindow::onMainWindowMoved() {
    MainLayout l = captureLayout();
    layoutOnMove(l, currentLayoutGlobals());
    applyLayout(l);
}

void MainWindow::onSplitterDragged(int y) {
    MainLayout l = captureLayout();
    layoutOnSplitterDrag(l, y);
    applyLayout(l);
    update();
    layoutPropertyPanel();
}

void MainWindow::layoutPropertyPanel() { tarvel::layoutPropertyPanel(); }

}  // namespace tarvel
