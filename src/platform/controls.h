// Live-control references: a ControlRef names one widget while it lives and
// reads as dead once the widget is destroyed.
#pragma once

#include "platform/control_ref.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <cstdint>

namespace tarvel {

// Registers a widget and gives it a new reference (window number 1 for the
// main window's family, the control number unique for the process).
ControlRef registerControl(QWidget* widget, int32_t window = 1);
// The widget, or nullptr when the reference is null or the widget is gone.
QWidget* controlWidget(ControlRef ref);
bool isLive(ControlRef ref);
// The reference reads as dead from now on, whether or not its widget lives.
void forgetControl(ControlRef ref);
// The reference a registered widget was given (null if none).
ControlRef controlRefOf(const QWidget* widget);

// Entries the registry holds, live or not yet swept.
size_t registeredControlCount();

// A window handle of the program's own: unique, positive, never reused.
int32_t newWindowHandle();

template <typename T>
T* control(ControlRef ref) {
    return qobject_cast<T*>(controlWidget(ref));
}

}  // namespace tarvel
