// The project page switch and the two mode switches.
#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "app/splitter_bar.h"
#include "app/startup_files.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include <array>

namespace tarvel {
namespace {


void hideTypingAids(MainWindow& w) {
    for (QWidget* aid : {static_cast<QWidget*>(w.HTML_语法提示_超级列表框), static_cast<QWidget*>(w.配色版_HTML_分组框),
                         static_cast<QWidget*>(w.CSS_语法提示_超级列表框), static_cast<QWidget*>(w.配色版_CSS_分组框),
                         static_cast<QWidget*>(w.JS_语法提示_超级列表框), static_cast<QWidget*>(w.配色版_JS_分组框)})
        aid->hide();
}

void setWidth(QWidget* widget, int width) { widget->resize(width, widget->height()); }

}  // namespace

CodeEditor* projectEditor(const MainWindow& w, int page) {
    CodeEditor* const editors[] = {w.HTML_代码编辑框, w.CSS_代码编辑框, w.JS_代码编辑框,
                                   w.ASP_代码编辑框, w.VS_代码编辑框, w.PHP_代码编辑框};
    return page >= 0 && page < kProjectPageCount ? editors[page] : nullptr;
}

CodeEditor* activeEditor(const MainWindow& w) { return projectEditor(w, pageOfDialect(globals().activeDialect)); }

void MainWindow::onProjectTabChanged() {
    const int page = 项目_高级选择夹->currentIndex();
    if (page == kHtmlPage) selectProjectPage0();
    else if (page > 0 && page < kProjectPageCount) selectTextProjectPage(page);
}

void MainWindow::selectTextProjectPage(int page) {
    projectEditor(*this, page)->show();
    组件箱_分组框->hide();
    工具条2->setButtonEnabled(3, false);
    工具条2->setButtonEnabled(4, true);
    for (int b : {5, 6, 7}) 工具条2->setButtonEnabled(b, false);
    for (int b : {8, 9}) 工具条2->setButtonEnabled(b, true);
    globals().activeDialect = dialectOfPage(page);
    if (designerWindow_) {
        designerWindow_->hide();
        designerWindow_->setTitleBarButtonsVisible(true);
    }
    if (page == kCssPage || page == kJsPage) hideTypingAids(*this);
    if (page == kCssPage) {
        CSS_转换_代码编辑框->raise();
        JS_转换_代码编辑框->lower();
        HTML_转换_代码编辑框->lower();
        const int tabWidth = 项目_高级选择夹->width();
        if (!CSS_转换_代码编辑框->isHidden()) {
            setWidth(CSS_代码编辑框, tabWidth / 2 - 8);
            setWidth(CSS_转换_代码编辑框, CSS_代码编辑框->width());
        } else {
            setWidth(CSS_代码编辑框, tabWidth - 16);
        }
    } else if (page == kJsPage) {
        CSS_转换_代码编辑框->lower();
        HTML_转换_代码编辑框->lower();
        JS_转换_代码编辑框->raise();
        JS_转换_代码编辑框->move(JS_代码编辑框->width() + 1, JS_转换_代码编辑框->y());
        JS_转换_代码编辑框->show();
    }
}

void MainWindow::placeComponentBox() {
    组件箱_分组框->show();
    alignComponentBox();
}

void MainWindow::alignComponentBox() {
    const int left = componentBoxLeft(frameGeometry().width(), 组件箱_分组框->width(), 项目_高级选择夹->x());
    组件箱_分组框->move(left, 组件箱_分组框->y());
}

void MainWindow::showComponentBoxWithDesigner() {
    if (designerWindow_ && !designerWindow_->isHidden() && HTML_转换_代码编辑框->isHidden()) placeComponentBox();
}

// The component box goes with the designer, whichever command shows it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == designerWindow_ && event->type() == QEvent::Show && !event->spontaneous())
        showComponentBoxWithDesigner();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::selectProjectPage0() {
    HTML_代码编辑框->show();
    placeComponentBox();
    const int tabWidth = 项目_高级选择夹->width();
    if (!HTML_转换_代码编辑框->isHidden()) {
        setWidth(HTML_代码编辑框, tabWidth / 2 - 8);
        setWidth(HTML_转换_代码编辑框, HTML_代码编辑框->width());
        if (HTML_转换_代码编辑框->x() - (HTML_代码编辑框->width() + 功能高级选择夹->width()) > 6) {
            setWidth(HTML_代码编辑框, tabWidth / 2);
            setWidth(HTML_转换_代码编辑框, HTML_代码编辑框->width());
        }
    } else {
        setWidth(HTML_代码编辑框, !组件箱_分组框->isHidden() ? 组件箱_分组框->x() : tabWidth - 16);
    }
    for (int b = 3; b <= 10; ++b) 工具条2->setButtonEnabled(b, true);
    globals().activeDialect = "HTML";
    hideTypingAids(*this);
    CSS_转换_代码编辑框->lower();
    JS_转换_代码编辑框->lower();
    HTML_转换_代码编辑框->raise();
    项目_高级选择夹->show();
    HTML_代码编辑框->hide();
    setWidth(项目_高级选择夹, frameGeometry().width() - 功能高级选择夹->width());
    if (designerWindow_) dockDesignerOverHtmlPage(kPageSwitchDock);
    项目_高级选择夹->setTabVisible(kHtmlPage, true);
    项目_高级选择夹->setCurrentIndex(kHtmlPage);
    alignComponentBox();
    if (shellServices().fillPageEventList) shellServices().fillPageEventList();
    HTML_代码编辑框->show();
    if (!designerWindow_ || !designerWindow_->新建窗口_画板->isHidden()) return;
    designerWindow_->横向滚动条1->show();
    designerWindow_->纵向滚动条1->show();
    designerWindow_->setBorderStyle(1);
}

void MainWindow::dockDesignerOverHtmlPage(DockOffsets offsets) {
    DesignerWindow* d = designerWindow_;
    d->setGeometry(designerDockRect(项目_高级选择夹->geometry(), 组件箱_分组框->width(), offsets));
    const Globals& g = globals();
    QWidget* canvas = d->窗口画板;
    if (g.rememberedCanvasHeight.empty() || g.rememberedCanvasWidth.empty())
        canvas->resize(d->width() - 33, d->height() - 55);
    else
        canvas->resize(static_cast<int>(leadingNumberWrapped(g.rememberedCanvasWidth)),
                       static_cast<int>(leadingNumberWrapped(g.rememberedCanvasHeight)));
    d->纵向滚动条1->resize(d->纵向滚动条1->width(), d->height() - 52);
    d->横向滚动条1->resize(canvas->width(), d->横向滚动条1->height());
    d->纵向滚动条1->move(canvas->width(), d->纵向滚动条1->y());
    d->横向滚动条1->move(d->横向滚动条1->x(), canvas->height());
    d->show();
    d->raise();
    高级表格1->setEnabled(true);
    if (shellServices().loadPageProperties) shellServices().loadPageProperties();
}

void MainWindow::onChineseModeCheckBoxClicked() {
    中文模式_选择框->setChecked(true);
    英文模式_选择框->setChecked(false);
}

void MainWindow::onEnglishModeCheckBoxClicked() {
    英文模式_选择框->setChecked(true);
    中文模式_选择框->setChecked(false);
}

void MainWindow::onDynamicGenerationCheckBoxClicked() {
    动态代码生成_选择框->setText(动态代码生成_选择框->isChecked() ? "动态代码生成" : "静态代码生成");
}

void MainWindow::connectShellHandlers() {
    connect(项目_高级选择夹, &QTabWidget::currentChanged, this, [this] { onProjectTabChanged(); });
    connect(中文模式_选择框, &QCheckBox::clicked, this, [this] { onChineseModeCheckBoxClicked(); });
    connect(英文模式_选择框, &QCheckBox::clicked, this, [this] { onEnglishModeCheckBoxClicked(); });
    connect(动态代码生成_选择框, &QCheckBox::clicked, this, [this] { onDynamicGenerationCheckBoxClicked(); });
    connect(分隔条1, &SplitterBar::dragged, this, [this](int y) { onSplitterDragged(y); });
}

}  // namespace tarvel
