// The mouse-pointer property of components.
#include "designer/component_lock.h"

#include "platform/text.h"

#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QVariant>
#include <QWidget>

namespace tarvel {
namespace {
constexpr const char* kProperty = "mousePointer";
}

int mousePointerOf(const QWidget* component) {
    return component ? component->property(kProperty).toInt() : 0;
}

namespace {

// The shape a pointer value shows: 7 is the forbidden sign, so a locked
// component shows it; every other value the default pointer.
void showPointer(QWidget* w, int pointer) {
    if (pointer == kLockedMousePointer) w->setCursor(Qt::ForbiddenCursor);
    else w->unsetCursor();
}

}  // namespace

void setMousePointer(QWidget* component, int pointer) {
    if (!component) return;
    component->setProperty(kProperty, pointer);
    showPointer(component, pointer);
    // An editor or table shows the pointer of its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(component);
    if (!area) return;
    if (pointer == kLockedMousePointer) area->viewport()->setCursor(Qt::ForbiddenCursor);
    else if (qobject_cast<QPlainTextEdit*>(area)) area->viewport()->setCursor(Qt::IBeamCursor);
    else area->viewport()->unsetCursor();
}

bool isLockedComponent(const QWidget* component) { return mousePointerOf(component) == kLockedMousePointer; }

const std::string& lockedComponentText() {
    static const std::string text = gb("本组件已锁定！\r\n请解锁后在进行删除。");
    return text;
}

}  // namespace tarvel
