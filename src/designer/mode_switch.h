// The mode switch 中文模式_选择框: the one reader of the code mode.
#pragma once

#include "core/code_mode.h"

class QAbstractButton;

namespace tarvel {

// The switch as it stands now; Chinese while no switch exists (start-up, tests).
CodeMode currentCodeMode();
// The main window hands its check box over; tests may pass their own or nullptr.
void setChineseModeSwitch(QAbstractButton* box);

}  // namespace tarvel
