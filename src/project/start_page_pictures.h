// The six start-page pictures, drawn: a page with its dialect's name.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>

namespace tarvel {

// Picture 0 to 5: HTML, CSS, Javascript, ASP, VBscript, PHP.
QPixmap startPagePicture(int index, QSize size);
QFont startPageFont(int pixelSize, bool bold);

}  // namespace tarvel
