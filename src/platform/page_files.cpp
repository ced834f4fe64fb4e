// Resolving a shown page's addresses to files, once per page for the named ones.
#include "platform/page_files.h"

#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace tarvel {
namespace {

const QString kHost = QStringLiteral("page");

// A regular file, symbolic links followed: no folder, FIFO or device.
bool isRegular(const QString& path) { return QFileInfo(path).isFile(); }

// The real path of a regular file, or nothing.
QString realRegularFile(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return !real.isEmpty() && isRegular(real) ? real : QString();
}

// A picture or media file by its name; an SVG picture is a document of its
// own, with a text a script could read.
bool isPictureOrMedia(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const QString name = type.name();
    if (type.inherits(QStringLiteral("image/svg+xml")) || name.contains(QLatin1String("svg"))) return false;
    return name.startsWith(QLatin1String("image/")) || name.startsWith(QLatin1String("audio/")) ||
           name.startsWith(QLatin1String("video/"));
}

}  // namespace

const QByteArray kPageScheme = QByteArrayLiteral("tarvel-page");

bool isPageAddress(const QUrl& url) { return url.scheme().toLatin1() == kPageScheme && url.host() == kHost; }

QUrl pageAddress(const std::string& gbRelativePath) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kPageScheme));
    url.setHost(kHost);
    url.setPath(QLatin1Char('/') + fromGb(gbRelativePath));
    return url;
}

PageFiles::PageFiles(const std::string& gbFolder, const std::vector<std::string>& namedFiles)
    : root_(gbFolder.empty() ? QString() : QFileInfo(fromGb(gbFolder)).canonicalFilePath()),
      named_(namedFiles.begin(), namedFiles.end()) {}

const QSet<QString>& PageFiles::realNamedFiles() const {
    if (realNamed_) return *realNamed_;
    QSet<QString>& real = realNamed_.emplace();
    real.reserve(static_cast<qsizetype>(named_.size()));
    for (const std::string& file : named_)
        if (const QString path = realRegularFile(fromGb(file)); !path.isEmpty()) real.insert(path);
    return real;
}

std::optional<PageFile> PageFiles::fileFor(const QUrl& url) const {
    if (!isPageAddress(url) || root_.isEmpty()) return std::nullopt;
    const QString asked = QDir::cleanPath(QLatin1Char('/') + url.path(QUrl::FullyDecoded));
    // A file the design names by its full path, wherever it is; the path as
    // cleaned holds no "..", so it names the file the user chose.
    if (named_.count(toGb(asked)) && isRegular(asked)) return PageFile{asked, true};
    const QString own = realRegularFile(root_ + asked);
    if (own.startsWith(root_ + QLatin1Char('/'))) return PageFile{own, false};
    // A named file by another way, through a link or a path written otherwise.
    if (const QString real = realRegularFile(asked); !real.isEmpty() && realNamedFiles().contains(real))
        return PageFile{real, true};
    return std::nullopt;
}

bool showsNamedFile(QWebEngineUrlRequestInfo::ResourceType type, const PageFile& file) {
    using Info = QWebEngineUrlRequestInfo;
    if (type == Info::ResourceTypeImage || type == Info::ResourceTypeMedia) return true;
    return (type == Info::ResourceTypeObject || type == Info::ResourceTypeSubFrame) && isPictureOrMedia(file.path);
}

}  // namespace tarvel
