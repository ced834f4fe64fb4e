// The mouse-pointer property of components.
#include "designer/component_lock.h"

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

}  // namespace tarvel
