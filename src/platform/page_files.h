// The files a page shown in an embedded browser may read: those of its own
// folder and, for showing only, the pictures and media its design names.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QWebEngineUrlRequestInfo>

#include <optional>
#include <unordered_set>
#include <string>
#include <vector>

class QUrl;

namespace tarvel {

// A file a page's address stands for.
struct PageFile {
    QString path;        // the folder's files with symbolic links resolved
    bool named = false;  // one of the named files, outside the page's folder
};

// The named files go into hash sets once for a shown page, so each request
// costs one look-up however many files the design names. A named file the
// page writes as the design does costs a stat; only an address that names
// no such file has the named files resolved, once, to be compared by their
// real paths. A reload whose pictures the browser holds pays for nothing.
class PageFiles {
public:
    PageFiles() = default;
    // Full GB2312 paths; a named file that is missing or no regular file is never served.
    PageFiles(const std::string& gbFolder, const std::vector<std::string>& namedFiles);

    // A regular file inside the folder once links are resolved, or one of
    // the named files, or nothing. The address's path is percent-decoded.
    std::optional<PageFile> fileFor(const QUrl& url) const;

private:
    const QSet<QString>& realNamedFiles() const;

    QString root_;                           // canonical, empty when there is no folder
    std::unordered_set<std::string> named_;  // as the design writes them
    mutable std::optional<QSet<QString>> realNamed_;
};

// Whether a load of this type may be given the named file: only one that
// shows it as a picture or as media, never one that hands its bytes to a
// script, a frame, a navigation or a download. The engine loads an <embed>
// of media as a frame: a frame may have a picture or media file, which it
// holds alone, as a player, with nothing a script could read.
bool showsNamedFile(QWebEngineUrlRequestInfo::ResourceType type, const PageFile& file);

// The scheme the pages are shown under; known to the engine before it starts.
extern const QByteArray kPageScheme;
// An address of the shown page's files.
bool isPageAddress(const QUrl& url);
// The address under which a file of the folder is shown.
QUrl pageAddress(const std::string& gbRelativePath);

}  // namespace tarvel
