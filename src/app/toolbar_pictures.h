// The small pictures of toolbar 1 and the component box, drawn once.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tarvel {

QIcon toolbar1Picture(int button);
// 0 to 10: the component kinds in the component box's order.
QPixmap componentKindPicture(int entry);
QPixmap componentBoxModePicture(bool listMode);

}  // namespace tarvel
