// The edit box's character input: Enter in a single-line edit box puts its
// content back on one line and makes it single-line.
#pragma once

namespace tarvel {

// Returns whether the character was taken (Enter in a single-line box,
// which has no line to break).
bool onEditBoxComponentCharInput(int characterCode);

}  // namespace tarvel
