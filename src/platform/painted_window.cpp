// Reading a window's backing store, and quiet showing and hiding.
#include "platform/painted_window.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tarvel {
namespace {

// The widget's rectangle cut by every ancestor's up to its window.
QRect shownRect(const QWidget& widget) {
    QRect shown = widget.rect();
    for (const QWidget* a = &widget; a && !a->isWindow();) {
        a = a->parentWidget();
        if (a) shown &= QRect(widget.mapFrom(a, QPoint(0, 0)), a->size());
    }
    return shown;
}

void setVisibleWithoutExposing(QWidget& child, bool visible) {
    // Qt marks the covered area only while the child takes repaints; a hold
    // the caller put on it stays.
    const bool held = child.testAttribute(Qt::WA_ForceUpdatesDisabled);
    child.setUpdatesEnabled(false);
    child.setVisible(visible);
    if (!held) child.setUpdatesEnabled(true);
}

}  // namespace

std::optional<PaintedPart> paintedPart(QWidget& widget) {
    QWidget* top = widget.window();
    if (!top->isVisible() || !top->testAttribute(Qt::WA_Mapped)) return std::nullopt;
    // The window's update request paints what is pending into the store.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(top, &request);
    QBackingStore* store = top->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || store->size() != top->size()) return std::nullopt;
    const QImage& image = *static_cast<const QImage*>(device);
    const QRect place = shownRect(widget);
    if (place.isEmpty()) return std::nullopt;
    const qreal ratio = image.devicePixelRatio();
    const QRect inTop(widget.mapTo(top, place.topLeft()), place.size());
    const QRect source(inTop.topLeft() * ratio, inTop.size() * ratio);
    if (!image.rect().contains(source)) return std::nullopt;
    PaintedPart part{image.copy(source), place};
    part.pixels.setDevicePixelRatio(ratio);
    return part;
}

void showWithoutExposing(QWidget& child) { setVisibleWithoutExposing(child, true); }
void hideWithoutExposing(QWidget& child) { setVisibleWithoutExposing(child, false); }

}  // namespace tarvel
