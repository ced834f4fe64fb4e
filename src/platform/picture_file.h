// Pictures read from files that may be damaged or hostile.
#pragma once

#include <QPixmap>

#include <string>

namespace tarvel {

// Read only from a regular file of at most 32 MB, decoded only when its
// pixels need at most 128 MB; a null picture otherwise or when the bytes
// are no picture.
QPixmap readPictureFile(const std::string& gbPath);

}  // namespace tarvel
