// Local pages in the embedded browsers, served by a scheme of our own from
// the shown page's folder only; every other request is refused.
#include "platform/web_view.h"

#include "platform/files.h"
#include "platform/shell.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

#include <unistd.h>

#include <array>
#include <utility>

// QtGui's setter of the context later GL contexts share with; exported, but
// declared only in its private headers.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace tarvel {
namespace {

const QByteArray kScheme = QByteArrayLiteral("tarvel-page");
const QString kHost = QStringLiteral("page");

// Schemes must be known before the browser engine starts; the engine
// starts with the first browser, long after the application object.
void registerPageScheme() {
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // Not local and without CORS: scripts of the page cannot read its files,
    // elements can still show them.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    letBrowsersRunFor(::geteuid() == 0);
}
Q_COREAPP_STARTUP_FUNCTION(registerPageScheme)

bool isPageAddress(const QUrl& url) { return url.scheme().toLatin1() == kScheme && url.host() == kHost; }

// Schemes that stay inside the page itself.
bool isInPageScheme(const QString& scheme) {
    return scheme == QLatin1String("data") || scheme == QLatin1String("blob") || scheme == QLatin1String("about");
}

QByteArray mimeTypeOf(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // The program's pages are GB2312 and often say nothing of it.
    if (type.inherits(QStringLiteral("text/html"))) return QByteArrayLiteral("text/html;charset=GBK");
    return type.name().toLatin1();
}

class FolderHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void setFolder(std::string gbFolder, std::vector<std::string> namedFiles) {
        folder_ = std::move(gbFolder);
        namedFiles_ = std::move(namedFiles);
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const std::optional<std::string> path = servedFile(folder_, job->requestUrl(), namedFiles_);
        if (!path) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* file = new QFile(fromGb(*path), job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        job->reply(mimeTypeOf(file->fileName()), file);
    }

private:
    std::string folder_;
    std::vector<std::string> namedFiles_;
};

// Anything but the page's own scheme would reach files or the network.
class OutsideRequestBlocker : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        info.block(!isPageAddress(url) && !isInPageScheme(url.scheme()));
    }
};

bool isWebAddress(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// A link the user follows to the web opens in the desktop's browser.
bool openedOutside(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
    if (!isWebAddress(url) || !isMainFrame || type != QWebEnginePage::NavigationTypeLinkClicked) return false;
    openUrl(toGb(url.toString(QUrl::FullyEncoded)));
    return true;
}

// Catches the address of a link that asks for a new window.
class NewWindowCatcher : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        openedOutside(url, type, isMainFrame);
        deleteLater();
        return false;
    }
};

class PageBrowserPage : public QWebEnginePage {
public:
    PageBrowserPage(QWebEngineProfile* profile, FolderHandler* handler, QObject* parent)
        : QWebEnginePage(profile, parent), handler_(handler) {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    }
    void setFolder(const std::string& gbFolder, const std::vector<std::string>& namedFiles) {
        handler_->setFolder(gbFolder, namedFiles);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isPageAddress(url)) return true;
        if (!isMainFrame && isInPageScheme(url.scheme())) return true;
        openedOutside(url, type, isMainFrame);
        return false;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return new NewWindowCatcher(profile(), this); }

private:
    FolderHandler* handler_;
};

using Attribute = std::pair<QWebEngineSettings::WebAttribute, bool>;
const std::array<Attribute, 15> kPageAttributes{{
    {QWebEngineSettings::JavascriptEnabled, true},
    {QWebEngineSettings::LocalContentCanAccessFileUrls, false},
    {QWebEngineSettings::LocalContentCanAccessRemoteUrls, false},
    {QWebEngineSettings::PluginsEnabled, false},
    {QWebEngineSettings::PdfViewerEnabled, false},
    {QWebEngineSettings::JavascriptCanOpenWindows, false},
    {QWebEngineSettings::JavascriptCanAccessClipboard, false},
    {QWebEngineSettings::JavascriptCanPaste, false},
    {QWebEngineSettings::AllowRunningInsecureContent, false},
    {QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false},
    {QWebEngineSettings::AllowWindowActivationFromJavaScript, false},
    {QWebEngineSettings::ScreenCaptureEnabled, false},
    {QWebEngineSettings::WebRTCPublicInterfacesOnly, true},
    {QWebEngineSettings::NavigateOnDropEnabled, false},
    {QWebEngineSettings::HyperlinkAuditingEnabled, false},
}};

// Each view has a profile of its own, kept in memory, so its folder is its own.
PageBrowserPage* makePage(QWebEngineView& view) {
    auto* profile = new QWebEngineProfile();
    auto* handler = new FolderHandler(profile);
    profile->installUrlSchemeHandler(kScheme, handler);
    profile->setUrlRequestInterceptor(new OutsideRequestBlocker(profile));
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    auto* page = new PageBrowserPage(profile, handler, &view);
    // The page goes first, then its profile: a profile must outlive its pages.
    profile->setParent(page);
    QWebEngineSettings* settings = page->settings();
    for (const auto& [attribute, on] : kPageAttributes) settings->setAttribute(attribute, on);
    settings->setDefaultTextEncoding(QStringLiteral("GBK"));
    view.setPage(page);
    return page;
}

PageBrowserPage* pageOf(QWebEngineView& view) {
    auto* page = dynamic_cast<PageBrowserPage*>(view.page());
    return page ? page : makePage(view);
}

}  // namespace

void letBrowsersRunFor(bool root) {
    static const char* const kNoSandbox = "QTWEBENGINE_DISABLE_SANDBOX";
    if (!root || qEnvironmentVariableIsSet(kNoSandbox)) return;
    qputenv(kNoSandbox, "1");
    qWarning("tarvel: run as root, the embedded browsers go without Chromium's sandbox");
}

namespace {

// Set as the shared context before the application exists, so the engine
// finds one and makes none; made for real with the first browser.
QOpenGLContext* deferredGlContext = nullptr;

void makeBrowserGlContext() {
    // Once: where GL cannot be had, the browsers draw without it, as they
    // would have had the engine tried at start.
    static bool tried = false;
    if (!deferredGlContext || std::exchange(tried, true)) return;
    deferredGlContext->setScreen(QGuiApplication::primaryScreen());
    deferredGlContext->setFormat(QSurfaceFormat::defaultFormat());
    deferredGlContext->create();
    // Widgets that render with GL share the context only with this set.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace

void deferBrowserGlContext() {
    if (deferredGlContext) return;
    deferredGlContext = new QOpenGLContext;
    qt_gl_set_global_share_context(deferredGlContext);
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        delete std::exchange(deferredGlContext, nullptr);
    });
}

QWebEngineView* makePageBrowser(QWidget* parent) {
    makeBrowserGlContext();
    auto* view = new QWebEngineView(parent);
    makePage(*view);
    return view;
}

std::optional<std::string> servedFile(const std::string& gbFolder, const QUrl& url,
                                      const std::vector<std::string>& namedFiles) {
    if (!isPageAddress(url)) return std::nullopt;
    const QString root = QFileInfo(fromGb(gbFolder)).canonicalFilePath();
    if (root.isEmpty()) return std::nullopt;
    const QString asked = QDir::cleanPath(QLatin1Char('/') + url.path(QUrl::FullyDecoded));
    const QString real = QFileInfo(root + asked).canonicalFilePath();
    if (real.startsWith(root + QLatin1Char('/')) && isRegularFile(toGb(real))) return toGb(real);
    // A file the design names by its full path, wherever it is.
    const QString named = QFileInfo(asked).canonicalFilePath();
    if (named.isEmpty() || !isRegularFile(toGb(named))) return std::nullopt;
    for (const std::string& file : namedFiles)
        if (QFileInfo(fromGb(file)).canonicalFilePath() == named) return toGb(named);
    return std::nullopt;
}

QUrl pageAddress(const std::string& gbRelativePath) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(kHost);
    url.setPath(QLatin1Char('/') + fromGb(gbRelativePath));
    return url;
}

void showLocalPage(QWebEngineView& view, const std::string& gbPath, const std::vector<std::string>& namedFiles) {
    pageOf(view)->setFolder(folderOf(gbPath), namedFiles);
    // Loading the address again reads the file anew.
    view.load(pageAddress(fileNameOf(gbPath)));
}

void showEmptyPage(QWebEngineView& view) {
    pageOf(view)->setFolder({}, {});
    view.load(QUrl(QStringLiteral("about:blank")));
}

}  // namespace tarvel
