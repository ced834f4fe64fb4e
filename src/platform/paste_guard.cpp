// One application-wide filter in front of every text box's paste.
#include "platform/paste_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tarvel {
namespace {

bool isTextBox(const QObject* o) { return qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o); }

bool isTextBoxViewport(const QObject* o) {
    const auto* w = qobject_cast<const QWidget*>(o);
    const auto* box = w ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return box && isTextBox(box) && box->viewport() == w;
}

bool clipboardHoldsText(QClipboard::Mode mode) {
    return holdsPastableText(QGuiApplication::clipboard()->mimeData(mode));
}

// The paste a text box would make of this event, if any.
bool pastesWithoutText(const QObject* watched, const QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return isTextBox(watched) && static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
               !clipboardHoldsText(QClipboard::Clipboard);
    if (event->type() == QEvent::MouseButtonRelease)
        return isTextBoxViewport(watched) && static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection() && !clipboardHoldsText(QClipboard::Selection);
    return false;
}

const char* const kGuardName = "tarvelPasteGuard";

class PasteGuard : public QObject {
public:
    explicit PasteGuard(QObject* parent) : QObject(parent) { setObjectName(kGuardName); }
    bool eventFilter(QObject* watched, QEvent* event) override { return pastesWithoutText(watched, event); }
};

}  // namespace

bool holdsPastableText(const QMimeData* data) { return data && data->hasText(); }

void guardTextPastes() {
    if (!qApp || qApp->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new PasteGuard(qApp));
}

}  // namespace tarvel
