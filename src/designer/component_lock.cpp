// The mouse-pointer property of components.
#include "designer/component_lock.h"

#include "platform/text.h"

#include <QVariant>
#include <QWidget>

namespace tarvel {
namespace {
constexpr const char* kProperty = "mousePointer";
}

int mousePointerOf(const QWidget* component) {
    return component ? component->property(kProperty).toInt() : 0;
}

void setMousePointer(QWidget* component, int pointer) {
    if (component) component->setProperty(kProperty, pointer);
}

bool isLockedComponent(const QWidget* component) { return mousePointerOf(component) == kLockedMousePointer; }

const std::string& lockedComponentText() {
    static const std::string text = gb("本组件已锁定！\r\n请解锁后在进行删除。");
    return text;
}

}  // namespace tarvel
