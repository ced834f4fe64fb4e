// A full disk for tests: a tmpfs filled to its last page, or the fault seam.
#include "support/full_folder.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <vector>

namespace tarvel::test {

// A refused mount is not an error; mounted_ then stays false and fill() takes the other route.
FullFolder::FullFolder(const std::string& gbFolder) : folder_(gbFolder) {
    const QByteArray path = QFile::encodeName(fromGb(folder_));
    mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=256k") == 0;
}

// Faults are cleared in either case, as they would outlive the object. MNT_DETACH lets the unmount
// succeed even while a file in the folder is still open.
FullFolder::~FullFolder() {
    setWriteFaultsForTesting({});
    if (mounted_) ::umount2(QFile::encodeName(fromGb(folder_)).constData(), MNT_DETACH);
}

void FullFolder::fill() {
    if (!mounted_) {
        setWriteFaultsForTesting({0, false});
        return;
    }
    const QByteArray filler = QFile::encodeName(fromGb(folder_ + "/.filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::vector<char> page(4096, 'f');
    // 256k holds 64 pages of 4096 bytes, so the loop soon ends, when write returns -1 or 0.
    while (::write(fd, page.data(), page.size()) > 0) {
    }
    // The last partial pages: byte by byte until nothing more fits.
    while (::write(fd, page.data(), 1) > 0) {
    }
    ::close(fd);
}

// Sorted by name, each followed by a blank: files a and b give "a b ", an empty folder gives "".
// The filler is left out, so results match with and without a mount.
std::string namesIn(const std::string& gbFolder) {
    const QStringList names = QDir(fromGb(gbFolder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                                QDir::Name);
    std::string out;
    for (const QString& n : names)
        if (n != QLatin1String(".filler")) out += toGb(n) + " ";
    return out;
}

}  // namespace tarvel::test
