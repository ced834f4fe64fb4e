// A component's mouse-pointer property, which doubles as its lock marker:
// the lock command sets 7, the unlock command 0.
#pragma once

class QWidget;

namespace tarvel {

constexpr int kLockedMousePointer = 7;

// 0 (the default pointer) when never set.
int mousePointerOf(const QWidget* component);
void setMousePointer(QWidget* component, int pointer);
bool isLockedComponent(const QWidget* component);

}  // namespace tarvel
