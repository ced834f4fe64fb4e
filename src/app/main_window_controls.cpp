// The main window's controls as the form lays them out.
#include "app/main_window.h"

#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/splitter_bar.h"
#include "app/toolbar_pictures.h"
#include "platform/code_editor.h"
#include "properties/add_label.h"
#include "properties/property_grid.h"
#include "properties/swatch_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <array>

namespace tarvel {
namespace {

template <typename T>
T* make(QWidget* parent, const char* name, QRect geometry) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(geometry);
    return w;
}

CodeEditor* makeEditor(QWidget* parent, const char* name, QRect geometry) {
    return make<CodeEditor>(parent, name, geometry);
}

QWidget* addPage(QTabWidget* tabs, const char* caption, const char* tip = nullptr) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(caption) + "_page");
    const int index = tabs->addTab(page, QString::fromUtf8(caption));
    if (tip) tabs->setTabToolTip(index, QString::fromUtf8(tip));
    return page;
}

struct ToolbarButton {
    const char* caption;
    const char* hint;
};

// Toolbar 2 works as the menu bar: captions, hints where the form has them.
constexpr std::array<ToolbarButton, 17> kToolbar2{{
    {"程序", "程序的菜单"}, {"编辑", ""}, {"查看", "查看代码"}, {"运行", "运行当前译好的程序"},
    {"编译", ""}, {"组件箱", ""}, {"窗口", "开发窗口"}, {"代码区", "HTML代码区"},
    {"转换", "转换当前的代码"}, {"退出转换", "退出当前转换区"}, {"预览", "预览当前编译好的程序"},
    {"配色工具", "配色配置工具"}, {"帮助", "帮助信息"}, {"升级报告", "升级报告"},
    {"设置", "设置本软件"}, {"工具", "常用工具"}, {"历史记录", "历史记录"},
}};

// Toolbar 1: pictures only; the hint names the command.
constexpr std::array<const char*, 19> kToolbar1{{
    "新建(Ctlr+X)", "打开(Ctlr+D)", "保存(Ctlr+B)", "另存为(Ctlr+L)", "全部选中", "剪切", "复制",
    "粘贴", "撤销", "重复", "查找文本", "左对齐", "右对齐", "顶对齐", "底对齐", "等宽", "等高",
    "等宽高", "编译",
}};

// A typing aid may reach over a browser, which lies in a native window of
// its own: native itself, its raise lifts it above the browser. Its parent
// and siblings stay drawn in the main window's own.
void reachOverBrowsers(QWidget* aid) {
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    aid->setAttribute(Qt::WA_DontCreateNativeAncestors);
    aid->setAttribute(Qt::WA_NativeWindow);
}

}  // namespace

void MainWindow::buildToolbars() {
    工具条2 = make<NumberedToolBar>(surface_, "工具条2", {0, 0, 1024, 38});
    工具条2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolbarButton& b : kToolbar2)
        工具条2->addButton(QString::fromUtf8(b.caption), QString::fromUtf8(b.hint));

    工具条1 = make<NumberedToolBar>(surface_, "工具条1", {0, 38, 1024, 30});
    工具条1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int i = 0; i < static_cast<int>(kToolbar1.size()); ++i) {
        工具条1->addButton(QString(), QString::fromUtf8(kToolbar1[static_cast<size_t>(i)]), toolbar1Picture(i));
        if (i == 3 || i == 9 || i == 10 || i == 17) 工具条1->addSeparator();
    }

    中文模式_选择框 = make<QCheckBox>(surface_, "中文模式_选择框", {520, 43, 84, 20});
    中文模式_选择框->setText("中文模式");
    英文模式_选择框 = make<QCheckBox>(surface_, "英文模式_选择框", {610, 43, 84, 20});
    英文模式_选择框->setText("英文模式");
    动态代码生成_选择框 = make<QCheckBox>(surface_, "动态代码生成_选择框", {710, 43, 112, 20});
    动态代码生成_选择框->setText("静态代码生成");
}

void MainWindow::buildFunctionTabs() {
    功能高级选择夹 = make<QTabWidget>(surface_, "功能高级选择夹", {0, 68, 206, 491});
    QWidget* library = addPage(功能高级选择夹, "支持库");
    QWidget* examples = addPage(功能高级选择夹, "例程", "写好的例程");
    QWidget* properties = addPage(功能高级选择夹, "属性");
    QWidget* project = addPage(功能高级选择夹, "项目", "项目管理");

    支持库_树型框 = make<QTreeWidget>(library, "支持库_树型框", {0, 0, 202, 466});
    支持库_树型框->setHeaderHidden(true);
    例程_列表框 = make<QListWidget>(examples, "例程_列表框", {0, 0, 202, 466});
    驱动器框1 = make<QComboBox>(project, "驱动器框1", {3, 2, 202, 20});
    目录框1 = make<QListWidget>(project, "目录框1", {3, 22, 202, 180});
    文件框1 = make<QListWidget>(project, "文件框1", {3, 202, 202, 264});
    buildPropertyPanel(properties);
}

void MainWindow::buildPropertyPanel(QWidget* page) {
    高级表格1 = make<QTableWidget>(page, "高级表格1", {0, 0, 202, 443});
    setUpPropertyGrid(*高级表格1);
    高级表格1->setRowCount(17);
    事件_组合框 = make<QComboBox>(page, "事件_组合框", {4, 446, 200, 20});

    // Each editor lies over the value cell of the grid row it serves.
    auto rowTop = [](int row) { return row * kPropertyGridRowHeight; };
    auto addLabel = [&](AddLabel*& label, const char* name, int row) {
        label = make<AddLabel>(page, name, {172, rowTop(row), 30, kPropertyGridRowHeight});
        label->setText("添加");
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setCursor(Qt::PointingHandCursor);
        label->hide();
    };
    addLabel(添加组合框项目标签, "添加组合框项目标签", 7);
    addLabel(添加背景标签, "添加背景标签", 9);
    addLabel(添加图片标签, "添加图片标签", 8);
    addLabel(影片地址标签, "影片地址标签", 7);

    auto addCombo = [&](QComboBox*& combo, const char* name, int row) {
        combo = make<QComboBox>(page, name, {108, rowTop(row), 97, kPropertyGridRowHeight});
        combo->hide();
    };
    addCombo(输入方式组合框, "输入方式组合框", 7);
    addCombo(按钮方式组合框, "按钮方式组合框", 8);
    addCombo(字体组合框, "字体组合框", 8);
    addCombo(文字型号组合框, "文字型号组合框", 9);
    addCombo(样式组合框, "样式组合框", 10);
    addCombo(自动播放组合框, "自动播放组合框", 11);
    addCombo(循环组合框, "循环组合框", 12);
    addCombo(隐藏画面组合框, "隐藏画面组合框", 13);

    auto addPicker = [&](SwatchPicker*& picker, const char* name, int row) {
        picker = make<SwatchPicker>(page, name, {165, rowTop(row), 40, kPropertyGridRowHeight - 1});
        picker->hide();
    };
    addPicker(文本颜色选择器, "文本颜色选择器", 7);
    addPicker(底色颜色选择器, "底色颜色选择器", 8);
    底色颜色选择器->setColour(0xFFFFFF);  // the page loader leaves it alone: start at the canvas's white
    addPicker(边框颜色选择器, "边框颜色选择器", 13);
    addPicker(左上颜色选择器, "左上颜色选择器", 14);
    addPicker(右下颜色选择器, "右下颜色选择器", 15);
    addPicker(背景颜色选择器, "背景颜色选择器", 16);
    addPicker(矩形条_颜色选择器, "矩形条_颜色选择器", 7);
}

void MainWindow::buildProjectTabs() {
    项目_高级选择夹 = make<QTabWidget>(surface_, "项目_高级选择夹", {206, 68, 818, 491});
    const QRect editor{0, 0, 796, 466};
    QWidget* html = addPage(项目_高级选择夹, kUntitledHtmlCaption);
    HTML_代码编辑框 = makeEditor(html, "HTML_代码编辑框", editor);
    QWidget* css = addPage(项目_高级选择夹, "ZivCSS");
    CSS_代码编辑框 = makeEditor(css, "CSS_代码编辑框", editor);
    CSS_转换_代码编辑框 = makeEditor(css, "CSS_转换_代码编辑框", {398, 0, 398, 466});
    QWidget* js = addPage(项目_高级选择夹, "ZivJavascript");
    JS_代码编辑框 = makeEditor(js, "JS_代码编辑框", editor);
    JS_转换_代码编辑框 = makeEditor(js, "JS_转换_代码编辑框", {398, 0, 398, 466});
    ASP_代码编辑框 = makeEditor(addPage(项目_高级选择夹, "ZivASP"), "ASP_代码编辑框", editor);
    VS_代码编辑框 = makeEditor(addPage(项目_高级选择夹, "ZivVBscript"), "VS_代码编辑框", editor);
    PHP_代码编辑框 = makeEditor(addPage(项目_高级选择夹, "ZivPHP"), "PHP_代码编辑框", editor);
    CSS_转换_代码编辑框->hide();
    JS_转换_代码编辑框->hide();
    HTML_转换_代码编辑框 = makeEditor(surface_, "HTML_转换_代码编辑框", {604, 70, 398, 466});
    HTML_转换_代码编辑框->hide();
    buildComponentBox(html);
}

void MainWindow::buildComponentBox(QWidget* page) {
    组件箱_分组框 = make<QGroupBox>(page, "组件箱_分组框", {672, 0, 124, 489});
    组件箱_分组框->setTitle("组件箱");
    // The docked designer covers the box's left edge; keep the caption clear of it.
    组件箱_分组框->setAlignment(Qt::AlignHCenter);
    分组框1 = make<QGroupBox>(组件箱_分组框, "分组框1", {8, 16, 108, 48});
    分组框1->setTitle("切换组件箱模式");
    按钮模式_标签 = make<QLabel>(分组框1, "按钮模式_标签", {15, 16, 32, 24});
    列表模式_标签 = make<QLabel>(分组框1, "列表模式_标签", {56, 16, 32, 24});
    按钮模式_标签->setPixmap(componentBoxModePicture(false));
    列表模式_标签->setPixmap(componentBoxModePicture(true));
    for (QLabel* l : {按钮模式_标签, 列表模式_标签}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
    constexpr std::array<QPoint, 11> kEntryPlaces{{{8, 70}, {68, 70}, {8, 105}, {68, 105}, {8, 140},
                                                   {68, 140}, {8, 175}, {68, 175}, {8, 210},
                                                   {68, 210}, {9, 246}}};
    QLabel** entries[] = {&系统伪标签1, &系统伪标签2, &系统伪标签3, &系统伪标签4,
                          &系统伪标签5, &系统伪标签6, &系统伪标签7, &系统伪标签8,
                          &系统伪标签9, &系统伪标签10, &系统伪标签11};
    for (int i = 0; i < 11; ++i) {
        const QByteArray name = "系统伪标签" + QByteArray::number(i + 1);
        QLabel* entry = make<QLabel>(组件箱_分组框, name.constData(),
                                     QRect(kEntryPlaces[static_cast<size_t>(i)], QSize(46, 32)));
        entry->setPixmap(componentKindPicture(i));
        entry->setAlignment(Qt::AlignCenter);
        entry->setFrameStyle(QFrame::Panel | QFrame::Raised);
        *entries[i] = entry;
    }
    超级列表框_组件列表 = make<QTreeWidget>(组件箱_分组框, "超级列表框_组件列表", {4, 70, 116, 415});
    超级列表框_组件列表->setHeaderLabels({"组件"});
    超级列表框_组件列表->setRootIsDecorated(false);
    const char* listItems[] = {"标签", "按钮", "编辑框", "图片框", "单选框", "选择框",
                               "组合框", "播放器", "文本框", "表格", "矩形条", "画板"};
    for (const char* text : listItems) new QTreeWidgetItem(超级列表框_组件列表, {QString::fromUtf8(text)});
}

QLabel* MainWindow::componentBoxEntry(int number) const {
    QLabel* const entries[] = {系统伪标签1, 系统伪标签2, 系统伪标签3, 系统伪标签4,
                               系统伪标签5, 系统伪标签6, 系统伪标签7, 系统伪标签8,
                               系统伪标签9, 系统伪标签10, 系统伪标签11};
    return number >= 1 && number <= 11 ? entries[number - 1] : nullptr;
}

void MainWindow::buildInformationTabs() {
    分隔条1 = make<SplitterBar>(surface_, "分隔条1", {0, 559, 1024, 4});
    信息提示高级选择夹 = make<QTabWidget>(surface_, "信息提示高级选择夹", {5, 563, 1014, 200});
    QWidget* info = addPage(信息提示高级选择夹, "信息提示");
    addPage(信息提示高级选择夹, "浏览测试网页");
    QWidget* monitor = addPage(信息提示高级选择夹, "编译监视器");
    addPage(信息提示高级选择夹, "调试器");
    addPage(信息提示高级选择夹, "实时运行网页");
    信息_编辑框 = make<QPlainTextEdit>(info, "信息_编辑框", {3, 0, 1006, 141});
    监视器_编辑框 = make<QPlainTextEdit>(monitor, "监视器_编辑框", {3, 0, 1006, 141});
    for (QPlainTextEdit* box : {信息_编辑框, 监视器_编辑框}) box->setReadOnly(true);
    testBrowserRect_ = {3, 0, 1006, 149};
    liveBrowserRect_ = {3, 0, 1006, 149};
}

void MainWindow::buildTypingAids() {
    auto hintList = [this](const char* name) {
        auto* list = make<QListWidget>(surface_, name, {0, 0, 180, 200});
        reachOverBrowsers(list);
        list->hide();
        return list;
    };
    HTML_语法提示_超级列表框 = hintList("HTML_语法提示_超级列表框");
    CSS_语法提示_超级列表框 = hintList("CSS_语法提示_超级列表框");
    JS_语法提示_超级列表框 = hintList("JS_语法提示_超级列表框");
    auto palette = [this](const char* name) {
        auto* box = make<QGroupBox>(surface_, name, {0, 0, 255, 187});
        box->setTitle("配色版");
        box->setAutoFillBackground(true);
        reachOverBrowsers(box);
        box->hide();
        return box;
    };
    配色版_HTML_分组框 = palette("配色版_HTML_分组框");
    配色版_CSS_分组框 = palette("配色版_CSS_分组框");
    配色版_JS_分组框 = palette("配色版_JS_分组框");
    超级链接框1 = make<QLabel>(surface_, "超级链接框1", {0, 0, 80, 20});
}

}  // namespace tarvel
