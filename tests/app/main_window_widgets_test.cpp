// The layout handlers on the real widgets: resize, splitter drag and the
// browsers made on first use.
#include "app/main_window.h"

#include "platform/browser_place.h"
#include "platform/code_editor.h"
#include "support/main_window_fixture.h"

#include "app/splitter_bar.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QWebEngineView>

namespace tarvel {
namespace {

using MainWindowWidgets = test::MainWindowTest;

TEST_F(MainWindowWidgets, ResizeLaysOutTheControls) {
    MainWindow& w = start();
    w.resize(1600, 900);
    w.onMainWindowResized();
    const int width = w.frameGeometry().width();
    // The move handler at start-up put the information tabs 2 below the splitter.
    EXPECT_EQ(w.项目_高级选择夹->width(), width - 206 - 17);  // component box hidden
    EXPECT_EQ(w.CSS_代码编辑框->width(), w.项目_高级选择夹->width());
    EXPECT_EQ(w.信息提示高级选择夹->geometry(), QRect(5, 561, width - 10, w.frameGeometry().height() - 491 - 68));
    EXPECT_EQ(w.监视器_编辑框->geometry(), w.信息_编辑框->geometry());
    EXPECT_EQ(w.liveBrowserGeometry().width(), w.信息_编辑框->width());
    EXPECT_FALSE(w.browsersCreated());
}

TEST_F(MainWindowWidgets, SplitterDragMovesBothAreas) {
    MainWindow& w = start();
    w.onSplitterDragged(450);
    EXPECT_EQ(w.功能高级选择夹->height(), 382);
    EXPECT_EQ(w.项目_高级选择夹->height(), 382);
    EXPECT_EQ(w.信息提示高级选择夹->y(), 454);
    EXPECT_EQ(w.HTML_代码编辑框->height(), 357);
    EXPECT_EQ(w.例程_列表框->height(), 357);
    EXPECT_EQ(w.高级表格1->height(), 334);
    // The events list keeps one line; the formula's height is its list's.
    EXPECT_EQ(w.事件_组合框->y(), 337);
    EXPECT_EQ(w.事件_组合框->height(), 20);
    EXPECT_EQ(w.事件_组合框->property("listHeight").toInt(), 362);
    w.onMainWindowResized();
    EXPECT_EQ(w.项目_高级选择夹->height(), 382);
}

TEST_F(MainWindowWidgets, BrowsersAreMadeOnFirstUseWhereTheLayoutPutThem) {
    MainWindow& w = start();
    w.onSplitterDragged(500);
    QWebEngineView* live = w.实时运行网页_超文本浏览框();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live, w.实时运行网页_超文本浏览框());
    EXPECT_EQ(live->objectName(), "实时运行网页_超文本浏览框");
    // Each in a window of its own at its place on its page.
    ASSERT_NE(w.liveBrowserPlace(), nullptr);
    EXPECT_EQ(w.liveBrowserPlace()->view(), live);
    EXPECT_EQ(w.liveBrowserPlace()->parentWidget(), w.信息提示高级选择夹->widget(4));
    EXPECT_EQ(w.liveBrowserPlace()->geometry(), w.liveBrowserGeometry());
    EXPECT_EQ(live->size(), w.liveBrowserGeometry().size());
    QWebEngineView* test = w.浏览测试网页_超文本浏览框();
    EXPECT_EQ(w.testBrowserPlace()->parentWidget(), w.信息提示高级选择夹->widget(1));
    w.onSplitterDragged(600);
    EXPECT_EQ(w.testBrowserPlace()->height(), w.信息提示高级选择夹->height() - 70);
    EXPECT_EQ(test->height(), w.信息提示高级选择夹->height() - 70);
}

}  // namespace
}  // namespace tarvel

namespace tarvel {
namespace {

TEST_F(MainWindowWidgets, AWindowSmallerThanTheOffsetsStillLaysOut) {
    MainWindow& w = start();
    w.resize(120, 90);
    w.onMainWindowResized();
    w.onMainWindowMoved();
    w.onSplitterDragged(20);
    EXPECT_GE(w.项目_高级选择夹->width(), 0);
    EXPECT_EQ(w.分隔条1->y(), 20);
}

}  // namespace
}  // namespace tarvel
