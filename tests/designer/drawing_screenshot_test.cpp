// A button drawn as a user draws it, from the empty page to its live
// preview; the four pictures are saved when TARVEL_SCREENSHOT_DIR is set.
#include "platform/web_view.h"
#include "designer/designer_window.h"
#include "drawing_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWebEngineView>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvel::test {
namespace {

// Under a real X server the screen holds what the browser drew; offscreen,
// the widgets' own rendering is all there is.
void savePicture(QWidget& window, const char* file) {
    const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR");
    if (!dir) return;
    QTest::qWait(200);
    const bool screen = QGuiApplication::platformName() == "xcb" && window.windowHandle();
    const QPixmap picture = screen ? window.windowHandle()->screen()->grabWindow(window.winId()) : window.grab();
    EXPECT_TRUE(picture.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromUtf8(file))));
}

TEST_F(DrawingTest, AButtonFromTheEmptyPageToItsLivePreview) {
    MainWindow& w = window();
    w.resize(1600, 1000);
    setModes(true, false);
    QTest::mouseClick(w.动态代码生成_选择框, Qt::LeftButton);  // as the user switches it on
    ASSERT_TRUE(w.动态代码生成_选择框->isChecked());
    EXPECT_EQ(w.动态代码生成_选择框->text(), QString::fromUtf8("动态代码生成"));
    designer->setCaption(QString::fromUtf8("我的主页"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    savePicture(w, "issue-12-1-empty-page.png");

    QWebEngineView* view = w.实时运行网页_超文本浏览框();
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QWidget* button = draw(ComponentKind::Button, {60, 40}, {180, 80});
    ASSERT_NE(button, nullptr);
    drag({40, 20}, {220, 110});  // no tool: the band selects the button
    ASSERT_EQ(globals().selectedComponentBoxes.size(), 1u);
    EXPECT_EQ(globals().selectedComponentBoxes[0].name, gb("按钮1"));
    savePicture(w, "issue-12-2-button-selected.png");

    EXPECT_NE(code().find(gb("#按钮1 {")), std::string::npos);
    EXPECT_EQ(w.信息提示高级选择夹->currentIndex(), 4);
    designer->hide();  // the page code lies under the designer
    w.信息提示高级选择夹->setCurrentIndex(0);
    savePicture(w, "issue-12-3-button-code.png");

    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(30000));
    EXPECT_TRUE(loaded.first().at(0).toBool());
    EXPECT_EQ(view->url(), pageAddress(gb("Tarvel动态测试.html")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QString::fromUtf8("我的主页"); }, 10000));
    w.信息提示高级选择夹->setCurrentIndex(4);
    savePicture(w, "issue-12-4-live-preview.png");
}

}  // namespace
}  // namespace tarvel::test
