// Chinese or English code: the state of the mode switch 中文模式_选择框,
// read anew at every use.
#pragma once

class QAbstractButton;

namespace tarvel {

enum class CodeMode { Chinese, English };

// The switch as it stands now; Chinese while no switch exists (start-up, tests).
CodeMode currentCodeMode();
// The main window hands its check box over; tests may pass their own or nullptr.
void setChineseModeSwitch(QAbstractButton* box);

}  // namespace tarvel
