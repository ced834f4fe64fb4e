// The group's outline marks: one transparent layer on the canvas paints the
// eight marks of every member where globals().selectionOutlines places them,
// with the look of the templates 外形框1 to 外形框8. Thousands of members make
// no widgets: a widget per mark cost Qt ~12 µs each, and a canvas of tens of
// thousands of children overflowed Qt's recursive painter.
#pragma once

#include "core/globals.h"

#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

namespace tarvel {

// An outline template 外形框N: a plain framed square, which paints its frame
// wherever the layer asks, shown or not.
class OutlineShape : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    void paintFrameOn(QPainter* painter) { drawFrame(painter); }
};

QPoint markPoint(OutlineMark mark);
OutlineMark outlineMarkAt(QPoint place);

// Lies over the box round its marks with a little room (so showing, hiding or
// raising it repaints not much more of the canvas than they cover, and a
// nudged group seldom moves it), on top of the components, and lets every
// mouse event through to what lies below.
class SelectionMarkLayer : public QWidget {
    Q_OBJECT
public:
    SelectionMarkLayer(QWidget* canvas, const std::array<OutlineShape*, 8>& templates);

    // Takes the marks of globals().selectionOutlines and repaints where they
    // differ from the ones painted before: the old and the new place of each
    // mark that moved, came or went.
    void refresh();
    // The marks it paints, in canvas coordinates: list N holds mark N of every
    // member, as refresh last took them.
    const std::array<std::vector<QPoint>, 8>& marks() const { return marks_; }
    // Where mark N at the place covers the canvas.
    QRect markRect(int n, QPoint place) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::vector<QRect>> takeMarks();
    QRect boundsOfMarks() const;
    void takeLook();
    void repaintOnCanvas(const std::vector<std::vector<QRect>>& changedByMember);

    std::array<OutlineShape*, 8> templates_;
    std::array<QPixmap, 8> looks_;
    std::array<std::vector<QPoint>, 8> marks_;
};

// The designer's layer takes the marks, when there is a designer.
void refreshSelectionMarks();

}  // namespace tarvel
