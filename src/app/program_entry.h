// Process entry: global state, start routine, main window and message loop.
#pragma once

namespace tarvel {

int programEntry(int argc, char** argv);
int runStartRoutine();

}  // namespace tarvel
