// Press, band and release on the design canvas.
#include "designer/rubber_band.h"

#include "app/main_window.h"
#include "designer/component_creation.h"
#include "designer/designer_window.h"
#include "designer/group_selection.h"
#include "designer/host_controls.h"
#include "designer/make_current.h"
#include "events/event_lists.h"
#include "livecode/code_step.h"
#include "platform/painted_window.h"
#include "properties/property_loaders.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tarvel {
namespace {

DrawingOverlay* overlay() {
    DesignerWindow* d = DesignerWindow::instance();
    return d ? qobject_cast<DrawingOverlay*>(d->画组件_画板) : nullptr;
}

QPoint canvasPoint(const QMouseEvent* e, const QWidget* fallback) {
    if (DesignerWindow* d = DesignerWindow::instance()) return d->toCanvas(e->globalPosition().toPoint());
    return fallback->mapToParent(e->position().toPoint());
}

}  // namespace

RubberBandRect normalisedBand(QPoint s, QPoint c) {
    if (c.x() == s.x() || c.y() == s.y()) return {s.x(), s.y(), c.x(), c.y()};
    return {std::min(s.x(), c.x()), std::min(s.y(), c.y()), std::max(s.x(), c.x()), std::max(s.y(), c.y())};
}

QRegion bandEdges(std::optional<RubberBandRect> band) {
    if (!band || band->right <= band->left || band->bottom <= band->top) return {};
    const QRect r(QPoint(band->left, band->top), QPoint(band->right - 1, band->bottom - 1));
    // A pixel beside each edge too, for a pen a scaled screen widens.
    QRegion edges;
    edges += QRect(r.left() - 1, r.top() - 1, r.width() + 2, 3);
    edges += QRect(r.left() - 1, r.bottom() - 1, r.width() + 2, 3);
    edges += QRect(r.left() - 1, r.top() - 1, 3, r.height() + 2);
    edges += QRect(r.right() - 1, r.top() - 1, 3, r.height() + 2);
    return edges;
}

DrawingOverlay::DrawingOverlay(QWidget* canvas) : QWidget(canvas) {
    setObjectName("画组件_画板");
    setMouseTracking(true);
    // It paints every pixel, so Qt paints nothing below it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingOverlay::cover(QWidget* canvas) {
    // The snapshot is taken while the overlay is still hidden, so it shows
    // the canvas and its components only: the pixels the window shows, or,
    // while it shows none, the canvas painted afresh.
    if (std::optional<PaintedPart> painted = paintedPart(*canvas)) {
        snapshot_ = std::move(painted->pixels);
        snapshotPlace_ = painted->place;
    } else {
        snapshot_ = canvas->grab().toImage();
        snapshotPlace_ = canvas->rect();
    }
    band_.reset();
    paintedBand_.reset();
    setGeometry(canvas->rect());
    raise();
    // What it covers shows already what it shows.
    showWithoutExposing(*this);
    grabMouse();
}

void DrawingOverlay::lift() {
    if (isHidden()) return;
    hideWithoutExposing(*this);
    // The window still shows the band where it was last painted.
    if (parentWidget()) parentWidget()->update(bandEdges(paintedBand_).translated(pos()));
    paintedBand_.reset();
}

void DrawingOverlay::uncover() {
    lift();
    if (mouseGrabber() == this) releaseMouse();
}

void DrawingOverlay::setBand(std::optional<RubberBandRect> band) {
    const QRegion changed = bandEdges(band_) + bandEdges(band);
    band_ = band;
    if (!changed.isEmpty() && isVisible()) repaint(changed);
}

void DrawingOverlay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QColor ground = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    for (const QRect& r : event->region()) {
        const QRect fromSnapshot = r & snapshotPlace_;
        if (fromSnapshot != r) p.fillRect(r, ground);
        if (fromSnapshot.isEmpty()) continue;
        const qreal ratio = snapshot_.devicePixelRatio();
        const QRectF source(QPointF(fromSnapshot.topLeft() - snapshotPlace_.topLeft()) * ratio,
                            QSizeF(fromSnapshot.size()) * ratio);
        p.drawImage(QRectF(fromSnapshot), snapshot_, source);
    }
    paintedBand_ = band_;
    if (bandEdges(band_).isEmpty()) return;
    // The focus rectangle: dotted, one pixel, inside the band's right and bottom.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(QRect(QPoint(band_->left, band_->top), QPoint(band_->right - 1, band_->bottom - 1)));
}

void DrawingOverlay::mouseMoveEvent(QMouseEvent* e) { onCanvasOverlayMouseMoved(canvasPoint(e, this)); }

void DrawingOverlay::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) onCanvasOverlayLeftReleased(canvasPoint(e, this));
}

void onCanvasLeftPressed(QPoint canvasPos) {
    Globals& g = globals();
    DesignerWindow* d = DesignerWindow::instance();
    g.componentDragging = false;
    g.rubberBandActive = true;
    g.canvasPressPending = true;
    if (d)
        for (QWidget* grip : d->画板) grip->hide();
    makePageCurrent();
    g.rubberBandStartX = canvasPos.x();
    g.rubberBandStartY = canvasPos.y();
    // A release without a move selects nothing: the last band is gone.
    g.rubberBandBounds = normalisedBand(canvasPos, canvasPos);
    loadPageProperties();
    fillPageEventList();
    // The outlines go before the snapshot, which would keep them till the release.
    clearGroupSelectionOutlines();
    if (DrawingOverlay* o = overlay()) o->cover(d->窗口画板);
    if (d) setHostPage(hostControl(d, "功能高级选择夹"), kPropertyFunctionPage);
}

void onCanvasOverlayMouseMoved(QPoint canvasPos) {
    Globals& g = globals();
    if (!g.rubberBandActive) return;
    g.rubberBandBounds = normalisedBand({g.rubberBandStartX, g.rubberBandStartY}, canvasPos);
    if (DrawingOverlay* o = overlay()) o->setBand(g.rubberBandBounds);
}

void onCanvasOverlayLeftReleased(QPoint canvasPos) {
    Globals& g = globals();
    DesignerWindow* d = DesignerWindow::instance();
    DrawingOverlay* o = overlay();
    if (o) o->lift();
    if (d && dynamicGenerationOn()) setHostPage(hostControl(d, "信息提示高级选择夹"), kPreviewInformationPage);
    g.rubberBandActive = false;
    g.componentDragging = false;
    if (!g.toolArmed) selectAllInRubberBand();
    if (g.canvasPressPending)
        if (const std::optional<ComponentKind> kind = kindToCreate())
            createComponent(*kind, {g.rubberBandStartX, g.rubberBandStartY}, canvasPos);
    if (o) o->uncover();
    g.chosenComponentKind.clear();
    g.toolArmed = false;
}

void connectRubberBand(DesignerWindow& designer) {
    QObject::connect(&designer, &DesignerWindow::canvasLeftPressed, &designer,
                     [](QPoint pos, Qt::KeyboardModifiers) { onCanvasLeftPressed(pos); });
}

}  // namespace tarvel
