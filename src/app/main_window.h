// The main window "Tarvel3.0". Its controls keep their own names as members
// and object names and sit at absolute positions that the layout formulas
// compute; there is no layout manager.
#pragma once

#include "app/main_window_layout.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QWebEngineView;

namespace tarvel {

class CodeEditor;
class AddLabel;
class BrowserPlace;
class SwatchPicker;
class DesignerWindow;
class NumberedToolBar;
class SplitterBar;

// Pages of the main window's tab boxes that other subsystems turn to.
constexpr int kPropertyFunctionPage = 2;    // 功能高级选择夹: the property grid and panel
constexpr int kPreviewInformationPage = 4;  // 信息提示高级选择夹: the live preview

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the controls as the form has them. onMainWindowCreated does the
    // one-time set-up; the program calls it right after construction.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void onMainWindowCreated();
    void onMainWindowDestroying();
    void onMainWindowResized();
    void onMainWindowMoved();
    void onSplitterDragged(int y);
    void layoutPropertyPanel();
    void onProjectTabChanged();
    void onChineseModeCheckBoxClicked();
    void onEnglishModeCheckBoxClicked();
    void onDynamicGenerationCheckBoxClicked();

    DesignerWindow* designerWindow() const { return designerWindow_; }
    // Run once the designer window is loaded: subsystems connect its menu
    // items. The list is this window's, so a rebuilt window starts clean.
    std::vector<std::function<void(DesignerWindow&)>>& designerLoadedHooks() { return designerLoadedHooks_; }
    QWidget* surface() const { return surface_; }
    // Toolbars, tabs and mode switches (connectSubsystems, project tab change).
    void connectShellHandlers();
    // Places the designer over the HTML page, sizes its canvas and loads the
    // page's properties (page switch and the HTML start page).
    void dockDesignerOverHtmlPage(DockOffsets offsets = kDockedDesigner);
    // Shows the component box at its place beside the project tabs.
    void placeComponentBox();
    // Moves the box to that place, shown or not.
    void alignComponentBox();
    // The box goes with a shown designer, except over the HTML conversion
    // view, which takes its place until it is left.
    void showComponentBoxWithDesigner();

    // Toolbars
    NumberedToolBar* 工具条2 = nullptr;  // 17 buttons
    NumberedToolBar* 工具条1 = nullptr;  // 19 buttons
    QCheckBox* 中文模式_选择框 = nullptr;
    QCheckBox* 英文模式_选择框 = nullptr;
    QCheckBox* 动态代码生成_选择框 = nullptr;

    // Function tabs: "支持库", "例程", "属性", "项目"
    QTabWidget* 功能高级选择夹 = nullptr;
    QTreeWidget* 支持库_树型框 = nullptr;
    QListWidget* 例程_列表框 = nullptr;
    QTableWidget* 高级表格1 = nullptr;
    QComboBox* 事件_组合框 = nullptr;
    QComboBox* 驱动器框1 = nullptr;
    QListWidget* 目录框1 = nullptr;
    QListWidget* 文件框1 = nullptr;

    // Property panel
    AddLabel* 添加组合框项目标签 = nullptr;
    AddLabel* 添加背景标签 = nullptr;
    AddLabel* 添加图片标签 = nullptr;
    AddLabel* 影片地址标签 = nullptr;
    QComboBox* 输入方式组合框 = nullptr;
    QComboBox* 按钮方式组合框 = nullptr;
    QComboBox* 字体组合框 = nullptr;
    QComboBox* 文字型号组合框 = nullptr;
    QComboBox* 样式组合框 = nullptr;
    QComboBox* 自动播放组合框 = nullptr;
    QComboBox* 循环组合框 = nullptr;
    QComboBox* 隐藏画面组合框 = nullptr;
    SwatchPicker* 文本颜色选择器 = nullptr;
    SwatchPicker* 底色颜色选择器 = nullptr;
    SwatchPicker* 边框颜色选择器 = nullptr;
    SwatchPicker* 左上颜色选择器 = nullptr;
    SwatchPicker* 右下颜色选择器 = nullptr;
    SwatchPicker* 背景颜色选择器 = nullptr;
    SwatchPicker* 矩形条_颜色选择器 = nullptr;

    // Project tabs: "ZivHTML", "ZivCSS", "ZivJavascript", "ZivASP", "ZivVBscript", "ZivPHP"
    QTabWidget* 项目_高级选择夹 = nullptr;
    CodeEditor* HTML_代码编辑框 = nullptr;
    CodeEditor* CSS_代码编辑框 = nullptr;
    CodeEditor* JS_代码编辑框 = nullptr;
    CodeEditor* ASP_代码编辑框 = nullptr;
    CodeEditor* VS_代码编辑框 = nullptr;
    CodeEditor* PHP_代码编辑框 = nullptr;
    CodeEditor* HTML_转换_代码编辑框 = nullptr;  // child of the main window itself
    CodeEditor* CSS_转换_代码编辑框 = nullptr;
    CodeEditor* JS_转换_代码编辑框 = nullptr;

    // Component box, on the HTML page
    QGroupBox* 组件箱_分组框 = nullptr;
    QGroupBox* 分组框1 = nullptr;
    QLabel* 按钮模式_标签 = nullptr;
    QLabel* 列表模式_标签 = nullptr;
    QLabel* 系统伪标签1 = nullptr;
    QLabel* 系统伪标签2 = nullptr;
    QLabel* 系统伪标签3 = nullptr;
    QLabel* 系统伪标签4 = nullptr;
    QLabel* 系统伪标签5 = nullptr;
    QLabel* 系统伪标签6 = nullptr;
    QLabel* 系统伪标签7 = nullptr;
    QLabel* 系统伪标签8 = nullptr;
    QLabel* 系统伪标签9 = nullptr;
    QLabel* 系统伪标签10 = nullptr;
    QLabel* 系统伪标签11 = nullptr;
    QTreeWidget* 超级列表框_组件列表 = nullptr;
    // 系统伪标签1 .. 系统伪标签11 by number 1 to 11.
    QLabel* componentBoxEntry(int number) const;

    SplitterBar* 分隔条1 = nullptr;

    // Information tabs: 0 "信息提示", 1 "浏览测试网页", 2 "编译监视器", 3 "调试器", 4 "实时运行网页"
    QTabWidget* 信息提示高级选择夹 = nullptr;
    QPlainTextEdit* 信息_编辑框 = nullptr;
    QPlainTextEdit* 监视器_编辑框 = nullptr;
    // The two browsers are made on first use, on pages 1 and 4.
    QWebEngineView* 浏览测试网页_超文本浏览框();
    QWebEngineView* 实时运行网页_超文本浏览框();
    bool browsersCreated() const { return testBrowser_ || liveBrowser_; }
    bool liveBrowserMade() const { return liveBrowser_; }
    QRect testBrowserGeometry() const { return testBrowserRect_; }
    QRect liveBrowserGeometry() const { return liveBrowserRect_; }
    // Where each browser is shown, once made.
    BrowserPlace* testBrowserPlace() const { return testBrowserPlace_; }
    BrowserPlace* liveBrowserPlace() const { return liveBrowserPlace_; }

    // Typing aids of the editors, on the main window, hidden until needed
    QListWidget* HTML_语法提示_超级列表框 = nullptr;
    QListWidget* CSS_语法提示_超级列表框 = nullptr;
    QListWidget* JS_语法提示_超级列表框 = nullptr;
    QGroupBox* 配色版_HTML_分组框 = nullptr;
    QGroupBox* 配色版_CSS_分组框 = nullptr;
    QGroupBox* 配色版_JS_分组框 = nullptr;
    QLabel* 超级链接框1 = nullptr;

    // Menus of the menu bar (the bar itself stays hidden: toolbar 2 pops
    // them up). Items are found by their caption.
    QMenu* 程序菜单 = nullptr;    // "程序(&X)"
    QMenu* 打开菜单 = nullptr;    // "打开"
    QMenu* 保存菜单 = nullptr;    // "保存"
    QMenu* 另存为菜单 = nullptr;  // "另存为"
    QMenu* 功能菜单 = nullptr;    // "功能"
    QMenu* 查看功能菜单 = nullptr;  // "查看功能"
    QMenu* 编译菜单 = nullptr;    // "编译"
    QMenu* 工具菜单 = nullptr;    // "工具"
    QMenu* 历史记录菜单 = nullptr;  // "历史记录"
    QAction* menuItem(const QString& caption) const;

    // The geometry and visibility the layout formulas read and write.
    MainLayout captureLayout() const;
    void applyLayout(const MainLayout& layout);

signals:
    // The close request, before the window closes (it never refuses).
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbars();
    void buildMenus();
    void buildFunctionTabs();
    void buildPropertyPanel(QWidget* page);
    void buildProjectTabs();
    void buildComponentBox(QWidget* page);
    void buildInformationTabs();
    void buildTypingAids();
    QWebEngineView* makeBrowser(int page, const char* name, const QRect& geometry, BrowserPlace*& place);
    void selectProjectPage0();
    void selectTextProjectPage(int page);
    void styleHtmlEditors();
    void placeEditorsAtStart();

    QWidget* surface_ = nullptr;  // absolute-geometry parent of every control
    DesignerWindow* designerWindow_ = nullptr;
    std::vector<std::function<void(DesignerWindow&)>> designerLoadedHooks_;
    QWebEngineView* testBrowser_ = nullptr;
    QWebEngineView* liveBrowser_ = nullptr;
    BrowserPlace* testBrowserPlace_ = nullptr;
    BrowserPlace* liveBrowserPlace_ = nullptr;
    QRect testBrowserRect_{0, 0, 200, 100};
    QRect liveBrowserRect_{0, 0, 200, 100};
    bool created_ = false;
};

// The one main window, or nullptr before it exists and after it is gone.
MainWindow* mainWindow();

}  // namespace tarvel
