// The eight resize grips 画板1 .. 画板8 around the current component: their
// table, their places, the rectangle a grip's drag gives, and the placement
// entry points per kind.
#pragma once

#include "platform/controls.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <array>

namespace tarvel {

class DesignerWindow;

// x, y: -1 the left/top edge moves, 0 neither, +1 the right/bottom edge.
struct Grip {
    int number;
    int x;
    int y;
    Qt::CursorShape cursor;
    QColor colour;
};
constexpr int kGripSize = 8;
const std::array<Grip, 8>& gripTable();

// The grips' top-left corners, clockwise from the top-left corner; the
// halves are exact and then truncated toward zero.
std::array<QPoint, 8> gripPositions(const QRect& component);

// The component after its grip was moved to gripTopLeft: an edge that moves
// left or up lands on the grip's far side and keeps the opposite edge at the
// anchor (the right and bottom edges at the press); one that moves right or
// down lands on the grip's near side. An edge dragged past the opposite one
// stops at kMinimumComponentSize from it, so the component stays pressable.
constexpr int kMinimumComponentSize = 8;
QRect resizedByGrip(const QRect& start, const Grip& grip, QPoint gripTopLeft, QPoint anchor);

// The grips whose press records the anchors: those moving the left or top edge.
inline bool recordsAnchors(const Grip& grip) { return grip.x < 0 || grip.y < 0; }

// Shows the eight grips around the component and places them.
void placeGripsAround(ControlRef component);
// After any change of a component's geometry: the shown grips follow the
// component they frame.
void gripsFollow(const QWidget* component);
void placeGripsAroundLabel(ControlRef component);
void placeGripsAroundButton(ControlRef component);
void placeGripsAroundEditBox(ControlRef component);
void placeGripsAroundPictureBox(ControlRef component);
void placeGripsAroundTable(ControlRef component);
void placeGripsAroundRadioButton(ControlRef component);
void placeGripsAroundCheckBox(ControlRef component);
void placeGripsAroundComboBox(ControlRef component);
void placeGripsAroundPlayer(ControlRef component);
void placeGripsAroundTextBlock(ControlRef component);
void placeGripsAroundRectBar(ControlRef component);

// The grips' look at rest (colour and sunken border) or held (no border).
void setGripHeld(QWidget* grip, const Grip& row, bool held);

}  // namespace tarvel
