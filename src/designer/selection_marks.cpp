// The mark layer of the group selection.
#include "designer/selection_marks.h"

#include "designer/designer_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace tarvel {
namespace {

// Past this many changed marks one rectangle round them is repainted: Qt
// clips every widget below against the region, rectangle by rectangle.
constexpr size_t kPreciseRepaintLimit = 256;

QRect boundsOf(const std::vector<QRect>& rects) {
    QRect out;
    for (const QRect& r : rects) out |= r;
    return out;
}

}  // namespace

QPoint markPoint(OutlineMark mark) { return {mark.left, mark.top}; }
OutlineMark outlineMarkAt(QPoint place) { return {place.x(), place.y()}; }

SelectionMarkLayer::SelectionMarkLayer(QWidget* canvas, const std::array<OutlineShape*, 8>& templates)
    : QWidget(canvas), templates_(templates) {
    setObjectName("selectionMarkLayer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QRect SelectionMarkLayer::markRect(int n, QPoint place) const {
    return {place, templates_[n] ? templates_[n]->size() : QSize(8, 8)};
}

// Brings marks_ to the globals' marks; the canvas rectangles of the marks
// that moved, came or went, old and new places both.
std::vector<QRect> SelectionMarkLayer::takeMarks() {
    std::vector<QRect> changed;
    const std::array<std::vector<OutlineMark>, 8>& wanted = globals().selectionOutlines;
    for (int n = 0; n < 8; ++n) {
        std::vector<QPoint>& painted = marks_[n];
        const size_t common = std::min(painted.size(), wanted[n].size());
        for (size_t i = 0; i < common; ++i) {
            const QPoint place = markPoint(wanted[n][i]);
            if (place == painted[i]) continue;
            changed.push_back(markRect(n, painted[i]));
            changed.push_back(markRect(n, place));
            painted[i] = place;
        }
        for (size_t i = common; i < painted.size(); ++i) changed.push_back(markRect(n, painted[i]));
        painted.resize(common);
        for (size_t i = common; i < wanted[n].size(); ++i) {
            painted.push_back(markPoint(wanted[n][i]));
            changed.push_back(markRect(n, painted.back()));
        }
    }
    return changed;
}

QRect SelectionMarkLayer::boundsOfMarks() const {
    QRect out;
    for (int n = 0; n < 8; ++n)
        for (const QPoint place : marks_[n]) out |= markRect(n, place);
    return out;
}

void SelectionMarkLayer::takeLook() {
    for (int n = 0; n < 8; ++n) {
        OutlineShape* shape = templates_[n];
        if (!shape) continue;
        const qreal ratio = devicePixelRatioF();
        QPixmap look(shape->size() * ratio);
        look.setDevicePixelRatio(ratio);
        // The frame over a transparent ground, as the template's copies showed
        // over the canvas. (QWidget::render would lay out the whole window.)
        look.fill(Qt::transparent);
        QPainter p(&look);
        shape->paintFrameOn(&p);
        looks_[n] = look;
    }
}

void SelectionMarkLayer::refresh() {
    const std::vector<QRect> changed = takeMarks();
    if (changed.empty()) return;
    const QRect bounds = boundsOfMarks();
    if (bounds.isEmpty()) {
        hide();
        return;
    }
    if (isHidden()) {
        // A new group: its look is the templates' now; on top of every
        // component, raised while hidden so only its own box repaints.
        takeLook();
        setGeometry(bounds);
        if (parentWidget() && parentWidget()->children().constLast() != this) raise();
        show();
        return;
    }
    if (geometry() != bounds) setGeometry(bounds);
    repaintOnCanvas(changed);
}

void SelectionMarkLayer::repaintOnCanvas(const std::vector<QRect>& canvasRects) {
    const QPoint origin = pos();
    if (canvasRects.size() > kPreciseRepaintLimit) {
        update(boundsOf(canvasRects).translated(-origin));
        return;
    }
    QRegion region;
    for (const QRect& r : canvasRects) region += r.translated(-origin);
    update(region);
}

void SelectionMarkLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect shown = event->rect().translated(pos());
    p.translate(-pos());
    for (int n = 0; n < 8; ++n)
        for (const QPoint place : marks_[n])
            if (markRect(n, place).intersects(shown)) p.drawPixmap(place, looks_[n]);
}

void refreshSelectionMarks() {
    if (DesignerWindow* d = DesignerWindow::instance())
        if (SelectionMarkLayer* layer = d->selectionMarks()) layer->refresh();
}

}  // namespace tarvel
