// The mark layer of the group selection.
#include "designer/selection_marks.h"

#include "designer/designer_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace tarvel {
namespace {

// Past this many changed marks each member's are repainted as one rectangle
// round its old and new marks (the member's own move repaints what lies
// between them), and past as many members one rectangle round them all: Qt
// clips every widget below against the region, rectangle by rectangle.
constexpr size_t kPreciseRepaintLimit = 256;
constexpr size_t kMemberRepaintLimit = 2048;
// Room the layer keeps round its marks, so a group nudged a pixel at a time
// moves and resizes it (which repaints all of it) only every so often.
constexpr int kLayerSlack = 32;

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
// that moved, came or went, old and new places both, listed under the
// member (the place in the lists) they belong to.
std::vector<std::vector<QRect>> SelectionMarkLayer::takeMarks() {
    std::vector<std::vector<QRect>> changed;
    const auto mark = [&](size_t member, QRect r) {
        if (changed.size() <= member) changed.resize(member + 1);
        changed[member].push_back(r);
    };
    const std::array<std::vector<OutlineMark>, 8>& wanted = globals().selectionOutlines;
    for (int n = 0; n < 8; ++n) {
        std::vector<QPoint>& painted = marks_[n];
        const size_t common = std::min(painted.size(), wanted[n].size());
        for (size_t i = 0; i < common; ++i) {
            const QPoint place = markPoint(wanted[n][i]);
            if (place == painted[i]) continue;
            mark(i, markRect(n, painted[i]));
            mark(i, markRect(n, place));
            painted[i] = place;
        }
        for (size_t i = common; i < painted.size(); ++i) mark(i, markRect(n, painted[i]));
        painted.resize(common);
        for (size_t i = common; i < wanted[n].size(); ++i) {
            painted.push_back(markPoint(wanted[n][i]));
            mark(i, markRect(n, painted.back()));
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
    const std::vector<std::vector<QRect>> changed = takeMarks();
    if (changed.empty()) return;
    const QRect bounds = boundsOfMarks();
    if (bounds.isEmpty()) {
        hide();
        return;
    }
    const QRect room = bounds.adjusted(-kLayerSlack, -kLayerSlack, kLayerSlack, kLayerSlack);
    if (isHidden()) {
        // A new group: its look is the templates' now; on top of every
        // component, raised while hidden so only its own box repaints.
        takeLook();
        setGeometry(room);
        if (parentWidget() && parentWidget()->children().constLast() != this) raise();
        show();
        return;
    }
    if (!geometry().contains(bounds)) {
        setGeometry(room);  // repaints all of it
        return;
    }
    repaintOnCanvas(changed);
}

void SelectionMarkLayer::repaintOnCanvas(const std::vector<std::vector<QRect>>& changedByMember) {
    std::vector<QRect> rects;
    for (const std::vector<QRect>& member : changedByMember) rects.insert(rects.end(), member.begin(), member.end());
    if (rects.size() > kPreciseRepaintLimit) {
        rects.clear();
        for (const std::vector<QRect>& member : changedByMember)
            if (!member.empty()) rects.push_back(boundsOf(member));
    }
    const QPoint origin = pos();
    if (rects.size() > kMemberRepaintLimit) {
        update(boundsOf(rects).translated(-origin));
        return;
    }
    QRegion region;
    for (const QRect& r : rects) region += r.translated(-origin);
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
