// The project page switch: editors, toolbar 2, the active dialect, the
// conversion editors and the docked designer.
#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "support/main_window_fixture.h"

#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace tarvel {
namespace {

// Switches the project pages of a started main window and compares the widgets with what each
// switch should leave behind. Page 0 is HTML, and pages 1 to 5 are CSS, JS, ASP, VS and PHP. Tests
// call startShown first, put widgets into a state the switch has to change, and then call select.
// Expected sizes are worked out from the live tab control, so they hold for whatever size the
// window starts with.
class ProjectTabs : public test::MainWindowTest {
protected:
    MainWindow& startShown() {
        MainWindow& w = start();
        for (int page = 0; page < 6; ++page) w.项目_高级选择夹->setTabVisible(page, true);
        w.项目_高级选择夹->show();
        return w;
    }
    // Qt emits no change signal when the index stays the same, so the handler is called directly
    // to make it run on every select.
    void select(int page) {
        window().项目_高级选择夹->setCurrentIndex(page);
        window().onProjectTabChanged();
    }
    void showTypingAids() {
        for (QWidget* aid : typingAids()) aid->show();
    }
    std::vector<QWidget*> typingAids() {
        MainWindow& w = window();
        return {w.HTML_语法提示_超级列表框, w.配色版_HTML_分组框, w.CSS_语法提示_超级列表框,
                w.配色版_CSS_分组框, w.JS_语法提示_超级列表框, w.配色版_JS_分组框};
    }
};

TEST_F(ProjectTabs, TextPagesSetDialectToolbarAndHideTheDesigner) {
    MainWindow& w = startShown();
    const char* dialects[] = {"", "CSS", "JS", "ASP", "VS", "PHP"};
    // Indexed by page like the dialects; slot 0 is a filler, because the loop starts at page 1.
    CodeEditor* editors[] = {nullptr, w.CSS_代码编辑框, w.JS_代码编辑框, w.ASP_代码编辑框, w.VS_代码编辑框, w.PHP_代码编辑框};
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        // Even buttons start enabled and odd ones disabled, so 6 shows that the switch disables
        // and 9 that it enables.
        for (int b = 0; b < 17; ++b) w.工具条2->setButtonEnabled(b, b % 2 == 0);
        showTypingAids();
        w.designerWindow()->show();
        w.组件箱_分组框->show();
        select(page);
        EXPECT_EQ(globals().activeDialect, dialects[page]);
        EXPECT_FALSE(editors[page]->isHidden());
        EXPECT_TRUE(w.组件箱_分组框->isHidden());
        EXPECT_TRUE(w.designerWindow()->isHidden());
        EXPECT_TRUE(w.designerWindow()->titleBarButtonsVisible());
        EXPECT_FALSE(w.工具条2->buttonEnabled(3));
        EXPECT_TRUE(w.工具条2->buttonEnabled(4));
        for (int b : {5, 6, 7}) EXPECT_FALSE(w.工具条2->buttonEnabled(b));
        for (int b : {8, 9}) EXPECT_TRUE(w.工具条2->buttonEnabled(b));
        EXPECT_TRUE(w.工具条2->buttonEnabled(10));  // kept as it was
        // Pages 1 and 2 hide all six aids, while on pages 3 to 5 they stay as shown above.
        for (QWidget* aid : typingAids()) EXPECT_EQ(aid->isHidden(), page <= 2) << aid->objectName().toStdString();
        // Going back to HTML makes the next round a real change of page again.
        select(0);
    }
}

TEST_F(ProjectTabs, CssPageWidthsFollowTheConversionView) {
    MainWindow& w = startShown();
    const int tab = w.项目_高级选择夹->width();
    select(1);
    EXPECT_EQ(w.CSS_代码编辑框->width(), tab - 16);
    select(0);
    // The width is settled during the switch, so the conversion view is opened on page 0 and takes
    // effect on returning. A tab 1001 wide then gives each editor 1001 / 2 - 8 = 492.
    w.CSS_转换_代码编辑框->show();
    select(1);
    EXPECT_EQ(w.CSS_代码编辑框->width(), tab / 2 - 8);
    EXPECT_EQ(w.CSS_转换_代码编辑框->width(), tab / 2 - 8);
}

TEST_F(ProjectTabs, JsPagePlacesAndShowsItsConversionEditor) {
    MainWindow& w = startShown();
    w.JS_代码编辑框->resize(700, w.JS_代码编辑框->height());
    select(2);
    EXPECT_EQ(w.JS_转换_代码编辑框->x(), 701);
    EXPECT_FALSE(w.JS_转换_代码编辑框->isHidden());
}

TEST_F(ProjectTabs, HtmlPageDocksTheDesigner) {
    MainWindow& w = startShown();
    DesignerWindow* d = w.designerWindow();
    // With the start page hidden, the switch also sets scroll bars and border; the next test
    // covers the other case.
    d->新建窗口_画板->hide();
    select(1);
    showTypingAids();
    select(0);
    // Read after the switch, which itself sets the width checked two lines below.
    const QRect tab = w.项目_高级选择夹->geometry();
    EXPECT_EQ(globals().activeDialect, "HTML");
    EXPECT_EQ(tab.width(), w.frameGeometry().width() - w.功能高级选择夹->width());
    // For a tab of 1000 x 600 at (200, 50) and a box 150 wide this is (210, 82, 832, 572), and the
    // canvas becomes 799 x 517.
    const QRect expected(tab.left() + 10, tab.top() + 32, tab.width() - w.组件箱_分组框->width() - 18, tab.height() - 28);
    EXPECT_EQ(d->geometry(), expected);
    EXPECT_EQ(d->窗口画板->size(), QSize(expected.width() - 33, expected.height() - 55));
    EXPECT_EQ(d->纵向滚动条1->height(), expected.height() - 52);
    EXPECT_EQ(d->纵向滚动条1->x(), d->窗口画板->width());
    EXPECT_EQ(d->横向滚动条1->y(), d->窗口画板->height());
    EXPECT_FALSE(d->isHidden());
    EXPECT_FALSE(d->横向滚动条1->isHidden());
    EXPECT_EQ(d->borderStyle(), 1);
    EXPECT_FALSE(w.HTML_代码编辑框->isHidden());
    EXPECT_FALSE(w.组件箱_分组框->isHidden());
    EXPECT_EQ(w.组件箱_分组框->x(), w.frameGeometry().width() - w.组件箱_分组框->width() - tab.left() - 17);
    EXPECT_EQ(w.HTML_代码编辑框->width(), w.组件箱_分组框->x());
    EXPECT_TRUE(w.高级表格1->isEnabled());
    for (int b = 3; b <= 10; ++b) EXPECT_TRUE(w.工具条2->buttonEnabled(b)) << b;
    for (QWidget* aid : typingAids()) EXPECT_TRUE(aid->isHidden());
}

TEST_F(ProjectTabs, HtmlPageWithTheStartPageKeepsScrollBarsAndBorder) {
    MainWindow& w = startShown();
    DesignerWindow* d = w.designerWindow();
    ASSERT_FALSE(d->新建窗口_画板->isHidden());
    d->横向滚动条1->hide();
    d->纵向滚动条1->hide();
    // Docking would set style 1, so 2 shows that the border was left alone.
    d->setBorderStyle(2);
    select(1);
    select(0);
    EXPECT_FALSE(d->isHidden());
    EXPECT_EQ(d->y(), w.项目_高级选择夹->y() + 32);
    EXPECT_TRUE(d->横向滚动条1->isHidden());
    EXPECT_TRUE(d->纵向滚动条1->isHidden());
    EXPECT_EQ(d->borderStyle(), 2);
}

TEST_F(ProjectTabs, RememberedCanvasSizeWinsOnEverySwitch) {
    MainWindow& w = startShown();
    globals().rememberedCanvasWidth = "640";
    globals().rememberedCanvasHeight = "480";
    for (int round = 0; round < 2; ++round) {
        select(1);
        // The wrong size before each return shows that the first round does not use up the
        // remembered one.
        w.designerWindow()->窗口画板->resize(100, 100);
        select(0);
        EXPECT_EQ(w.designerWindow()->窗口画板->size(), QSize(640, 480));
    }
    EXPECT_EQ(globals().rememberedCanvasWidth, "640");
}

TEST_F(ProjectTabs, HtmlPageWithConversionOpenHalvesTheEditor) {
    MainWindow& w = startShown();
    w.HTML_转换_代码编辑框->show();
    w.HTML_转换_代码编辑框->move(w.功能高级选择夹->width() + 900, w.HTML_转换_代码编辑框->y());
    select(1);
    select(0);
    const int tab = w.项目_高级选择夹->width();
    // The conversion editor lies more than 6 right of the halved editor.
    EXPECT_EQ(w.HTML_代码编辑框->width(), tab / 2);
    // No margin is taken off here, unlike on the CSS page: 1001 gives 500 for each editor.
    EXPECT_EQ(w.HTML_转换_代码编辑框->width(), tab / 2);
}

}  // namespace
}  // namespace tarvel
