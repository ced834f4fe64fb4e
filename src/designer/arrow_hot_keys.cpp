// Application-level arrow-key filter standing in for system hot keys.
#include "designer/arrow_hot_keys.h"

#include "designer/designer_window.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tarvel {

int arrowVirtualKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

namespace {
bool editsWithArrows(const QWidget* w) {
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || w->inherits("QsciScintillaBase");
}
}  // namespace

// The focus may sit on a viewport or line edit inside the editor.
bool keepsArrowKeys(const QWidget* focus) {
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (editsWithArrows(w)) return true;
    return false;
}

ArrowHotKeys::ArrowHotKeys(DesignerWindow* designer) : QObject(designer), designer_(designer) {}

void ArrowHotKeys::registerKeys() {
    if (registered_) return;
    qApp->installEventFilter(this);
    registered_ = true;
}

void ArrowHotKeys::unregisterKeys() {
    if (!registered_) return;
    qApp->removeEventFilter(this);
    registered_ = false;
}

bool ArrowHotKeys::designerTakesArrows() const {
    if (!designer_->isVisible() || !designer_->window()->isActiveWindow()) return false;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && designer_->isAncestorOf(focus)) return true;  // components on the canvas
    return !keepsArrowKeys(focus);
}

bool ArrowHotKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int vk = arrowVirtualKey(key->key());
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (vk == 0 || mods != Qt::NoModifier || !designerTakesArrows()) return false;
    emit designer_->hotKeyPressed(vk);
    return true;
}

void registerArrowHotKeys() {
    if (DesignerWindow* d = DesignerWindow::instance()) d->hotKeys().registerKeys();
}

}  // namespace tarvel
