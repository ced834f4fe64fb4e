// Nudging by the arrow keys, one pixel a key: a focused component of the
// kinds that take the focus moves on its key release; the arrow hot keys move
// the group selection, or else the current label, picture box or rectangle bar.
#pragma once

#include "core/component_kind.h"

#include <cstdint>
#include <functional>

namespace tarvel {

class DesignerWindow;

// The key release of a component of the kind: its current component moves
// by the virtual key (37 to 40), unless it is a member of the group that the
// arrow's hot key moved already; any key re-places the grips around it.
void onComponentKeyReleased(ComponentKind kind, int virtualKey);

// The feedback event of the arrow hot keys: the group nudge while a group
// selection exists, otherwise the single nudge.
void onArrowHotKeyFeedback(int32_t id);
// The current label, picture box or rectangle bar moves one pixel.
void nudgeCurrentByHotKey(int32_t id);

// Runs a nudge now, or, when it arrives while another one is committing,
// right after it: every key moves once, and the last commit writes the
// code and the preview from the final place.
void runNudgeInTurn(std::function<void()> nudge);

void connectArrowHotKeyFeedback(DesignerWindow& designer);

}  // namespace tarvel
