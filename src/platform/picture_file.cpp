// Pictures from files, within limits on what is read and what is decoded.
#include "platform/picture_file.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <map>

namespace tarvel {
namespace {

constexpr size_t kFileLimit = 32u * 1024 * 1024;
constexpr qint64 kPixelMemoryLimit = 128ll * 1024 * 1024;
// All the pictures one design shows, decoded.
constexpr qint64 kDesignPictureBudget = 256ll * 1024 * 1024;
// A box made larger after the open still shows this many pixels a side sharply.
constexpr int kKeptSide = 1024;

qint64 pixelBytes(const QSize& size) { return static_cast<qint64>(size.width()) * size.height() * 4; }

// A header may promise more pixels than any page background needs.
bool fitsInMemory(const QSize& size) { return size.isValid() && pixelBytes(size) <= kPixelMemoryLimit; }

struct DecodedPicture {
    qint64 fileSize = -1;
    QDateTime modified;
    QSize full;
    QSize decodedAt;
    QPixmap pixmap;
};

struct DesignPictures {
    std::map<std::string, DecodedPicture> byPath;
    qint64 bytes = 0;
};
DesignPictures& designPictures() {
    static DesignPictures pictures;
    return pictures;
}

// The picture's own size scaled down, aspect kept, to fit the bound.
QSize sizeWithin(const QSize& full, const QSize& bound) {
    if (full.width() <= bound.width() && full.height() <= bound.height()) return full;
    return full.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// A picture file's bytes and a reader over them, when the file is small
// enough to read and its pixels would fit in memory at full size.
struct PictureSource {
    QByteArray data;
    QBuffer buffer{&data};
    QImageReader reader;
    bool open(const std::string& gbPath) {
        const std::optional<std::string> bytes = readRegularFileBytes(gbPath, kFileLimit);
        if (!bytes || bytes->empty()) return false;
        data = QByteArray::fromStdString(*bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        return fitsInMemory(reader.size());
    }
};

bool covers(const QSize& decoded, const QSize& wanted) {
    return decoded.width() >= wanted.width() && decoded.height() >= wanted.height();
}

}  // namespace

QPixmap readPictureFile(const std::string& gbPath) {
    PictureSource source;
    if (!source.open(gbPath)) return {};
    return QPixmap::fromImage(source.reader.read());
}

QPixmap designPicture(const std::string& gbPath, QSize shownAt) {
    if (gbPath.empty()) return {};
    const QFileInfo info(fromGb(gbPath));
    DesignPictures& pictures = designPictures();
    DecodedPicture& kept = pictures.byPath[gbPath];
    const bool held = !kept.pixmap.isNull() && kept.fileSize == info.size() && kept.modified == info.lastModified();
    const QSize wanted = shownAt.expandedTo(QSize(kKeptSide, kKeptSide));
    if (held && covers(kept.decodedAt, sizeWithin(kept.full, wanted))) return kept.pixmap;
    PictureSource source;
    if (!source.open(gbPath)) return {};
    QImageReader& reader = source.reader;
    const QSize full = reader.size();
    QSize target = sizeWithin(full, wanted);
    if (held) target = target.expandedTo(kept.decodedAt).boundedTo(full);
    const qint64 heldBytes = kept.pixmap.isNull() ? 0 : pixelBytes(kept.decodedAt);
    if (pictures.bytes - heldBytes + pixelBytes(target) > kDesignPictureBudget) return held ? kept.pixmap : QPixmap();
    reader.setScaledSize(target);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    pictures.bytes += pixelBytes(target) - heldBytes;
    kept = {info.size(), info.lastModified(), full, target, QPixmap::fromImage(image)};
    return kept.pixmap;
}

void forgetDesignPictures() { designPictures() = {}; }

qint64 designPictureBytes() { return designPictures().bytes; }

}  // namespace tarvel
