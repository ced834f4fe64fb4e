// Main window construction, menus, window events and the layout's capture.
#include "app/main_window.h"

#include "app/numbered_toolbar.h"
#include "app/shell_services.h"
#include "app/splitter_bar.h"
#include "designer/designer_window.h"
#include "platform/browser_place.h"
#include "platform/code_editor.h"
#include "platform/paste_guard.h"
#include "platform/web_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWebEngineView>

namespace tarvel {
namespace {

MainWindow*& instance() {
    static MainWindow* window = nullptr;
    return window;
}

const char* const kDialectItems[] = {".ZivHTML", ".ZivCSS", ".ZivJavascript",
                                     ".ZivASP", ".ZivVBscript", ".ZivPHP"};

QMenu* fileMenu(QMenu* parent, const char* caption) {
    QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromUtf8(caption));
    for (const char* item : kDialectItems) menu->addAction(QString::fromUtf8(caption) + item);
    return menu;
}

QMenu* menuOf(QMenuBar* bar, const char* caption, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromUtf8(caption));
    for (const char* item : items) {
        if (*item) menu->addAction(QString::fromUtf8(item));
        else menu->addSeparator();
    }
    return menu;
}

}  // namespace

MainWindow* mainWindow() { return instance(); }

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    instance() = this;
    setObjectName("mainWindow");
    setWindowTitle("Tarvel3.0");
    surface_ = new QWidget(this);
    surface_->setObjectName("mainSurface");
    setCentralWidget(surface_);
    buildToolbars();
    buildFunctionTabs();
    buildProjectTabs();
    buildInformationTabs();
    buildTypingAids();
    buildMenus();
    for (QWidget* w : {static_cast<QWidget*>(中文模式_选择框), static_cast<QWidget*>(英文模式_选择框),
                       static_cast<QWidget*>(动态代码生成_选择框), static_cast<QWidget*>(HTML_转换_代码编辑框)})
        w->raise();
    resize(1024, 768);
    connectSubsystems(*this);
    guardTextPastes();
}

MainWindow::~MainWindow() {
    if (created_) onMainWindowDestroying();
    if (instance() == this) instance() = nullptr;
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    程序菜单 = bar->addMenu("程序(&X)");
    程序菜单->setObjectName("程序(&X)");
    QAction* newItem = 程序菜单->addAction("新建(&X)");
    newItem->setShortcut(QKeySequence("Ctrl+X"));
    addAction(newItem);
    打开菜单 = fileMenu(程序菜单, "打开");
    保存菜单 = fileMenu(程序菜单, "保存");
    另存为菜单 = fileMenu(程序菜单, "另存为");
    程序菜单->addSeparator();
    程序菜单->addAction("关联文件");
    程序菜单->addSeparator();
    程序菜单->addAction("退出");
    功能菜单 = menuOf(bar, "功能", {"复制", "粘贴", "全选", "剪切", "删除", "撤销", "重复", "",
                                    "屏蔽", "解除屏蔽", "到首行", "到尾行"});
    查看功能菜单 = menuOf(bar, "查看功能", {"取当前位置", "取选择位置", "取行开始位置", "取行结束位置"});
    编译菜单 = menuOf(bar, "编译", {"测试编译", "完全编译"});
    工具菜单 = menuOf(bar, "工具", {"计算器", "画板", "记事本", "js手册"});
    历史记录菜单 = menuOf(bar, "历史记录", {"查看测试程序", "清除测试程序"});
    // The sub-menus' shortcuts pop them up where the mouse is.
    const std::pair<QMenu*, const char*> popUps[] = {
        {打开菜单, "Ctrl+D"}, {保存菜单, "Ctrl+B"}, {另存为菜单, "Ctrl+L"}};
    for (const auto& [menu, keys] : popUps) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(keys));
        QMenu* target = menu;
        connect(action, &QAction::triggered, this, [target] { target->popup(QCursor::pos()); });
        addAction(action);
    }
    bar->hide();
}

QAction* MainWindow::menuItem(const QString& caption) const {
    for (QMenu* menu : {程序菜单, 打开菜单, 保存菜单, 另存为菜单, 功能菜单, 查看功能菜单, 编译菜单,
                        工具菜单, 历史记录菜单})
        for (QAction* a : menu->actions())
            if (a->text() == caption) return a;
    return nullptr;
}

QWebEngineView* MainWindow::makeBrowser(int page, const char* name, const QRect& geometry, BrowserPlace*& place) {
    place = new BrowserPlace(信息提示高级选择夹->widget(page));
    place->setPlace(geometry);
    place->show();
    QWebEngineView* view = place->view();
    view->setObjectName(QString::fromUtf8(name));
    return view;
}

QWebEngineView* MainWindow::浏览测试网页_超文本浏览框() {
    if (!testBrowser_) testBrowser_ = makeBrowser(1, "浏览测试网页_超文本浏览框", testBrowserRect_, testBrowserPlace_);
    return testBrowser_;
}

QWebEngineView* MainWindow::实时运行网页_超文本浏览框() {
    if (!liveBrowser_) liveBrowser_ = makeBrowser(4, "实时运行网页_超文本浏览框", liveBrowserRect_, liveBrowserPlace_);
    return liveBrowser_;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    工具条2->setGeometry(0, 0, surface_->width(), 工具条2->height());
    if (created_) onMainWindowResized();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (created_) onMainWindowMoved();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit closeRequested();
    const auto& request = shellServices().mainWindowCloseRequested;
    if (request && !request()) event->ignore();
    else event->accept();
}

MainLayout MainWindow::captureLayout() const {
    MainLayout l;
    l.main = QRect(0, 0, frameGeometry().width(), frameGeometry().height());
    l.toolbar1 = 工具条1->geometry();
    l.func = 功能高级选择夹->geometry();
    l.tab = 项目_高级选择夹->geometry();
    l.box = 组件箱_分组框->geometry();
    l.componentList = 超级列表框_组件列表->geometry();
    l.htmlEditor = HTML_代码编辑框->geometry();
    l.cssEditor = CSS_代码编辑框->geometry();
    l.jsEditor = JS_代码编辑框->geometry();
    l.aspEditor = ASP_代码编辑框->geometry();
    l.vsEditor = VS_代码编辑框->geometry();
    l.phpEditor = PHP_代码编辑框->geometry();
    l.htmlConversion = HTML_转换_代码编辑框->geometry();
    l.cssConversion = CSS_转换_代码编辑框->geometry();
    l.jsConversion = JS_转换_代码编辑框->geometry();
    l.splitter = 分隔条1->geometry();
    l.info = 信息提示高级选择夹->geometry();
    l.infobox = 信息_编辑框->geometry();
    l.monitor = 监视器_编辑框->geometry();
    l.testBrowser = testBrowserRect_;
    l.liveBrowser = liveBrowserRect_;
    l.referenceTree = 支持库_树型框->geometry();
    l.exampleList = 例程_列表框->geometry();
    l.driveBox = 驱动器框1->geometry();
    l.dirBox = 目录框1->geometry();
    l.fileBox = 文件框1->geometry();
    l.grid = 高级表格1->geometry();
    l.eventList = 事件_组合框->geometry();
    l.eventList.setHeight(事件_组合框->property("listHeight").isValid()
                              ? 事件_组合框->property("listHeight").toInt()
                              : 事件_组合框->height());
    l.boxVisible = !组件箱_分组框->isHidden();
    l.htmlEditorVisible = !HTML_代码编辑框->isHidden();
    l.tabVisible = !项目_高级选择夹->isHidden();
    l.htmlConversionVisible = !HTML_转换_代码编辑框->isHidden();
    l.cssConversionVisible = !CSS_转换_代码编辑框->isHidden();
    l.jsConversionVisible = !JS_转换_代码编辑框->isHidden();
    l.hasDesigner = designerWindow_ != nullptr;
    if (designerWindow_) {
        l.designer = designerWindow_->geometry();
        l.canvas = designerWindow_->窗口画板->geometry();
        l.overlay = designerWindow_->画组件_画板->geometry();
        l.startPage = designerWindow_->新建窗口_画板->size();
        l.startPageVisible = !designerWindow_->新建窗口_画板->isHidden();
        l.scrollBarsVisible = !designerWindow_->横向滚动条1->isHidden();
    }
    return l;
}

void MainWindow::applyLayout(const MainLayout& l) {
    工具条1->setGeometry(l.toolbar1);
    功能高级选择夹->setGeometry(l.func);
    项目_高级选择夹->setGeometry(l.tab);
    组件箱_分组框->setGeometry(l.box);
    超级列表框_组件列表->setGeometry(l.componentList);
    HTML_代码编辑框->setGeometry(l.htmlEditor);
    CSS_代码编辑框->setGeometry(l.cssEditor);
    JS_代码编辑框->setGeometry(l.jsEditor);
    ASP_代码编辑框->setGeometry(l.aspEditor);
    VS_代码编辑框->setGeometry(l.vsEditor);
    PHP_代码编辑框->setGeometry(l.phpEditor);
    HTML_转换_代码编辑框->setGeometry(l.htmlConversion);
    CSS_转换_代码编辑框->setGeometry(l.cssConversion);
    JS_转换_代码编辑框->setGeometry(l.jsConversion);
    分隔条1->setGeometry(l.splitter);
    信息提示高级选择夹->setGeometry(l.info);
    信息_编辑框->setGeometry(l.infobox);
    监视器_编辑框->setGeometry(l.monitor);
    testBrowserRect_ = l.testBrowser;
    liveBrowserRect_ = l.liveBrowser;
    if (testBrowserPlace_) testBrowserPlace_->setPlace(l.testBrowser);
    if (liveBrowserPlace_) liveBrowserPlace_->setPlace(l.liveBrowser);
    支持库_树型框->setGeometry(l.referenceTree);
    例程_列表框->setGeometry(l.exampleList);
    驱动器框1->setGeometry(l.driveBox);
    目录框1->setGeometry(l.dirBox);
    文件框1->setGeometry(l.fileBox);
    高级表格1->setGeometry(l.grid);
    // A combo box's height is its list's; the box itself keeps one line.
    事件_组合框->setProperty("listHeight", l.eventList.height());
    事件_组合框->setGeometry(l.eventList.left(), l.eventList.top(), l.eventList.width(), 20);
    事件_组合框->setMaxVisibleItems(std::max(1, l.eventList.height() / 18));
    组件箱_分组框->setHidden(!l.boxVisible);
    HTML_代码编辑框->setHidden(!l.htmlEditorVisible);
    项目_高级选择夹->setHidden(!l.tabVisible);
    JS_转换_代码编辑框->setHidden(!l.jsConversionVisible);
    if (designerWindow_) {
        designerWindow_->setGeometry(l.designer);
        designerWindow_->窗口画板->setGeometry(l.canvas);
        designerWindow_->画组件_画板->setGeometry(l.overlay);
        designerWindow_->横向滚动条1->setHidden(!l.scrollBarsVisible);
        designerWindow_->纵向滚动条1->setHidden(!l.scrollBarsVisible);
    }
}

}  // namespace tarvel
