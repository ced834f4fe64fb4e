// Hot keys: a key with fixed modifiers reported to a handler wherever the
// focus is inside the program, under the identifiers the program expects.
#pragma once

#include <cstdint>
#include <functional>

namespace tarvel {

// Windows modifier bits, as registrations name them.
enum HotKeyModifier : int { HotKeyAlt = 1, HotKeyControl = 2, HotKeyShift = 4, HotKeyWin = 8 };

using HotKeyHandler = std::function<void(int32_t id)>;
// Asked at every press of the key: false leaves the key to the focused
// widget, unreported; true reports it and takes it from every widget.
using HotKeyGate = std::function<bool()>;

// Registers a Windows virtual-key code (37..40 are the arrows) with exactly
// the given modifiers for an owner window. An owner's registrations are
// numbered 33001, 33002, ... in the order they are made; 0 when the key is
// unknown or already registered with those modifiers.
int32_t registerHotKey(int32_t ownerWindow, int modifiers, int virtualKey, HotKeyHandler handler,
                       HotKeyGate gate = {});
// Stops an identifier's reports; false when it was not registered.
bool unregisterHotKey(int32_t ownerWindow, int32_t id);

// The Qt key of a virtual-key code (0 when there is none).
int qtKeyOfVirtualKey(int virtualKey);

}  // namespace tarvel
