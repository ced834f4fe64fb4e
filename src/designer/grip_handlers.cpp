// Press, drag and release of the resize grips.
#include "designer/grip_handlers.h"

#include "app/main_window.h"
#include "codegen/geometry_rewriter.h"
#include "core/component_kind.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/make_current.h"
#include "designer/move_commit.h"
#include "livecode/code_step.h"
#include "livecode/geometry_rewriters.h"
#include "livecode/live_page.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <array>
#include <optional>

namespace tarvel {
namespace {

QWidget* gripWidget(const Grip& grip) {
    DesignerWindow* designer = DesignerWindow::instance();
    return designer ? designer->画板[grip.number - 1] : nullptr;
}

// The current component of the kind the current name begins with.
std::optional<std::pair<ComponentKind, QWidget*>> currentComponent() {
    const std::optional<ComponentKind> kind = currentComponentKind();
    QWidget* w = currentComponentWidget();
    if (!kind || !w) return std::nullopt;
    return std::make_pair(*kind, w);
}

void writeGridRows(const Grip& grip, const QRect& r) {
    QTableWidget* grid = propertyWidgets().grid;
    if (!grid) return;
    auto put = [grid](int row, int value) { setCellText(*grid, row, 1, std::to_string(value)); };
    if (grip.x < 0) put(2, r.x());
    if (grip.y < 0) put(3, r.y());
    if (grip.x != 0) put(4, r.width());
    if (grip.y != 0) put(5, r.height());
}

class GripFilter : public QObject {
public:
    // The grips are kept here: while the designer is being destroyed its
    // grips still send events, and its own members are gone by then.
    explicit GripFilter(DesignerWindow* designer) : QObject(designer), designer_(designer) {
        for (size_t i = 0; i < grips_.size(); ++i) grips_[i] = designer->画板[i];
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const Grip* grip = rowOf(watched);
        if (!grip) return false;
        // Grips see every event (polish, paint, enter ...); only mouse events are cast.
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            // Other buttons do nothing here, nor on the canvas below.
            if (mouse->button() == Qt::LeftButton) onGripLeftPressed(*grip, mouse->position().toPoint());
            return true;
        case QEvent::MouseMove:
            onGripMouseMoved(*grip, designer_->toCanvas(mouse->globalPosition().toPoint()));
            return true;
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton) onGripLeftReleased(*grip);
            return true;
        default: return false;
        }
    }

private:
    const Grip* rowOf(QObject* watched) const {
        for (size_t i = 0; i < gripTable().size(); ++i)
            if (grips_[i] == watched) return &gripTable()[i];
        return nullptr;
    }

    DesignerWindow* designer_;
    std::array<const QObject*, 8> grips_{};
};

}  // namespace

void installResizeGrips(DesignerWindow& designer) {
    auto* filter = new GripFilter(&designer);
    for (size_t i = 0; i < gripTable().size(); ++i) {
        QWidget* w = designer.画板[i];
        if (!w) continue;
        w->setAttribute(Qt::WA_StyledBackground);
        w->setCursor(gripTable()[i].cursor);
        w->setMouseTracking(true);  // the resize arrow comes back on the first move over it
        setGripHeld(w, gripTable()[i], false);
        w->installEventFilter(filter);
    }
}

void onGripLeftPressed(const Grip& grip, QPoint pressInGrip) {
    Globals& g = globals();
    g.gripDragging = true;
    g.gripPressX = pressInGrip.x();
    g.gripPressY = pressInGrip.y();
    if (recordsAnchors(grip)) {
        if (const auto c = currentComponent()) {
            const QRect r = c->second->geometry();
            g.resizeAnchorRight = r.x() + r.width();
            g.resizeAnchorBottom = r.y() + r.height();
        }
    }
    if (QWidget* w = gripWidget(grip)) setGripHeld(w, grip, true);
}

void onGripMouseMoved(const Grip& grip, QPoint canvasMouse) {
    Globals& g = globals();
    QWidget* w = gripWidget(grip);
    if (w && w->cursor().shape() != grip.cursor) w->setCursor(grip.cursor);
    if (!g.gripDragging) return;
    const auto c = currentComponent();
    if (!c || !w) return;
    // The grip follows the mouse on the axes whose edge it moves.
    const QPoint follow = canvasMouse - QPoint(g.gripPressX, g.gripPressY);
    const QPoint place(grip.x != 0 ? follow.x() : w->x(), grip.y != 0 ? follow.y() : w->y());
    w->move(place);
    const QRect r = resizedByGrip(c->second->geometry(), grip, place, {g.resizeAnchorRight, g.resizeAnchorBottom});
    c->second->setGeometry(r);
    writeGridRows(grip, c->second->geometry());
    placeGripsAround(controlRefOf(c->second));
}

void onGripLeftReleased(const Grip& grip) {
    Globals& g = globals();
    g.gripDragging = false;
    g.gripPressY = 0;
    g.gripPressX = 0;
    if (QWidget* w = gripWidget(grip)) {
        setGripHeld(w, grip, false);
        w->setCursor(Qt::ArrowCursor);
    }
    if (QTabWidget* tabs = livePreviewControls().informationTabs) tabs->setCurrentIndex(kPreviewInformationPage);
    commitGripResize();
}

void commitGripResize() {
    const std::optional<ComponentKind> kind = currentComponentKind();
    const QWidget* component = currentComponentWidget();
    if (!kind || !component) return;
    // The component's own geometry: the grid rows may show a group member's.
    runCodeStep({.rewrite = [k = *kind, v = geometryValuesOf(component)](CodeMode mode) { rewriteGeometry(k, mode, v); }});
}

}  // namespace tarvel
