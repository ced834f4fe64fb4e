// Local pages in the embedded browsers, served by a scheme of our own from
// the shown page's folder only; every other request is refused.
#include "platform/web_view.h"

#include "platform/files.h"
#include "platform/link_opening.h"
#include "platform/page_files.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QOpenGLContext>
#include <QPointer>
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
#include <memory>
#include <utility>

// QtGui's setter of the context later GL contexts share with; exported, but
// declared only in its private headers.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace tarvel {
namespace {

// Schemes must be known before the browser engine starts; the engine
// starts with the first browser, long after the application object.
void registerPageScheme() {
    QWebEngineUrlScheme scheme(kPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // Not local and without CORS: scripts of other origins cannot read the
    // page's files; the page's own scripts are kept from the named files by
    // the request guard.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    letBrowsersRunFor(::geteuid() == 0);
}
Q_COREAPP_STARTUP_FUNCTION(registerPageScheme)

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

// The files of the page a view shows, shared by its profile's handler and guard.
using SharedPageFiles = std::shared_ptr<PageFiles>;

class FolderHandler : public QWebEngineUrlSchemeHandler {
public:
    FolderHandler(SharedPageFiles files, QObject* parent) : QWebEngineUrlSchemeHandler(parent), files_(std::move(files)) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const std::optional<PageFile> served = files_->fileFor(job->requestUrl());
        if (!served) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* file = new QFile(served->path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        job->reply(mimeTypeOf(file->fileName()), file);
    }

private:
    SharedPageFiles files_;
};

// Anything but the page's own scheme would reach files or the network; a
// named file outside the page's folder goes only to a load that shows it.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    RequestGuard(SharedPageFiles files, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), files_(std::move(files)) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        if (!isPageAddress(url)) {
            info.block(!isInPageScheme(url.scheme()));
            return;
        }
        const std::optional<PageFile> served = files_->fileFor(url);
        info.block(served && served->named && !showsNamedFile(info.resourceType(), *served));
    }

private:
    SharedPageFiles files_;
};

bool isWebAddress(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// A link followed to the web goes to the opener, which knows the user's clicks.
void followed(LinkOpener* links, const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
    if (links && isWebAddress(url) && isMainFrame && type == QWebEnginePage::NavigationTypeLinkClicked)
        links->followed(url);
}

// Catches the address of a link that asks for a new window.
class NewWindowCatcher : public QWebEnginePage {
public:
    NewWindowCatcher(QWebEngineProfile* profile, LinkOpener* links, QObject* parent)
        : QWebEnginePage(profile, parent), links_(links) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        followed(links_, url, type, isMainFrame);
        deleteLater();
        return false;
    }

private:
    QPointer<LinkOpener> links_;
};

class PageBrowserPage : public QWebEnginePage {
public:
    PageBrowserPage(QWebEngineProfile* profile, SharedPageFiles files, QWebEngineView& view)
        : QWebEnginePage(profile, &view), files_(std::move(files)), links_(new LinkOpener(*this, view)) {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    }
    // The named files are resolved here, once for the page.
    void setFolder(const std::string& gbFolder, const std::vector<std::string>& namedFiles) {
        *files_ = PageFiles(gbFolder, namedFiles);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isPageAddress(url)) return true;
        if (!isMainFrame && isInPageScheme(url.scheme())) return true;
        followed(links_, url, type, isMainFrame);
        return false;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return new NewWindowCatcher(profile(), links_, this); }

private:
    SharedPageFiles files_;
    LinkOpener* links_;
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
    auto files = std::make_shared<PageFiles>();
    profile->installUrlSchemeHandler(kPageScheme, new FolderHandler(files, profile));
    profile->setUrlRequestInterceptor(new RequestGuard(files, profile));
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    auto* page = new PageBrowserPage(profile, std::move(files), view);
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
