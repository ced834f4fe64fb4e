// The embedded browsers: local GB2312 pages read as GBK, each showing of an
// unchanged address bringing the file as it is now, and untrusted pages
// kept to their own folder, away from the user's files and the network.
#include "platform/web_view.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace tarvel {
namespace {

std::string pageWithTitle(const char* utf8Title, size_t bodyBytes) {
    std::string body;
    const std::string word = gb("页面内容");
    while (body.size() < bodyBytes) body += word;
    return "<HTML>\r\n<HEAD>\r\n<TITLE>" + gb(utf8Title) + "</TITLE>\r\n</HEAD>\r\n<BODY>\r\n" + body +
           "\r\n</BODY>\r\n</HTML>\r\n";
}

struct Case {
    const char* name;
    size_t bodyBytes;
};
// A short page, and a large one.
const Case kCases[] = {{"short", 0}, {"large", 2200 * 1024}};

// Chromium ends the process when root starts it with its sandbox.
TEST(BrowserProcess, RootRunsTheBrowsersWithoutTheSandboxUnlessTheUserChose) {
    const QByteArray old = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const bool wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    struct Case {
        bool root;
        const char* before;  // nullptr: not set
        const char* after;
    };
    for (const Case& c : {Case{true, nullptr, "1"}, Case{false, nullptr, nullptr}, Case{true, "0", "0"}}) {
        if (c.before) qputenv("QTWEBENGINE_DISABLE_SANDBOX", c.before);
        else qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        letBrowsersRunFor(c.root);
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), c.after != nullptr) << c.root;
        if (c.after) {
            EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray(c.after));
        }
    }
    if (wasSet) qputenv("QTWEBENGINE_DISABLE_SANDBOX", old);
    else qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

// Whether a GL driver is mapped into this process.
bool glDriverLoaded() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = maps.readAll();
    return text.contains("/dri/") || text.contains("_mesa.so") || text.contains("libLLVM");
}

// Run by the next test in a process of its own, where no browser was made
// before: a start that shows no page makes nothing of GL.
TEST(BrowserGlContextInAFreshProcess, DISABLED_IsMadeWithTheFirstBrowser) {
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->isValid());
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    EXPECT_FALSE(glDriverLoaded());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = toGb(dir.path()) + "/first.html";
    ASSERT_TRUE(writeFileBytes(path, pageWithTitle("第一个浏览器", 0)));
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    view->resize(300, 200);
    view->show();
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    showLocalPage(*view, path);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QStringLiteral("第一个浏览器"); }, 10000));
}

TEST(BrowserGlContext, IsMadeWithTheFirstBrowserNotAtStart) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=BrowserGlContextInAFreshProcess.*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(LocalPageView, ShowsEachWriteOfTheSameFileAsGbk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = toGb(dir.path()) + gb("/测试.html");
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    view->resize(300, 200);
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const char* title : {"第一页", "第二页"}) {
            SCOPED_TRACE(title);
            ASSERT_TRUE(writeFileBytes(path, pageWithTitle(title, c.bodyBytes)));
            loaded.clear();
            showLocalPage(*view, path);
            ASSERT_TRUE(loaded.wait(30000));
            EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
            EXPECT_EQ(view->url(), pageAddress(gb("测试.html")));
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QString::fromUtf8(title); }, 10000))
                << view->title().toStdString();
        }
    }
}

TEST(LocalPageView, AnEmptyPageTakesThePlaceOfTheShownOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = toGb(dir.path()) + "/before.html";
    ASSERT_TRUE(writeFileBytes(path, pageWithTitle("之前的页", 0)));
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    view->resize(300, 200);
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    showLocalPage(*view, path);
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == QString::fromUtf8("之前的页"); }, 10000));
    loaded.clear();
    showEmptyPage(*view);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_EQ(view->url(), QUrl(QStringLiteral("about:blank")));
    QString text = QStringLiteral("unread");
    view->page()->toPlainText([&text](const QString& t) { text = t; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return text != QStringLiteral("unread"); }, 10000));
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void writePicture(const QString& path) {
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
}

// A folder "site" with the page's own files, and the user's files beside it.
class PageFolder {
public:
    PageFolder() {
        QDir(dir_.path()).mkpath(QStringLiteral("site/sub"));
        writeFile(dir_.path() + "/secret.txt", "secret");
        writePicture(dir_.path() + "/outside.png");
        writePicture(site() + "/sub/pic.png");
        writeFile(site() + "/own.txt", "own");
        writeFile(site() + "/sub/style.css", "body { color: rgb(1, 2, 3); }");
        writeFile(site() + "/sub/script.js", "window.ownScript = 1;");
        QFile::link(dir_.path() + "/secret.txt", site() + "/link.txt");
        mkfifo(QFile::encodeName(site() + "/pipe.txt").constData(), 0600);
    }
    QString root() const { return dir_.path(); }
    QString site() const { return dir_.path() + "/site"; }
    std::string gbSite() const { return toGb(site()); }

private:
    QTemporaryDir dir_;
};

TEST(ServedFile, OnlyRegularFilesInsideTheFolder) {
    PageFolder folder;
    const struct {
        const char* address;
        const char* served;  // relative to the folder; nullptr when refused
    } cases[] = {
        {"tarvel-page://page/own.txt", "own.txt"},
        {"tarvel-page://page/sub/pic.png", "sub/pic.png"},
        {"tarvel-page://page/sub/../own.txt", "own.txt"},
        {"tarvel-page://page/../secret.txt", nullptr},
        {"tarvel-page://page/%2E%2E/secret.txt", nullptr},
        {"tarvel-page://page/link.txt", nullptr},
        {"tarvel-page://page/pipe.txt", nullptr},
        {"tarvel-page://page/sub", nullptr},
        {"tarvel-page://page/missing.txt", nullptr},
        {"tarvel-page://other/own.txt", nullptr},
        {"file:///etc/passwd", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<std::string> served = servedFile(folder.gbSite(), QUrl(QString::fromLatin1(c.address)));
        if (c.served) {
            ASSERT_TRUE(served);
            EXPECT_EQ(*served, toGb(QFileInfo(folder.site() + "/" + c.served).canonicalFilePath()));
        } else {
            EXPECT_FALSE(served) << *served;
        }
    }
}

TEST(ServedFile, NamedFilesOutsideTheFolderAndNothingElse) {
    PageFolder folder;
    writePicture(folder.root() + "/chosen.png");
    QFile::link(folder.root() + "/secret.txt", folder.root() + "/chosen-link.png");
    const std::vector<std::string> named = {toGb(folder.root() + "/chosen.png"), toGb(folder.root() + "/missing.png")};
    const std::string root = toGb(folder.root());
    const struct {
        std::string address;
        bool served;
    } cases[] = {
        {"/chosen.png", true},
        {"/sub/../chosen.png", true},
        {"/outside.png", false},  // beside the chosen one, but not named
        {"/secret.txt", false},
        {"/chosen-link.png", false},
        {"/missing.png", false},
        {"/own.txt", true},  // the folder's own files as before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string path = c.address == "/own.txt" ? c.address : root + c.address;
        const std::optional<std::string> served = servedFile(folder.gbSite(), pageAddress(path), named);
        EXPECT_EQ(served.has_value(), c.served);
    }
    EXPECT_EQ(servedFile(folder.gbSite(), pageAddress(root + "/chosen.png"), named),
              toGb(QFileInfo(folder.root() + "/chosen.png").canonicalFilePath()));
    EXPECT_FALSE(servedFile(folder.gbSite(), pageAddress(root + "/chosen.png")));
}

// Counts the connections anyone makes to a local port.
class Listener {
public:
    Listener() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { ++connections; });
    }
    QString address(const char* scheme) const {
        return QStringLiteral("%1://127.0.0.1:%2/x").arg(QString::fromLatin1(scheme)).arg(server_.serverPort());
    }
    int connections = 0;

private:
    QTcpServer server_;
};

QJsonObject evaluated(QWebEngineView& view, const QString& script) {
    QString json;
    view.page()->runJavaScript(script, [&](const QVariant& v) { json = v.toString(); });
    if (!QTest::qWaitFor([&] { return !json.isEmpty(); }, 10000)) return {};
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

TEST(UntrustedPage, ReadsNothingOutsideItsFolderAndReachesNoNetwork) {
    PageFolder folder;
    Listener listener;
    const QString page = QStringLiteral(
        "<html><head><link rel=stylesheet href='sub/style.css'><script src='sub/script.js'></script></head>"
        "<body><img id=own src='sub/pic.png'><img id=outside src='../outside.png'>"
        "<img id=file src='file://%1/outside.png'><img id=web src='%2'>"
        "<script>window.r = {}; function get(n, u) { fetch(u).then(x => x.text())"
        ".then(t => { r[n] = 'read:' + t; }, () => { r[n] = 'refused'; }); }"
        "get('up', '../secret.txt'); get('file', 'file://%1/secret.txt'); get('web', '%2');"
        "try { const w = new WebSocket('%3'); w.onerror = () => { r.socket = 'refused'; };"
        " w.onopen = () => { r.socket = 'open'; }; } catch (e) { r.socket = 'refused'; }"
        "Notification.requestPermission().then(p => { r.permission = p; });"
        "</script></body></html>")
                             .arg(folder.root(), listener.address("http"), listener.address("ws"));
    writeFile(folder.site() + "/page.html", page.toUtf8());
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    view->resize(300, 200);
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    showLocalPage(*view, folder.gbSite() + "/page.html");
    ASSERT_TRUE(loaded.wait(30000));
    const QString wanted = QStringLiteral(
        "JSON.stringify(['up', 'file', 'web', 'socket', 'permission'].every(n => n in r) ? {"
        " r: r, own: own.naturalWidth, outside: outside.naturalWidth, file: file.naturalWidth,"
        " web: web.naturalWidth, colour: getComputedStyle(document.body).color, script: window.ownScript || 0"
        "} : '')");
    QJsonObject result;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(result = evaluated(*view, wanted)).isEmpty(); }, 15000));
    const QJsonObject r = result["r"].toObject();
    for (const char* request : {"up", "file", "web", "socket"}) EXPECT_EQ(r[request].toString(), "refused") << request;
    EXPECT_EQ(r["permission"].toString(), "denied");
    EXPECT_EQ(result["own"].toInt(), 7);
    EXPECT_EQ(result["outside"].toInt(), 0);
    EXPECT_EQ(result["file"].toInt(), 0);
    EXPECT_EQ(result["web"].toInt(), 0);
    EXPECT_EQ(result["colour"].toString(), "rgb(1, 2, 3)");
    EXPECT_EQ(result["script"].toInt(), 1);
    EXPECT_EQ(listener.connections, 0);
}

TEST(UntrustedPage, ShowsTheChosenPictureButNoOtherFileOutsideItsFolder) {
    PageFolder folder;
    writePicture(folder.root() + "/chosen.png");
    const QString page = QStringLiteral(
        "<html><body><img id=chosen src='%1/chosen.png'><img id=typed src='%1/outside.png'>"
        "<script>window.r = {}; fetch('%1/secret.txt').then(x => x.text())"
        ".then(t => { r.fetch = 'read:' + t; }, () => { r.fetch = 'refused'; });</script></body></html>")
                             .arg(folder.root());
    writeFile(folder.site() + "/page.html", page.toUtf8());
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    showLocalPage(*view, folder.gbSite() + "/page.html", {toGb(folder.root() + "/chosen.png")});
    ASSERT_TRUE(loaded.wait(30000));
    const QString wanted = QStringLiteral(
        "JSON.stringify('fetch' in r && chosen.complete && typed.complete ?"
        " {fetch: r.fetch, chosen: chosen.naturalWidth, typed: typed.naturalWidth} : '')");
    QJsonObject result;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(result = evaluated(*view, wanted)).isEmpty(); }, 15000));
    EXPECT_EQ(result["chosen"].toInt(), 7);
    EXPECT_EQ(result["typed"].toInt(), 0);
    EXPECT_EQ(result["fetch"].toString(), "refused");
}

class OpenedWebAddresses : public QObject {
    Q_OBJECT
public:
    OpenedWebAddresses() {
        for (const char* scheme : {"http", "https", "file", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedWebAddresses() override {
        for (const char* scheme : {"http", "https", "file", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST(UntrustedPage, WebLinksOpenInTheDesktopsBrowserOtherPlacesAreRefused) {
    PageFolder folder;
    writeFile(folder.site() + "/links.html",
              QStringLiteral("<html><body><a id=web href='http://example.com/a'>a</a>"
                             "<a id=tab target=_blank href='https://example.org/b'>b</a>"
                             "<a id=file href='file://%1/secret.txt'>c</a>"
                             "<a id=mail href='mailto:x@example.com'>d</a></body></html>")
                  .arg(folder.root())
                  .toUtf8());
    OpenedWebAddresses opened;
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    view->resize(300, 200);
    view->show();
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    showLocalPage(*view, folder.gbSite() + "/links.html");
    ASSERT_TRUE(loaded.wait(30000));
    // Scripts follow the links; a new window needs the user's own click.
    view->page()->runJavaScript("for (const id of ['file', 'mail', 'web']) document.getElementById(id).click();");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.urls.empty(); }, 10000));
    const QJsonObject tab = evaluated(*view, "JSON.stringify(tab.getBoundingClientRect())");
    QWidget* surface = view->focusProxy();
    ASSERT_NE(surface, nullptr);
    const QPoint at(int(tab["x"].toDouble()) + 3, int(tab["y"].toDouble()) + 3);
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    const QJsonObject mail = evaluated(*view, "JSON.stringify(mail.getBoundingClientRect())");
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(int(mail["x"].toDouble()) + 3, int(mail["y"].toDouble()) + 3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.urls.size() >= 2; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(opened.urls, (std::vector<QUrl>{QUrl("http://example.com/a"), QUrl("https://example.org/b")}));
    EXPECT_EQ(view->url(), pageAddress("links.html"));
}

}  // namespace
}  // namespace tarvel

#include "web_view_test.moc"
