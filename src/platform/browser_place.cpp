// The browser's window is made once the browser's drawing surface is in its
// tree, so it is made for GL at once and never again.
#include "platform/browser_place.h"

#include "platform/web_view.h"

#include <QChildEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QWebEngineView>
#include <QWindow>

namespace tarvel {
namespace {

// These put no window inside another; with no screen they blank nothing either.
bool embedsWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

BrowserPlace::BrowserPlace(QWidget* parent) : QWidget(parent) {
    if (!embedsWindows()) {
        view_ = makePageBrowser(this);
        return;
    }
    host_ = std::make_unique<QWidget>();
    view_ = makePageBrowser(host_.get());
    // The browser adds its drawing surface when it first has a page, shown or not.
    view_->installEventFilter(this);
}

// The host first: it owns its window, which the container would delete too.
BrowserPlace::~BrowserPlace() { host_.reset(); }

QWindow* BrowserPlace::browserWindow() const { return container_ ? host_->windowHandle() : nullptr; }

void BrowserPlace::setPlace(const QRect& geometry) {
    setGeometry(geometry);
    fitBrowser();
}

void BrowserPlace::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBrowser();
}

void BrowserPlace::fitBrowser() {
    if (host_) host_->resize(size());
    view_->resize(size());
    if (container_) container_->resize(size());
}

bool BrowserPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::ChildAdded && !container_ &&
        static_cast<QChildEvent*>(event)->child()->isWidgetType())
        // Once the surface's own construction is over.
        QMetaObject::invokeMethod(this, &BrowserPlace::showBrowserWindow, Qt::QueuedConnection);
    return false;
}

void BrowserPlace::showBrowserWindow() {
    if (container_) return;
    host_->winId();  // made now, for the surface in its tree
    container_ = QWidget::createWindowContainer(host_->windowHandle(), this);
    container_->setGeometry(rect());
    container_->show();
    host_->show();
}

}  // namespace tarvel
