// Pictures from files, within limits on what is read and what is decoded.
#include "platform/picture_file.h"

#include "platform/files.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace tarvel {
namespace {

constexpr size_t kFileLimit = 32u * 1024 * 1024;
constexpr qint64 kPixelMemoryLimit = 128ll * 1024 * 1024;

// A header may promise more pixels than any page background needs.
bool fitsInMemory(const QSize& size) {
    return size.isValid() && static_cast<qint64>(size.width()) * size.height() * 4 <= kPixelMemoryLimit;
}

}  // namespace

QPixmap readPictureFile(const std::string& gbPath) {
    const std::optional<std::string> bytes = readRegularFileBytes(gbPath, kFileLimit);
    if (!bytes || bytes->empty()) return {};
    QByteArray data = QByteArray::fromStdString(*bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!fitsInMemory(reader.size())) return {};
    return QPixmap::fromImage(reader.read());
}

}  // namespace tarvel
