// The property grid's warnings sound the system beep; tests count them.
#pragma once

namespace tarvel {

void warningBeep();
// How many beeps were given since the program started.
int beepCount();

}  // namespace tarvel
