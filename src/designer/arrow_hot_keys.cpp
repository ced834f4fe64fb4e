// The designer's registrations with the hot-key filter.
#include "designer/arrow_hot_keys.h"

#include "designer/designer_window.h"
#include "platform/hot_keys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tarvel {

// Ties the four arrow keys to the designer and decides when it may have them. registerKeys enters
// each key with the hot-key filter, together with a callback that emits the designer's feedback
// signal and a condition, designerTakesArrows. The free functions translate between Qt keys,
// virtual keys, hot-key identifiers and one-pixel steps.
int arrowVirtualKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

int virtualKeyOfArrowHotKey(int32_t id) {
    // Relies on the identifiers following the key order: 33003 gives offset 2 and so key 39,
    // right.
    const int32_t offset = id - kFirstArrowHotKeyId;
    return offset >= 0 && offset < kArrowHotKeyCount ? 37 + offset : 0;
}

QPoint nudgeStep(int virtualKey) {
    switch (virtualKey) {
    case 37: return {-1, 0};
    case 38: return {0, -1};
    case 39: return {1, 0};
    case 40: return {0, 1};
    default: return {};
    }
}

namespace {
bool editsWithArrows(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           w->inherits("QsciScintillaBase");
}
}  // namespace

// The focus may sit on a viewport or line edit inside the editor.
bool keepsArrowKeys(const QWidget* focus) {
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (editsWithArrows(w)) return true;
    return false;
}

ArrowHotKeys::ArrowHotKeys(DesignerWindow* designer) : QObject(designer), designer_(designer) {}

// The filter's callbacks hold this object and the designer, so they must be gone before it is.
ArrowHotKeys::~ArrowHotKeys() { unregisterKeys(); }

void ArrowHotKeys::registerKeys() {
    if (registered_) return;
    // Kept so that unregisterKeys names the same window the keys were registered for.
    owner_ = designer_->handle();
    // The order matters: unregisterKeys counts the identifiers up from 33001 instead of storing
    // them.
    for (int vk = 37; vk <= 40; ++vk)
        registerHotKey(
            owner_, 0, vk, [d = designer_](int32_t id) { emit d->hotKeyFeedback(id); },
            [this] { return designerTakesArrows(); });
    registered_ = true;
}

void ArrowHotKeys::unregisterKeys() {
    if (!registered_) return;
    for (int32_t i = 0; i < kArrowHotKeyCount; ++i) unregisterHotKey(owner_, kFirstArrowHotKeyId + i);
    registered_ = false;
}

bool ArrowHotKeys::designerTakesArrows() const {
    if (!designer_->isVisible() || !designer_->window()->isActiveWindow()) return false;
    // An open menu walks its items with the arrows; the start page covers
    // whatever the arrows could move.
    if (QApplication::activePopupWidget() || designer_->新建窗口_画板->isVisible()) return false;
    const QWidget* focus = QApplication::focusWidget();
    // Tested before the editor check, so an edit field inside the designer does not keep the
    // arrows. With no focus widget at all the designer takes them too.
    if (focus && designer_->isAncestorOf(focus)) return true;  // components on the canvas
    return !keepsArrowKeys(focus);
}

void registerArrowHotKeys() {
    if (DesignerWindow* d = DesignerWindow::instance()) d->hotKeys().registerKeys();
}

}  // namespace tarvel
