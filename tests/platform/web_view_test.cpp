// The embedded browsers: local GB2312 pages read as GBK, each showing of an
// unchanged address bringing the file as it is now, and untrusted pages
// kept to their own folder, away from the user's files and the network.
#include "platform/web_view.h"

#include "platform/files.h"
#include "platform/text.h"
#include "support/opened_urls.h"
#include "support/page_input.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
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

TEST(PageFiles, OnlyRegularFilesInsideTheFolder) {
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
        const std::optional<PageFile> served = PageFiles(folder.gbSite(), {}).fileFor(QUrl(QString::fromLatin1(c.address)));
        if (c.served) {
            ASSERT_TRUE(served);
            EXPECT_EQ(served->path, QFileInfo(folder.site() + "/" + c.served).canonicalFilePath());
            EXPECT_FALSE(served->named);
        } else {
            EXPECT_FALSE(served) << served->path.toStdString();
        }
    }
}

TEST(PageFiles, NamedFilesOutsideTheFolderAndNothingElse) {
    PageFolder folder;
    writePicture(folder.root() + "/chosen.png");
    QFile::link(folder.root() + "/secret.txt", folder.root() + "/chosen-link.png");
    QFile::link(folder.root(), folder.root() + "/alias");
    const std::vector<std::string> named = {toGb(folder.root() + "/chosen.png"), toGb(folder.root() + "/missing.png")};
    const std::string root = toGb(folder.root());
    const PageFiles files(folder.gbSite(), named);
    const struct {
        std::string address;
        bool served;
        bool named;
    } cases[] = {
        {"/chosen.png", true, true},
        {"/sub/../chosen.png", true, true},
        {"/alias/chosen.png", true, true},  // through a linked folder
        {"/outside.png", false, false},  // beside the chosen one, but not named
        {"/secret.txt", false, false},
        {"/chosen-link.png", false, false},
        {"/missing.png", false, false},
        {"/own.txt", true, false},  // the folder's own files as before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string path = c.address == "/own.txt" ? c.address : root + c.address;
        const std::optional<PageFile> served = files.fileFor(pageAddress(path));
        ASSERT_EQ(served.has_value(), c.served);
        if (served) {
            EXPECT_EQ(served->named, c.named);
        }
    }
    EXPECT_EQ(QFileInfo(files.fileFor(pageAddress(root + "/chosen.png"))->path).canonicalFilePath(),
              QFileInfo(folder.root() + "/chosen.png").canonicalFilePath());
    EXPECT_FALSE(PageFiles(folder.gbSite(), {}).fileFor(pageAddress(root + "/chosen.png")));
}

// Only the loads that show a named file have it.
TEST(PageFiles, ANamedFileGoesOnlyToTheLoadsThatShowIt) {
    using Info = QWebEngineUrlRequestInfo;
    const PageFile picture{QStringLiteral("/a/chosen.png"), true}, sound{QStringLiteral("/a/chosen.mp3"), true},
        film{QStringLiteral("/a/chosen.mp4"), true}, drawing{QStringLiteral("/a/chosen.svg"), true},
        key{QStringLiteral("/a/id_rsa"), true}, text{QStringLiteral("/a/notes.txt"), true};
    const struct {
        const char* name;
        Info::ResourceType type;
        PageFile file;
        bool shown;
    } cases[] = {
        {"<img>, CSS background", Info::ResourceTypeImage, picture, true},
        {"anything as a picture", Info::ResourceTypeImage, key, true},
        {"<video>, <audio>", Info::ResourceTypeMedia, film, true},
        {"<embed> of a picture", Info::ResourceTypeObject, picture, true},
        {"<object> of a text", Info::ResourceTypeObject, text, false},
        {"<embed> of sound, a frame holding the player", Info::ResourceTypeSubFrame, sound, true},
        {"<embed> of a film", Info::ResourceTypeSubFrame, film, true},
        {"frame of an SVG drawing, a document", Info::ResourceTypeSubFrame, drawing, false},
        {"frame of a key", Info::ResourceTypeSubFrame, key, false},
        {"navigation", Info::ResourceTypeMainFrame, sound, false},
        {"XMLHttpRequest, fetch", Info::ResourceTypeXhr, picture, false},
        {"script", Info::ResourceTypeScript, text, false},
        {"style sheet", Info::ResourceTypeStylesheet, text, false},
        {"font", Info::ResourceTypeFontResource, text, false},
        {"worker", Info::ResourceTypeWorker, text, false},
        {"prefetch", Info::ResourceTypePrefetch, picture, false},
        {"other", Info::ResourceTypeSubResource, picture, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(showsNamedFile(c.type, c.file), c.shown);
    }
}

// A named path reaches its file in the earlier form of the page's paths
// ("%" and quotes encoded) and with every byte beyond the plain ones encoded.
TEST(PageFiles, ANamedFileIsFoundInEachWayThePageWritesItsPath) {
    PageFolder folder;
    const QString name = QStringLiteral("/照片 1%41 \"x\".png");
    writePicture(folder.root() + name);
    const QString path = folder.root() + name;
    const PageFiles files(folder.gbSite(), {toGb(path)});
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
    const QString earlier = QString(path).replace('%', QStringLiteral("%25")).replace('"', QStringLiteral("%22"));
    for (const QString& address :
         {QStringLiteral("tarvel-page://page") + encoded, QStringLiteral("tarvel-page://page") + earlier}) {
        SCOPED_TRACE(address.toStdString());
        const std::optional<PageFile> served = files.fileFor(QUrl(address));
        ASSERT_TRUE(served);
        EXPECT_TRUE(served->named);
    }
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(result = test::pageJson(*view, wanted)).isEmpty(); }, 15000));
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

// Half a second of 8 kHz, 8-bit mono sound.
QByteArray wavSound() {
    const auto le = [](quint32 v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    const quint32 samples = 4000;
    QByteArray wav = "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
                     le(8000, 4) + le(1, 2) + le(8, 2) + "data" + le(samples, 4);
    for (quint32 i = 0; i < samples; ++i) wav += char(i % 16 < 8 ? 0x40 : 0xC0);
    return wav;
}

// Scripts of the page that try to read a file; each gives r[name] 'read' or 'refused'.
const char* const kReaders =
    "window.r = {};"
    "function xhr(n, u) { const x = new XMLHttpRequest(); x.open('GET', u);"
    " x.onload = () => { r[n] = x.status === 200 ? 'read' : 'refused'; }; x.onerror = () => { r[n] = 'refused'; };"
    " x.send(); }"
    "function get(n, u) { fetch(u).then(x => x.text()).then(() => { r[n] = 'read'; }, () => { r[n] = 'refused'; }); }"
    "function frame(n, u) { const f = document.createElement('iframe'); f.onload = () => { let t = '';"
    " try { t = f.contentDocument.body.innerText; } catch (e) {} r[n] = t ? 'read' : 'refused'; };"
    " f.src = u; document.body.appendChild(f); }"
    "function script(n, u) { const s = document.createElement('script'); s.onload = () => { r[n] = 'read'; };"
    " s.onerror = () => { r[n] = 'refused'; }; s.src = u; document.head.appendChild(s); }"
    "function player() { for (let i = 0; i < frames.length; ++i) { try { const v = frames[i].document.querySelector('video');"
    " if (v) return v.readyState; } catch (e) {} } return -1; }";

// The named files outside the folder show as pictures and media, and no
// script, frame or style sheet reads them.
TEST(UntrustedPage, ShowsNamedFilesOutsideItsFolderOnlyAsPicturesAndMedia) {
    PageFolder folder;
    writePicture(folder.root() + "/chosen.png");
    writeFile(folder.root() + "/chosen.wav", wavSound());
    writeFile(folder.root() + "/named.txt", "secret");
    const QString page = QStringLiteral(
        "<html><body><img id=chosen src='%1/chosen.png'><img id=typed src='%1/outside.png'>"
        "<div id=css style=\"width:40px;height:40px;background:url('%1/chosen.png')\"></div>"
        "<embed id=player src='%1/chosen.wav' width=60 height=40><audio id=sound src='%1/chosen.wav' preload=auto></audio>"
        "<script>%2 xhr('xhr', '%1/named.txt'); xhr('xhrPicture', '%1/chosen.png'); get('fetch', '%1/named.txt');"
        " frame('frame', '%1/named.txt'); script('script', '%1/named.txt');"
        " sound.onloadedmetadata = () => { r.sound = 'played'; }; sound.onerror = () => { r.sound = 'refused'; };"
        "</script></body></html>")
                             .arg(folder.root(), QString::fromLatin1(kReaders));
    writeFile(folder.site() + "/page.html", page.toUtf8());
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    view->resize(400, 300);
    view->show();
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    const std::vector<std::string> named = {toGb(folder.root() + "/chosen.png"), toGb(folder.root() + "/chosen.wav"),
                                            toGb(folder.root() + "/named.txt")};
    showLocalPage(*view, folder.gbSite() + "/page.html", named);
    ASSERT_TRUE(loaded.wait(30000));
    const QString wanted = QStringLiteral(
        "JSON.stringify(['xhr', 'xhrPicture', 'fetch', 'frame', 'script', 'sound'].every(n => n in r) &&"
        " chosen.complete && typed.complete ? {r: r, chosen: chosen.naturalWidth, typed: typed.naturalWidth,"
        " player: player()} : '')");
    QJsonObject result;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(result = test::pageJson(*view, wanted)).isEmpty(); }, 15000));
    const QJsonObject r = result["r"].toObject();
    for (const char* read : {"xhr", "xhrPicture", "fetch", "frame", "script"})
        EXPECT_EQ(r[read].toString(), "refused") << read;
    EXPECT_EQ(r["sound"].toString(), "played");
    EXPECT_GE(result["player"].toInt(), 1);  // the embedded player has the sound
    EXPECT_EQ(result["chosen"].toInt(), 7);
    EXPECT_EQ(result["typed"].toInt(), 0);
    const QJsonObject css = test::pageJson(*view, "JSON.stringify(css.getBoundingClientRect())");
    QImage shot;
    const QPoint inCss(int(css["x"].toDouble()) + 20, int(css["y"].toDouble()) + 20);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shot = view->grab().toImage();
        return !shot.isNull() && shot.pixelColor(inCss) == QColor(Qt::red);
    }, 10000));
}

TEST(UntrustedPage, OnlyTheUsersOwnClickOnAWebLinkOpensTheDesktopsBrowser) {
    PageFolder folder;
    writeFile(folder.site() + "/links.html",
              QStringLiteral("<html><body><a id=web href='http://example.com/a'>a</a>"
                             " <a id=tab target=_blank href='https://example.org/b'>b</a>"
                             " <a id=file href='file://%1/secret.txt'>c</a>"
                             " <a id=mail href='mailto:x@example.com'>d</a>"
                             " <a id=moved href='http://example.com/shown'>e</a>"
                             " <button id=go>f</button>"
                             "<form id=send action='http://example.com/form'><input name=q value=1></form><script>"
                             "moved.onmousedown = () => { moved.href = 'http://example.com/hidden'; };"
                             "go.onclick = () => { location = 'http://example.com/script'; };"
                             "function byScript() { for (const a of document.links) a.click(); send.submit();"
                             " location = 'http://example.com/location'; }"
                             "byScript(); setTimeout(byScript, 300);</script></body></html>")
                  .arg(folder.root())
                  .toUtf8());
    test::OpenedUrls opened;
    test::DialogScope dialogs;
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    view->resize(400, 200);
    view->show();
    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    showLocalPage(*view, folder.gbSite() + "/links.html");
    ASSERT_TRUE(loaded.wait(30000));
    // The script's clicks, form and location change at load and on a timer.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !opened.urls.empty(); }, 1500));
    EXPECT_EQ(view->url(), pageAddress("links.html"));

    const struct {
        const char* id;
        std::vector<QUrl> opened;
        std::optional<DialogAnswer> asked;  // the question naming the address, and the user's answer
        const char* askedAbout;
    } cases[] = {
        {"web", {QUrl("http://example.com/a")}, std::nullopt, nullptr},
        {"tab", {QUrl("https://example.org/b")}, std::nullopt, nullptr},
        {"file", {}, std::nullopt, nullptr},
        {"mail", {}, std::nullopt, nullptr},
        {"moved", {}, DialogAnswer::No, "http://example.com/hidden"},
        {"go", {QUrl("http://example.com/script")}, DialogAnswer::Yes, "http://example.com/script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        opened.urls.clear();
        dialogs->messages.clear();
        if (c.asked) dialogs->expectMessage(*c.asked);
        test::clickOnPage(*view, c.id);
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened.urls.size() >= c.opened.size() && dialogs->allAnswered(); },
                                    10000));
        QTest::qWait(500);  // and nothing more follows
        EXPECT_EQ(opened.urls, c.opened);
        ASSERT_EQ(dialogs->messages.size(), c.asked ? 1u : 0u);
        if (c.askedAbout) {
            EXPECT_NE(dialogs->messages[0].text.find(c.askedAbout), std::string::npos);
        }
        EXPECT_EQ(view->url(), pageAddress("links.html"));
    }

    // A key on a focused link: which link the user meant cannot be told.
    opened.urls.clear();
    dialogs->messages.clear();
    dialogs->expectMessage(DialogAnswer::Yes);
    view->setFocus();
    test::pageJson(*view, "web.focus(); JSON.stringify({})");
    QTest::keyClick(view->focusProxy(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.urls.empty(); }, 10000));
    EXPECT_EQ(opened.urls, std::vector<QUrl>{QUrl("http://example.com/a")});
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].text.find("http://example.com/a"), std::string::npos);
}

}  // namespace
}  // namespace tarvel

