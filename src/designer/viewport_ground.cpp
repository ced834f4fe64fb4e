// A viewport's ground painted by a shared event filter.
#include "designer/viewport_ground.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QPainter>

namespace tarvel {
namespace {

// Runs before the viewport's own paint handlers, as the autofill did.
class GroundPainter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* viewport = static_cast<QWidget*>(watched);
        QPainter p(viewport);
        const QBrush ground = viewport->palette().brush(viewport->backgroundRole());
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) p.fillRect(r, ground);
        return false;
    }
};

GroundPainter& groundPainter() {
    static GroundPainter painter;
    return painter;
}

}  // namespace

void paintGroundInViewport(QWidget* component) {
    auto* area = qobject_cast<QAbstractScrollArea*>(component);
    if (!area || !area->viewport() || !area->viewport()->autoFillBackground()) return;
    area->viewport()->setAutoFillBackground(false);
    area->viewport()->installEventFilter(&groundPainter());
}

}  // namespace tarvel
