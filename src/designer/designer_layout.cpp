// Scroll-bar places and the scroll info text.
#include "designer/designer_layout.h"

#include "platform/text.h"

namespace tarvel {

ScrollBarPlaces scrollBarPlaces(QSize outer, const ScrollBarPlaces& current) {
    const int w = outer.width();
    const int h = outer.height();
    ScrollBarPlaces p = current;
    p.vertical = QRect(w - 33, current.vertical.top(), current.vertical.width(), h - 53);
    p.horizontal = QRect(current.horizontal.left(), h - 55, w - 32, current.horizontal.height());
    return p;
}

QSize shownPageSize(int pageWidth, int pageHeight, QSize canvas, bool byHeight) {
    const bool set = byHeight ? pageHeight != 0 : pageWidth != 0;
    return set ? QSize(pageWidth, pageHeight) : canvas;
}

std::string scrollInfoText(QSize shown, int horizontalShown, int verticalShown) {
    static const std::string width = gb("当前窗口宽度："), height = gb("当前窗口高度："),
                             hPos = gb("当前窗口宽度的拉动位置："), vPos = gb("当前窗口高度的拉动位置：");
    return width + std::to_string(shown.width()) + "\r\n" + height + std::to_string(shown.height()) + "\r\n" + hPos +
           std::to_string(horizontalShown) + "\r\n" + vPos + std::to_string(verticalShown);
}

}  // namespace tarvel
