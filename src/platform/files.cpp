// File access over Qt, with GB2312 paths at the interface.
#include "platform/files.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

std::string& runDirOverride() {
    static std::string s;
    return s;
}

QString q(const std::string& gbPath) { return fromGb(toNativeSeparators(gbPath)); }
QByteArray native(const std::string& gbPath) { return QFile::encodeName(q(gbPath)); }

WriteFaults& writeFaults() {
    static WriteFaults faults;
    return faults;
}

// Why a call failed, in the user's words.
std::string reasonOf(int error) {
    switch (error) {
    case ENOSPC: return gb("磁盘空间不足");
    case EDQUOT: return gb("超出磁盘配额");
    case EACCES:
    case EPERM: return gb("没有访问权限");
    case EROFS: return gb("文件系统是只读的");
    case ENOENT: return gb("文件或文件夹不存在");
    case ENOTDIR: return gb("路径中有一段不是文件夹");
    case EISDIR: return gb("这是一个文件夹");
    case EIO: return gb("磁盘读写错误");
    case ENAMETOOLONG: return gb("文件名太长");
    default: return gb("系统错误 ") + std::to_string(error) + " " + utf8ToGb(std::strerror(error));
    }
}

WriteOutcome failed(int error) { return {false, reasonOf(error)}; }

QByteArray folderPart(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray namePart(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// The file a chain of links ends at (the path itself when it is no link).
QByteArray linkTarget(QByteArray path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
        if (n <= 0) return path;
        QByteArray next(buffer, n);
        path = next.startsWith('/') ? next : folderPart(path) + "/" + next;
    }
    return path;
}

// 0 when the folder may take the file; a folder that is a link must be the
// user's own, both the link and where it leads.
int folderRefusal(const QByteArray& folder) {
    struct stat link {};
    if (::lstat(folder.constData(), &link) != 0) return errno;
    if (!S_ISLNK(link.st_mode)) return 0;
    struct stat target {};
    if (::stat(folder.constData(), &target) != 0) return errno;
    const uid_t me = ::geteuid();
    return link.st_uid == me && target.st_uid == me ? 0 : -1;
}

// A new file beside the target, made with the mode the target will have.
int createTemporary(const QByteArray& folder, const QByteArray& name, mode_t mode, QByteArray& path) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix;
        for (int i = 0; i < 8; ++i) suffix += letters[QRandomGenerator::global()->bounded(36)];
        // A long name leaves no room for the suffix; the folder is what matters.
        const QByteArray stem = name.size() > 200 ? QByteArray("tarvel") : name;
        path = folder + "/." + stem + "." + suffix;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Every byte or the error; a write that takes nothing counts as a full disk.
int writeAll(int fd, const std::string& bytes) {
    const char* at = bytes.data();
    size_t left = bytes.size();
    WriteFaults& faults = writeFaults();
    while (left > 0) {
        if (faults.writesBeforeFull == 0) return ENOSPC;
        if (faults.writesBeforeFull > 0) --faults.writesBeforeFull;
        const ssize_t n = ::write(fd, at, std::min<size_t>(left, size_t(1) << 20));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        at += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

int syncFile(int fd) {
    if (writeFaults().syncFails) return EIO;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Folders on some file systems cannot be synced; that is no failure.
int syncFolder(const QByteArray& folder) {
    if (writeFaults().syncFails) return EIO;
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int rc = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    ::close(fd);
    return rc;
}

// The bytes into the new file: content, sync, close.
int fillTemporary(int fd, const std::string& bytes) {
    int error = writeAll(fd, bytes);
    if (!error) error = syncFile(fd);
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

// The whole content of a regular file of at most maxBytes, opened without
// blocking, so a FIFO cannot hold the open until someone writes to it.
std::optional<std::string> readRegular(const std::string& gbPath, size_t maxBytes, std::string* reason) {
    auto refuse = [reason](std::string why) -> std::optional<std::string> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    const int fd = ::open(native(gbPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(reasonOf(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(S_ISDIR(st.st_mode) ? reasonOf(EISDIR) : gb("不是普通文件"));
    }
    if (static_cast<unsigned long long>(std::max<off_t>(st.st_size, 0)) > maxBytes) {
        ::close(fd);
        return refuse(reasonOf(EFBIG));
    }
    std::string out;
    out.reserve(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return refuse(reasonOf(error));
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > maxBytes) {  // grew while being read
            ::close(fd);
            return refuse(reasonOf(EFBIG));
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace

std::string toNativeSeparators(const std::string& gbPath) {
    std::string out = gbPath;
    // A backslash is never the second byte of a GB2312 character, but it can
    // be the trail byte of a GBK one, so step by characters.
    for (size_t i = 0; i < out.size();) {
        const int len = gbCharLength(out, i);
        if (len == 1 && out[i] == '\\') out[i] = '/';
        i += len;
    }
    return out;
}

std::string runDirectory() {
    if (!runDirOverride().empty()) return runDirOverride();
    if (const char* home = std::getenv("TARVEL_HOME"); home && *home) return utf8ToGb(home);
    if (QCoreApplication::instance()) return toGb(QCoreApplication::applicationDirPath());
    return toGb(QDir::currentPath());
}

std::vector<std::string> commandLineArguments() {
    std::vector<std::string> out;
    if (!QCoreApplication::instance()) return out;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) out.push_back(toGb(args[i]));
    return out;
}

void setRunDirectory(const std::string& gbPath) { runDirOverride() = gbPath; }

std::string runPath(const std::string& relative) {
    std::string rel = toNativeSeparators(relative);
    while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
    return runDirectory() + "/" + rel;
}

std::optional<std::string> readFileBytes(const std::string& gbPath, std::string* reason) {
    return readRegular(gbPath, std::numeric_limits<size_t>::max(), reason);
}

WriteOutcome writeFileBytes(const std::string& gbPath, const std::string& bytes, LinkPolicy links,
                            FileAccess access) {
    QByteArray target = native(gbPath);
    if (links == LinkPolicy::FollowLink) target = linkTarget(target);
    const QByteArray folder = folderPart(target);
    if (links == LinkPolicy::ReplaceLink) {
        const int refusal = folderRefusal(folder);
        if (refusal < 0) return {false, gb("文件夹是指向别处的链接，且不属于当前用户")};
        if (refusal > 0) return failed(refusal);
    }
    struct stat old {};
    const bool keepsMode = access == FileAccess::Usual && ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    QByteArray temporary;
    const int fd = createTemporary(folder, namePart(target), access == FileAccess::Private ? 0600 : 0666, temporary);
    if (fd < 0) return failed(errno);
    int error = keepsMode && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
    if (error) ::close(fd);
    else error = fillTemporary(fd, bytes);
    if (!error && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return failed(error);
    }
    // The file is in place; an unsynced folder could still lose the rename.
    if (const int folderError = syncFolder(folder)) return failed(folderError);
    return {true, {}};
}

std::optional<std::string> readRegularFileBytes(const std::string& gbPath, size_t maxBytes) {
    return readRegular(gbPath, maxBytes, nullptr);
}

bool isRegularFile(const std::string& gbPath) {
    struct stat st {};
    return ::stat(QFile::encodeName(q(gbPath)).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string writeFailureText(const std::string& gbPath, const WriteOutcome& outcome) {
    return gbPath + "\r\n" + outcome.reason;
}

void setWriteFaultsForTesting(WriteFaults faults) { writeFaults() = faults; }

bool isReadableFile(const std::string& gbPath) {
    const int fd = ::open(QFile::encodeName(q(gbPath)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

bool fileExists(const std::string& gbPath) { return QFileInfo(q(gbPath)).isFile(); }
bool directoryExists(const std::string& gbPath) { return QFileInfo(q(gbPath)).isDir(); }
bool createDirectory(const std::string& gbPath) { return QDir().mkpath(q(gbPath)); }
bool removeFile(const std::string& gbPath) { return QFile::remove(q(gbPath)); }

bool removeDirectoryRecursively(const std::string& gbPath) {
    // A link standing for the folder goes alone: emptying where it leads would
    // delete files that were never the folder's.
    const QByteArray path = QFile::encodeName(q(gbPath));
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) return ::unlink(path.constData()) == 0;
    QDir d(q(gbPath));
    if (!d.exists()) return false;
    return d.removeRecursively();
}

std::vector<std::string> listFiles(const std::string& gbDir, const std::string& pattern) {
    QDir d(q(gbDir));
    std::vector<std::string> out;
    const QStringList names = d.entryList({fromGb(pattern)}, QDir::Files, QDir::Name);
    for (const QString& n : names) out.push_back(toGb(n));
    return out;
}

std::string fileNameOf(const std::string& gbPath) {
    const std::string p = toNativeSeparators(gbPath);
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string folderOf(const std::string& gbPath) {
    const std::string p = toNativeSeparators(gbPath);
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

}  // namespace tarvel
