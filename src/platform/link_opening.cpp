// Telling the user's own clicks on a shown page from its scripts' doings.
#include "platform/link_opening.h"

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/text.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWebEnginePage>
#include <QWidget>

#include <utility>

namespace tarvel {
namespace {

// A page may carry a file in its address: the question shows its start.
constexpr qsizetype kShownAddressLength = 300;

QString addressOf(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

bool activatesLink(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

}  // namespace

LinkVerdict linkVerdict(const UserClick& click, const QUrl& url, qint64 nowMs) {
    if (click.releasedAtMs < 0 || nowMs - click.releasedAtMs > kUserClickMs) return LinkVerdict::Refuse;
    if (!click.opened && !click.link.isEmpty() && addressOf(click.link) == addressOf(url)) return LinkVerdict::Open;
    return click.asked ? LinkVerdict::Refuse : LinkVerdict::Ask;
}

std::string linkQuestion(const QUrl& url) {
    QString address = addressOf(url);
    if (address.size() > kShownAddressLength)
        address = address.left(kShownAddressLength) + QString::fromUtf8("……（共 %1 个字符）").arg(address.size());
    return gb("网页要在浏览器中打开这个地址：\r\n") + toGb(address) + gb("\r\n要打开吗？");
}

LinkOpener::LinkOpener(QWebEnginePage& page, QWidget& view) : QObject(&page) {
    clock_.start();
    connect(&page, &QWebEnginePage::linkHovered, this, [this](const QString& url) { hovered_ = QUrl(url); });
    // The view's focus proxy takes the input; the engine makes it anew at times.
    view.installEventFilter(this);
    for (QObject* child : view.children()) watch(child);
}

void LinkOpener::watch(QObject* child) {
    if (child->isWidgetType()) child->installEventFilter(this);
}

void LinkOpener::clicked(const QUrl& link) { click_ = UserClick{clock_.elapsed(), link}; }

bool LinkOpener::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded: watch(static_cast<QChildEvent*>(event)->child()); break;
    case QEvent::MouseButtonPress: pressed_ = true; break;
    case QEvent::MouseButtonRelease:
        if (std::exchange(pressed_, false)) clicked(hovered_);
        break;
    // The engine follows a focused link at the key's press.
    case QEvent::KeyPress:
        if (auto* key = static_cast<QKeyEvent*>(event); activatesLink(key->key()) && !key->isAutoRepeat()) clicked({});
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void LinkOpener::followed(const QUrl& url) {
    switch (linkVerdict(click_, url, clock_.elapsed())) {
    case LinkVerdict::Open:
        click_.opened = true;
        openUrl(toGb(addressOf(url)));
        break;
    case LinkVerdict::Ask:
        click_.asked = true;
        // Asked after the engine's call returns: no dialog's loop runs inside it.
        QMetaObject::invokeMethod(this, [url] {
            if (showMessage(linkQuestion(url), gb("打开网页"), MessageButtons::YesNoDefaultNo, MessageIcon::Question) ==
                DialogAnswer::Yes)
                openUrl(toGb(addressOf(url)));
        }, Qt::QueuedConnection);
        break;
    case LinkVerdict::Refuse: break;
    }
}

}  // namespace tarvel
