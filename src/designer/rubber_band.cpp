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
#include "properties/property_loaders.h"

#include <QAbstractButton>
#include <QMouseEvent>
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

DrawingOverlay::DrawingOverlay(QWidget* canvas) : QWidget(canvas) {
    setObjectName("画组件_画板");
    setMouseTracking(true);
}

void DrawingOverlay::cover(QWidget* canvas) {
    // The snapshot is taken while the overlay is still hidden, so it shows
    // the canvas and its components only.
    snapshot_ = canvas->grab();
    band_.reset();
    setGeometry(canvas->rect());
    show();
    raise();
    grabMouse();
}

void DrawingOverlay::uncover() {
    hide();
    if (mouseGrabber() == this) releaseMouse();
}

void DrawingOverlay::setBand(std::optional<RubberBandRect> band) { band_ = band; }

void DrawingOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, snapshot_);
    if (!band_ || band_->right <= band_->left || band_->bottom <= band_->top) return;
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
    if (DrawingOverlay* o = overlay()) o->cover(d->窗口画板);
    clearGroupSelectionOutlines();
    if (d) setHostPage(hostControl(d, "功能高级选择夹"), kPropertyFunctionPage);
}

void onCanvasOverlayMouseMoved(QPoint canvasPos) {
    Globals& g = globals();
    if (!g.rubberBandActive) return;
    g.rubberBandBounds = normalisedBand({g.rubberBandStartX, g.rubberBandStartY}, canvasPos);
    if (DrawingOverlay* o = overlay()) {
        o->setBand(g.rubberBandBounds);
        o->repaint();
    }
}

void onCanvasOverlayLeftReleased(QPoint canvasPos) {
    Globals& g = globals();
    DesignerWindow* d = DesignerWindow::instance();
    DrawingOverlay* o = overlay();
    if (o) o->hide();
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
