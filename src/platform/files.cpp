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
#include <sys/file.h>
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

// The program's own temporary files carry this mark, so a tidy-up after a
// killed save takes them and nothing of the user's.
constexpr char kTemporaryMark[] = ".~tarvel~";
constexpr char kPendingMark[] = ".~tarvel~pending";
constexpr int kSuffixLength = 8;

// A long name leaves no room for the mark and suffix; the folder is what matters.
QByteArray temporaryStem(const QByteArray& name) { return name.size() > 200 ? QByteArray("tarvel") : name; }

// A new file beside the target, made with the mode the target will have and
// locked until it is closed: a tidy-up never takes a file still being saved.
int createTemporary(const QByteArray& folder, const QByteArray& name, mode_t mode, QByteArray& path) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix;
        for (int i = 0; i < kSuffixLength; ++i) suffix += letters[QRandomGenerator::global()->bounded(36)];
        path = folder + "/." + temporaryStem(name) + kTemporaryMark + suffix;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) ::flock(fd, LOCK_EX);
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

// The whole content of a regular file of at most maxBytes, opened without
// blocking, so a FIFO cannot hold the open until someone writes to it.
std::optional<std::string> readRegularAt(const QByteArray& path, size_t maxBytes, std::string* reason) {
    auto refuse = [reason](std::string why) -> std::optional<std::string> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

std::optional<std::string> readRegular(const std::string& gbPath, size_t maxBytes, std::string* reason) {
    return readRegularAt(native(gbPath), maxBytes, reason);
}


// Where the bytes of gbPath go: through a link only for a path the user chose.
WriteOutcome resolveTarget(const std::string& gbPath, LinkPolicy links, QByteArray& target, QByteArray& folder) {
    target = native(gbPath);
    if (links == LinkPolicy::FollowLink) target = linkTarget(target);
    folder = folderPart(target);
    if (links == LinkPolicy::ReplaceLink) {
        const int refusal = folderRefusal(folder);
        if (refusal < 0) return {false, gb("文件夹是指向别处的链接，且不属于当前用户")};
        if (refusal > 0) return failed(refusal);
    }
    return {true, {}};
}

// One file's new content in its temporary file, not yet in the target's place.
struct Staged {
    QByteArray target, temporary;
    int fd = -1;
    size_t size = 0;
    quint64 digest = 0;
};

void discard(Staged& staged) {
    if (staged.fd < 0) return;
    ::unlink(staged.temporary.constData());
    ::close(staged.fd);
    staged.fd = -1;
}

// The bytes into a new file beside the target, every write checked; synced
// when the file is one the user keeps.
WriteOutcome stage(const QByteArray& target, const std::string& bytes, FileAccess access, bool sync, Staged& staged) {
    struct stat old {};
    const bool keepsMode = access == FileAccess::Usual && ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    staged = {target, {}, -1, bytes.size(), 0};
    staged.fd = createTemporary(folderPart(target), namePart(target), access == FileAccess::Private ? 0600 : 0666,
                                staged.temporary);
    if (staged.fd < 0) return failed(errno);
    int error = keepsMode && ::fchmod(staged.fd, old.st_mode & 07777) != 0 ? errno : 0;
    if (!error) error = writeAll(staged.fd, bytes);
    if (!error && sync) error = syncFile(staged.fd);
    if (error) {
        discard(staged);
        return failed(error);
    }
    return {true, {}};
}

// The temporary file over the target; it stays locked until it is in place.
int commit(Staged& staged) {
    if (::rename(staged.temporary.constData(), staged.target.constData()) != 0) {
        const int error = errno;
        discard(staged);
        return error;
    }
    ::close(staged.fd);
    staged.fd = -1;
    return 0;
}

quint64 digestOf(const char* data, size_t size) {
    quint64 h = 1469598103934665603ULL;  // FNV-1a
    for (size_t i = 0; i < size; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ULL;
    return h;
}

// Names in a pending-save record: bytes below a blank, "%" and the tab escaped.
QByteArray escapedName(const QByteArray& name) {
    QByteArray out;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= ' ' || c == '%') out += '%' + QByteArray::number(b, 16).rightJustified(2, '0');
        else out += c;
    }
    return out;
}
QByteArray unescapedName(const QByteArray& text) { return QByteArray::fromPercentEncoding(text); }

bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// ".name.~tarvel~" and eight letters or digits: one of the program's temporary files.
bool isTemporaryName(const QByteArray& name) {
    const qsizetype mark = name.size() - kSuffixLength - qsizetype(sizeof kTemporaryMark - 1);
    if (!name.startsWith('.') || mark < 1 || name.mid(mark, sizeof kTemporaryMark - 1) != kTemporaryMark) return false;
    return std::all_of(name.end() - kSuffixLength, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}
bool isPendingName(const QByteArray& name) { return name.startsWith('.') && name.endsWith(kPendingMark); }

// A regular file of this user, opened and locked without waiting; -1 while
// someone holds it (a save under way) or when it is no such file.
int lockOwnFile(const QByteArray& path, int flags) {
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

constexpr char kPendingHeader[] = "tarvel pending save 1";

// The record of a save whose files are all written and synced, kept while
// they are renamed into place. Locked until removed.
int writePendingRecord(const QByteArray& folder, const std::vector<Staged>& files, QByteArray& path) {
    QByteArray text = QByteArray(kPendingHeader) + "\n";
    for (const Staged& f : files)
        text += escapedName(namePart(f.temporary)) + '\t' + escapedName(namePart(f.target)) + '\t' +
                QByteArray::number(static_cast<qulonglong>(f.size)) + '\t' + QByteArray::number(f.digest, 16) + '\n';
    text += "end\n";
    path = folder + "/." + temporaryStem(namePart(files.front().target)) + kPendingMark;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -errno;
    ::flock(fd, LOCK_EX);
    int error = writeAll(fd, text.toStdString());
    if (!error) error = syncFile(fd);
    if (!error) error = syncFolder(folder);
    if (error) {
        ::unlink(path.constData());
        ::close(fd);
        return -error;
    }
    return fd;
}

struct PendingFile {
    QByteArray temporary, target;
    qulonglong size = 0;
    quint64 digest = 0;
};

// The record's files, or nothing when it is torn or names anything but the
// program's own temporary files beside their targets.
std::optional<std::vector<PendingFile>> parsePendingRecord(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4 || lines.front() != kPendingHeader || lines[lines.size() - 2] != "end" || !lines.back().isEmpty())
        return std::nullopt;
    std::vector<PendingFile> files;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        if (f.size() != 4) return std::nullopt;
        PendingFile p{unescapedName(f[0]), unescapedName(f[1]), f[2].toULongLong(), f[3].toULongLong(nullptr, 16)};
        if (!isPlainName(p.temporary) || !isPlainName(p.target) || !isTemporaryName(p.temporary) ||
            !p.temporary.startsWith("." + temporaryStem(p.target) + kTemporaryMark))
            return std::nullopt;
        files.push_back(p);
    }
    return files;
}

bool holdsContent(const QByteArray& path, const PendingFile& f) {
    const std::optional<std::string> bytes = readRegularAt(path, f.size, nullptr);
    return bytes && bytes->size() == f.size && digestOf(bytes->data(), bytes->size()) == f.digest;
}

// A save killed between its renames: when every file is whole, in its
// temporary file or already in place, the save is finished; otherwise the
// temporary files go and the old files stay.
void settlePendingSave(const QByteArray& folder, const QByteArray& recordPath) {
    const int fd = lockOwnFile(recordPath, O_RDWR);
    if (fd < 0) return;
    const std::optional<std::string> text = readRegularAt(recordPath, 1 << 20, nullptr);
    const auto files = text ? parsePendingRecord(QByteArray::fromStdString(*text)) : std::nullopt;
    if (files) {
        bool whole = true;
        for (const PendingFile& f : *files) {
            const QByteArray temporary = folder + "/" + f.temporary;
            whole = whole && (::access(temporary.constData(), F_OK) == 0 ? holdsContent(temporary, f)
                                                                           : holdsContent(folder + "/" + f.target, f));
        }
        for (const PendingFile& f : *files) {
            const QByteArray temporary = folder + "/" + f.temporary;
            if (::access(temporary.constData(), F_OK) != 0) continue;
            if (whole) ::rename(temporary.constData(), (folder + "/" + f.target).constData());
            else ::unlink(temporary.constData());
        }
    }
    ::unlink(recordPath.constData());
    syncFolder(folder);
    ::close(fd);
}

void removeUnusedTemporary(const QByteArray& path) {
    const int fd = lockOwnFile(path, O_RDONLY);
    if (fd < 0) return;
    ::unlink(path.constData());
    ::close(fd);
}

QList<QByteArray> hiddenFileNames(const QByteArray& folder) {
    QList<QByteArray> names;
    const QStringList entries =
        QDir(QFile::decodeName(folder)).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries) names.push_back(QFile::encodeName(e));
    return names;
}

void tidyFolder(const QByteArray& folder) {
    QList<QByteArray> names = hiddenFileNames(folder);
    bool settled = false;
    for (const QByteArray& n : names)
        if (isPendingName(n)) {
            settlePendingSave(folder, folder + "/" + n);
            settled = true;
        }
    if (settled) names = hiddenFileNames(folder);
    for (const QByteArray& n : names)
        if (isTemporaryName(n)) removeUnusedTemporary(folder + "/" + n);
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
    QByteArray target, folder;
    if (WriteOutcome refused = resolveTarget(gbPath, links, target, folder); !refused) return refused;
    tidyFolder(folder);
    Staged staged;
    if (WriteOutcome written = stage(target, bytes, access, true, staged); !written) return written;
    if (const int error = commit(staged)) return failed(error);
    // The file is in place; an unsynced folder could still lose the rename.
    if (const int folderError = syncFolder(folder)) return failed(folderError);
    return {true, {}};
}

std::vector<WriteOutcome> writeFilesTogether(const std::vector<FileWrite>& files, LinkPolicy links) {
    std::vector<WriteOutcome> outcomes(files.size());
    std::vector<Staged> staged(files.size());
    QByteArray folder;
    // One file failing fails the save: every file stays as it was, for that reason.
    auto giveUp = [&](const WriteOutcome& why) {
        for (Staged& s : staged) discard(s);
        return std::vector<WriteOutcome>(files.size(), why);
    };
    for (size_t i = 0; i < files.size(); ++i) {
        QByteArray target, itsFolder;
        if (WriteOutcome refused = resolveTarget(files[i].gbPath, links, target, itsFolder); !refused)
            return giveUp(refused);
        if (i == 0) tidyFolder(folder = itsFolder);
        Q_ASSERT(itsFolder == folder);
        if (WriteOutcome written = stage(target, *files[i].bytes, FileAccess::Usual, true, staged[i]); !written)
            return giveUp(written);
        staged[i].digest = digestOf(files[i].bytes->data(), files[i].bytes->size());
    }
    QByteArray recordPath;
    const int record = writePendingRecord(folder, staged, recordPath);
    if (record < 0) return giveUp(failed(-record));
    for (size_t i = 0; i < files.size(); ++i) {
        if (int& kill = writeFaults().renamesBeforeKill; kill >= 0 && kill-- == 0) {
            // As a kill leaves it: the files as they are, every lock let go.
            for (Staged& s : staged)
                if (s.fd >= 0) ::close(s.fd);
            ::close(record);
            return std::vector<WriteOutcome>(files.size(), WriteOutcome{false, gb("保存被中断")});
        }
        outcomes[i] = {true, {}};
        if (const int error = commit(staged[i])) outcomes[i] = failed(error);
    }
    const int folderError = syncFolder(folder);
    // A rename that failed after another succeeded leaves the record, so the
    // next open or save in this folder finishes the pair.
    if (std::all_of(outcomes.begin(), outcomes.end(), [](const WriteOutcome& o) { return o.written; }) ||
        std::none_of(outcomes.begin(), outcomes.end(), [](const WriteOutcome& o) { return o.written; }))
        ::unlink(recordPath.constData());
    ::close(record);
    if (folderError)
        for (WriteOutcome& o : outcomes)
            if (o.written) o = failed(folderError);
    return outcomes;
}

WriteOutcome replaceThrowawayFile(const std::string& gbPath, const std::string& bytes) {
    QByteArray target, folder;
    if (WriteOutcome refused = resolveTarget(gbPath, LinkPolicy::ReplaceLink, target, folder); !refused) return refused;
    Staged staged;
    if (WriteOutcome written = stage(target, bytes, FileAccess::Usual, false, staged); !written) return written;
    if (const int error = commit(staged)) return failed(error);
    return {true, {}};
}

void tidyInterruptedSaves(const std::string& gbFolder) {
    const QByteArray folder = native(gbFolder);
    if (folderRefusal(folder) != 0) return;
    tidyFolder(folder);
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
