// The ground of a scroll-area component (edit box, text block, table): its
// viewport paints it in its own paint event rather than by Qt's autofill.
// The pixels are the same; what changes is that Qt no longer takes the
// viewport for opaque, and so no longer unites the rectangles of every such
// component on the canvas at each repaint after one of them came, went or
// moved, a cost that grows with the square of their number.
#pragma once

class QWidget;

namespace tarvel {

// Any other widget is left alone.
void paintGroundInViewport(QWidget* component);

}  // namespace tarvel
