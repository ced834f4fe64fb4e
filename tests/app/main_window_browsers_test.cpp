// The first browser of a run leaves the main window's native window alone:
// the browser's GL surface comes in a window of its own, so the main window
// is not made anew (and blank for a moment) when the first preview shows.
#include "app/main_window.h"

#include "platform/browser_place.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/web_view.h"
#include "support/main_window_fixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QOpenGLContext>
#include <QPlatformSurfaceEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest/QTest>

#include <optional>

namespace tarvel {
namespace {

// Counts the native surfaces of a window going away.
class SurfaceWatch : public QObject {
public:
    explicit SurfaceWatch(QWindow* window) { window->installEventFilter(this); }
    int destroyed = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            ++destroyed;
        return false;
    }
};

using MainWindowBrowsersInAFreshProcess = test::MainWindowTest;

// Run by the next test in a process of its own: the first browser of a run.
TEST_F(MainWindowBrowsersInAFreshProcess, DISABLED_TheMainWindowKeepsItsNativeWindowThroughTheFirstPreview) {
    ASSERT_FALSE(QOpenGLContext::globalShareContext()->isValid()) << "a browser was made before";
    MainWindow& w = start();
    w.resize(1024, 768);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWindow* const handle = w.windowHandle();
    const WId id = w.winId();
    const SurfaceWatch watch(handle);

    w.信息提示高级选择夹->setCurrentIndex(kPreviewInformationPage);
    QWebEngineView* view = w.实时运行网页_超文本浏览框();
    const std::string page = world->runDir() + "/first.html";
    ASSERT_TRUE(writeFileBytes(page, "<HTML><HEAD><TITLE>" + gb("第一页") +
                                         "</TITLE></HEAD><BODY style='background:#FF0000'>x</BODY></HTML>"));
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    showLocalPage(*view, page);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QStringLiteral("第一页"); }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(watch.destroyed, 0);
    EXPECT_EQ(w.windowHandle(), handle);
    EXPECT_EQ(w.winId(), id);
    // Offscreen puts no window inside another, makes none anew and shows
    // nothing; on a screen the browser's window shows once its surface exists.
    if (QGuiApplication::platformName() != "xcb") return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.liveBrowserPlace()->browserWindow() != nullptr; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.liveBrowserPlace()->browserWindow()->isVisible(); }, 10000));
    EXPECT_NE(view->window(), &w);
    EXPECT_EQ(view->window()->windowHandle(), w.liveBrowserPlace()->browserWindow());
    EXPECT_EQ(w.liveBrowserPlace()->browserWindow()->size(), w.liveBrowserGeometry().size());

    // A hint list reaching over the browser shows above it, as it did over
    // a browser drawn in the main window.
    QListWidget* hints = w.HTML_语法提示_超级列表框;
    const QPoint browserCorner = w.liveBrowserPlace()->mapTo(hints->parentWidget(), QPoint(0, 0));
    hints->move(browserCorner + QPoint(40, -100));
    hints->show();
    hints->raise();
    const QPoint inBoth = w.liveBrowserPlace()->mapToGlobal(QPoint(60, 40));
    const QPoint inBrowser = w.liveBrowserPlace()->mapToGlobal(QPoint(400, 40));
    const auto shown = [&](QPoint at) { return w.screen()->grabWindow(0).toImage().pixelColor(at); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(inBrowser) == QColor(255, 0, 0); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(inBoth) != QColor(255, 0, 0); }, 3000));
}

// An X server of the test's own: offscreen makes no window anew, so the
// first preview is watched on a window system.
class VirtualScreen {
public:
    VirtualScreen() {
        server_.setStandardErrorFile(QProcess::nullDevice());
        // Xvfb picks a free display and writes its number once it takes connections.
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(10000)) return;
        while (!server_.canReadLine() && server_.waitForReadyRead(10000)) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) display_ = ":" + QString::fromLatin1(number);
    }
    ~VirtualScreen() {
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;  // empty when the server did not start
};

TEST(MainWindowBrowsers, TheMainWindowKeepsItsNativeWindowThroughTheFirstPreview) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::optional<VirtualScreen> screen;
    if (QGuiApplication::platformName() != "xcb") {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "no Xvfb: without a window system the main window is never made anew";
        screen.emplace();
        ASSERT_FALSE(screen->display().isEmpty()) << "Xvfb did not start";
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", screen->display());
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=MainWindowBrowsersInAFreshProcess.*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace tarvel
