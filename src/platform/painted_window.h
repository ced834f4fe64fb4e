// What a window has painted already, read back without painting it again,
// and a child shown or hidden over it without repainting what it covers: a
// layer that shows those very pixels costs nothing where a repaint of the
// widgets below would cost one paint of each.
#pragma once

#include <QImage>
#include <QRect>

#include <optional>

class QWidget;

namespace tarvel {

struct PaintedPart {
    QImage pixels;  // at the window's device pixel ratio
    QRect place;    // in the widget's coordinates: the part of it the window shows
};

// The widget's part that its window shows, as the window's backing store
// holds it once the repaints pending now are done; none while the window is
// not on screen or keeps no image of its own.
std::optional<PaintedPart> paintedPart(QWidget& widget);

// Shows or hides a child of a shown widget without marking what it covers
// for a repaint: for a layer that shows what the window painted there, so
// the caller repaints only what it changed itself.
void showWithoutExposing(QWidget& child);
void hideWithoutExposing(QWidget& child);

}  // namespace tarvel
