// Splitter bar dragging.
#include "app/splitter_bar.h"

#include <QMouseEvent>

namespace tarvel {

SplitterBar::SplitterBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setCursor(Qt::SplitVCursor);
    setAutoFillBackground(true);
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    grabOffset_ = event->position().toPoint().y();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // The bar follows the mouse; the layout runs once, on release.
    const int y = mapToParent(event->position().toPoint()).y() - grabOffset_;
    move(x(), y);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    emit dragged(y());
}

}  // namespace tarvel
