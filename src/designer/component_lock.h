// A component's mouse-pointer property, which doubles as its lock marker:
// the lock command sets 7, the unlock command 0.
#pragma once

#include <string>

class QWidget;

namespace tarvel {

constexpr int kLockedMousePointer = 7;

// 0 (the default pointer) when never set.
int mousePointerOf(const QWidget* component);
void setMousePointer(QWidget* component, int pointer);
bool isLockedComponent(const QWidget* component);
// The answer a locked component gives to a delete or a group nudge (GB2312).
const std::string& lockedComponentText();

}  // namespace tarvel
