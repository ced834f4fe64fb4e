// The screen under the mouse: the pointer's position and the colour of a pixel.
#pragma once

#include <QPoint>

namespace tarvel {

struct ScreenColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

QPoint mouseScreenPosition();
// The colour shown at a global position; black where no screen can be read.
ScreenColour screenPixelColour(QPoint globalPos);
// Whether the platform lets the program read the screen's pixels (not on
// Wayland nor without a display).
bool screenGrabAvailable();

}  // namespace tarvel
