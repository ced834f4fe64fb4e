// The short system beep of the property grid's warnings; tests count it.
#pragma once

namespace tarvel {

void warningBeep();
// How many beeps were given since the program started.
int beepCount();

}  // namespace tarvel
