// Grip table, placement and the rectangle of a grip drag.
#include "designer/resize_grips.h"

#include "designer/designer_window.h"

#include <QWidget>

#include <algorithm>

namespace tarvel {

// Places eight grips around a component and works out the rectangle that dragging one of them
// gives. The table's x and y signs drive both: they choose where a grip sits and which edges it
// moves. Row i belongs to the designer's grip widget i, so the order of the rows has to match that
// array. placeGripsAround remembers the component it framed, and gripsFollow uses that to move the
// grips only for the same component.
const std::array<Grip, 8>& gripTable() {
    static const std::array<Grip, 8> table{{
        {1, -1, -1, Qt::SizeFDiagCursor, QColor(255, 0, 0)},
        {2, 0, -1, Qt::SizeVerCursor, QColor(0, 255, 0)},
        {3, 1, -1, Qt::SizeBDiagCursor, QColor(0, 0, 255)},
        {4, 1, 0, Qt::SizeHorCursor, QColor(255, 255, 0)},
        {5, 1, 1, Qt::SizeFDiagCursor, QColor(255, 0, 0)},
        {6, 0, 1, Qt::SizeVerCursor, QColor(0, 255, 0)},
        {7, -1, 1, Qt::SizeBDiagCursor, QColor(0, 0, 255)},
        {8, -1, 0, Qt::SizeHorCursor, QColor(255, 255, 0)},
    }};
    return table;
}

namespace {

// The component the shown grips frame.
ControlRef& framedComponent() {
    static ControlRef framed;
    return framed;
}

// One axis of a grip's place: before the edge, at its middle, or after it.
int gripCoordinate(int side, int start, int length) {
    // For start 100 and length 50 the three sides give 92, 150 and 121. A length of 51 gives 121.5
    // at the middle, cut to 121.
    if (side < 0) return start - kGripSize;
    if (side > 0) return start + length;
    return static_cast<int>(start - kGripSize / 2 + length / 2.0);
}

}  // namespace

std::array<QPoint, 8> gripPositions(const QRect& c) {
    std::array<QPoint, 8> out;
    for (size_t i = 0; i < out.size(); ++i) {
        const Grip& g = gripTable()[i];
        out[i] = {gripCoordinate(g.x, c.x(), c.width()), gripCoordinate(g.y, c.y(), c.height())};
    }
    return out;
}

// The two axes are worked out separately; a sign of 0 leaves that axis at its start values, so a
// side grip changes one dimension only.
QRect resizedByGrip(const QRect& start, const Grip& grip, QPoint gripTopLeft, QPoint anchor) {
    int left = start.x(), top = start.y(), width = start.width(), height = start.height();
    if (grip.x < 0) {
        // The anchor is the fixed right edge, start plus width. With it at 150, a grip dragged to
        // 80 gives left 88 and width 62; dragged to 200, left stops at 142 and width at 8.
        left = std::min(gripTopLeft.x() + kGripSize, anchor.x() - kMinimumComponentSize);
        width = anchor.x() - left;
    } else if (grip.x > 0) {
        // The left edge stays. With left at 100, a grip at 170 gives width 70, and one at 90 would
        // give -10, so 8 is used.
        width = std::max(gripTopLeft.x() - left, kMinimumComponentSize);
    }
    if (grip.y < 0) {
        top = std::min(gripTopLeft.y() + kGripSize, anchor.y() - kMinimumComponentSize);
        height = anchor.y() - top;
    } else if (grip.y > 0) {
        height = std::max(gripTopLeft.y() - top, kMinimumComponentSize);
    }
    return {left, top, width, height};
}

void placeGripsAround(ControlRef component) {
    DesignerWindow* designer = DesignerWindow::instance();
    QWidget* w = controlWidget(component);
    if (!designer || !w) return;
    framedComponent() = component;
    const std::array<QPoint, 8> places = gripPositions(w->geometry());
    for (size_t i = 0; i < places.size(); ++i) {
        QWidget* grip = designer->画板[i];
        if (!grip) continue;
        grip->move(places[i]);
        grip->show();
        // Raised above its siblings, so that no overlapping component covers the grip.
        grip->raise();
    }
    designer->update();
}

void gripsFollow(const QWidget* component) {
    DesignerWindow* designer = DesignerWindow::instance();
    // The first grip answers for all eight. Hidden grips have to stay hidden here, since placing
    // them would also show them.
    if (!designer || !component || designer->画板[0]->isHidden()) return;
    const ControlRef ref = controlRefOf(component);
    if (!ref.isNull() && ref == framedComponent()) placeGripsAround(ref);
}

void placeGripsAroundLabel(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundButton(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundEditBox(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundPictureBox(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundTable(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundRadioButton(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundCheckBox(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundComboBox(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundPlayer(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundTextBlock(ControlRef c) { placeGripsAround(c); }
void placeGripsAroundRectBar(ControlRef c) { placeGripsAround(c); }

// Replaces the grip's whole style sheet, so the colour is written again in both states; row has to
// be the grip's own table row.
void setGripHeld(QWidget* grip, const Grip& row, bool held) {
    const QString border = held ? QStringLiteral("none") : QStringLiteral("1px inset #808080");
    grip->setStyleSheet(QStringLiteral("background:%1; border:%2;").arg(row.colour.name(), border));
}

}  // namespace tarvel
