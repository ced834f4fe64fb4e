// Pictures read from files that may be damaged or hostile.
#pragma once

#include <QPixmap>
#include <QSize>

#include <string>

namespace tarvel {

// Read only from a regular file of at most 32 MB, decoded only when its
// pixels need at most 128 MB; a null picture otherwise or when the bytes
// are no picture.
QPixmap readPictureFile(const std::string& gbPath);

// A picture the design shows in a box of size shownAt. Each file is decoded
// once and kept scaled down to the largest size asked so far (at least 1024
// pixels a side where the picture has them, so a box made larger later stays
// sharp); every box naming it shares that copy. All the pictures of a design
// together stay within a budget: past it a box gets a null picture (and
// keeps its path). The limits of readPictureFile hold for every file.
QPixmap designPicture(const std::string& gbPath, QSize shownAt);
// A new design (a page opened or cleared) starts with an empty budget.
void forgetDesignPictures();
// What the design's pictures hold now, in bytes of pixels.
qint64 designPictureBytes();

}  // namespace tarvel
