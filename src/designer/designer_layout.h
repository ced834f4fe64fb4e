// The designer window's geometry rules and the scroll info text, as plain
// functions of sizes and positions.
#pragma once

#include <QRect>
#include <QSize>

#include <string>

namespace tarvel {

struct ScrollBarPlaces {
    QRect vertical;
    QRect horizontal;
};

// After a resize to the outer size: the vertical bar's height and left and
// the horizontal bar's width and top follow it; the rest stays.
ScrollBarPlaces scrollBarPlaces(QSize outer, const ScrollBarPlaces& current);

// The page size shown: the one set through the property grid, or the canvas's.
QSize shownPageSize(int pageWidth, int pageHeight, QSize canvas, bool byHeight);

// The four lines of the information box after a scroll (GB2312, CRLF).
std::string scrollInfoText(QSize shown, int horizontalShown, int verticalShown);

}  // namespace tarvel
