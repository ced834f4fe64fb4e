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
#include <utility>

#include <fcntl.h>
#include <stdio.h>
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

QByteArray temporaryPath(const QByteArray& folder, const QByteArray& name) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix;
    for (int i = 0; i < kSuffixLength; ++i) suffix += letters[QRandomGenerator::global()->bounded(36)];
    return folder + "/." + temporaryStem(name) + kTemporaryMark + suffix;
}

// A new file beside the target, made with the mode the target will have and
// locked until it is closed: a tidy-up never takes a file still being saved.
int createTemporary(const QByteArray& folder, const QByteArray& name, mode_t mode, QByteArray& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = temporaryPath(folder, name);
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

// What stood at a target before a save of several files, so that a save
// that cannot finish can be undone.
enum class OldFile {
    None,      // nothing: undoing the save removes the new file
    Kept,      // a second name holds it (the backup)
    Unkept,    // there, but no second name could be made: only finishing the save helps
};

// One file's new content in its temporary file, not yet in the target's place.
struct Staged {
    QByteArray target, temporary;
    int fd = -1;
    size_t size = 0;
    quint64 digest = 0;
    OldFile old = OldFile::None;
    QByteArray backup;  // with OldFile::Kept
    int backupFd = -1;  // holds the backup locked, so no tidy-up takes it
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
    staged = Staged{};
    staged.target = target;
    staged.size = bytes.size();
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
// On a failure it stays where it is, for the caller to remove or keep.
int commit(Staged& staged) {
    if (::rename(staged.temporary.constData(), staged.target.constData()) != 0) return errno;
    ::close(staged.fd);
    staged.fd = -1;
    return 0;
}

int commitOrDiscard(Staged& staged) {
    const int error = commit(staged);
    if (error) discard(staged);
    return error;
}

// The temporary file swapped with the file or link at the target, which is
// then removed: ext4 starts writing a file renamed over another to disk at
// once (its auto_da_alloc), which a page rewritten at every change need not
// pay. With nothing there to swap with, or no swap on the file system, it is
// renamed over the target; on a failure it is removed.
int swapInOrDiscard(Staged& staged) {
    struct stat old {};
    const bool swappable = ::lstat(staged.target.constData(), &old) == 0 && (S_ISREG(old.st_mode) || S_ISLNK(old.st_mode));
    if (!swappable || ::renameat2(AT_FDCWD, staged.temporary.constData(), AT_FDCWD, staged.target.constData(),
                                  RENAME_EXCHANGE) != 0)
        return commitOrDiscard(staged);
    ::unlink(staged.temporary.constData());  // what stood at the target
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

constexpr char kPendingHeaderV1[] = "tarvel pending save 1";
constexpr char kPendingHeader[] = "tarvel pending save 2";
// The backup field of a record line when there is no backup.
constexpr char kNoOldFile[] = "-";
constexpr char kOldFileUnkept[] = "*";

QByteArray backupField(const Staged& f) {
    switch (f.old) {
    case OldFile::None: return kNoOldFile;
    case OldFile::Kept: return escapedName(namePart(f.backup));
    case OldFile::Unkept: break;
    }
    return kOldFileUnkept;
}

// The record of a save whose files are all written and synced, kept while
// they are renamed into place: per file its folder, temporary file, target,
// size, digest and backup. Every folder of the save holds a copy, so the
// tidy-up of any of them finds it.
QByteArray pendingRecordText(const std::vector<Staged>& files) {
    QByteArray text = QByteArray(kPendingHeader) + "\n";
    for (const Staged& f : files)
        text += escapedName(folderPart(f.target)) + '\t' + escapedName(namePart(f.temporary)) + '\t' +
                escapedName(namePart(f.target)) + '\t' + QByteArray::number(static_cast<qulonglong>(f.size)) + '\t' +
                QByteArray::number(f.digest, 16) + '\t' + backupField(f) + '\n';
    return text + "end\n";
}

// A folder's copy is named after the first of the save's files in it.
template <typename File>
QByteArray pendingRecordPath(const QByteArray& folder, const std::vector<File>& files) {
    for (const File& f : files)
        if (folderPart(f.target) == folder) return folder + "/." + temporaryStem(namePart(f.target)) + kPendingMark;
    return {};
}

// Written, synced and locked until removed; -errno on a failure.
int writePendingRecord(const QByteArray& path, const QByteArray& text) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -errno;
    ::flock(fd, LOCK_EX);
    int error = writeAll(fd, text.toStdString());
    if (!error) error = syncFile(fd);
    if (!error) error = syncFolder(folderPart(path));
    if (error) {
        ::unlink(path.constData());
        ::close(fd);
        return -error;
    }
    return fd;
}

struct PendingFile {
    QByteArray target, temporary, backup;  // full paths; backup also kNoOldFile or kOldFileUnkept
    qulonglong size = 0;
    quint64 digest = 0;
};

bool isOwnTemporaryOf(const QByteArray& name, const QByteArray& target) {
    return isPlainName(name) && isTemporaryName(name) && name.startsWith("." + temporaryStem(target) + kTemporaryMark);
}

// One line of a record; nothing when it names anything but the program's own
// temporary files beside their targets. Records of the first form hold no
// folder (the record's own) and no backup.
std::optional<PendingFile> parsePendingLine(const QByteArray& line, const QByteArray& recordFolder, bool firstForm) {
    const QList<QByteArray> f = line.split('\t');
    const qsizetype at = firstForm ? 0 : 1;
    if (f.size() != (firstForm ? 4 : 6)) return std::nullopt;
    const QByteArray folder = firstForm ? recordFolder : unescapedName(f[0]);
    const QByteArray temporary = unescapedName(f[at]), target = unescapedName(f[at + 1]);
    const QByteArray backup = firstForm ? QByteArray(kOldFileUnkept) : unescapedName(f[5]);
    if (!folder.startsWith('/') || folder.contains('\0') || !isPlainName(target) || !isOwnTemporaryOf(temporary, target))
        return std::nullopt;
    const bool backupKnown = backup == kNoOldFile || backup == kOldFileUnkept;
    if (!backupKnown && !isOwnTemporaryOf(backup, target)) return std::nullopt;
    return PendingFile{folder + "/" + target, folder + "/" + temporary, backupKnown ? backup : folder + "/" + backup,
                       f[at + 2].toULongLong(), f[at + 3].toULongLong(nullptr, 16)};
}

// The record's files, or nothing when it is torn or names anything it may not.
std::optional<std::vector<PendingFile>> parsePendingRecord(const QByteArray& text, const QByteArray& recordFolder) {
    const QList<QByteArray> lines = text.split('\n');
    const bool firstForm = lines.front() == kPendingHeaderV1;
    if (lines.size() < 4 || (!firstForm && lines.front() != kPendingHeader) || lines[lines.size() - 2] != "end" ||
        !lines.back().isEmpty())
        return std::nullopt;
    std::vector<PendingFile> files;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        std::optional<PendingFile> file = parsePendingLine(lines[i], recordFolder, firstForm);
        if (!file) return std::nullopt;
        files.push_back(*file);
    }
    return files;
}

bool holdsContent(const QByteArray& path, const PendingFile& f) {
    const std::optional<std::string> bytes = readRegularAt(path, f.size, nullptr);
    return bytes && bytes->size() == f.size && digestOf(bytes->data(), bytes->size()) == f.digest;
}

bool exists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

bool sameFile(const QByteArray& a, const QByteArray& b) {
    struct stat sa {}, sb {};
    return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The new content is there to finish with: in the temporary file, or in place.
bool newContentAt(const PendingFile& f) {
    return exists(f.temporary) ? holdsContent(f.temporary, f) : holdsContent(f.target, f);
}

// Puts back what stood at the target before the save; false when nothing can.
bool restoreOld(const QByteArray& target, const QByteArray& backup) {
    if (backup == kOldFileUnkept) return false;
    if (backup == kNoOldFile) return ::unlink(target.constData()) == 0 || errno == ENOENT;
    return ::rename(backup.constData(), target.constData()) == 0;
}

// Every folder of the save, in the order of its files.
template <typename File>
std::vector<QByteArray> foldersOf(const std::vector<File>& files) {
    std::vector<QByteArray> folders;
    for (const File& f : files)
        if (std::find(folders.begin(), folders.end(), folderPart(f.target)) == folders.end())
            folders.push_back(folderPart(f.target));
    return folders;
}

// A save killed between its renames: when every file is whole, in its
// temporary file or already in place, the save is finished; otherwise it is
// undone: the temporary files go and the files already renamed get back what
// stood there. Skipped while any copy of the record is held by a save under way.
void settlePendingSave(const QByteArray& folder, const QByteArray& recordPath) {
    const int fd = lockOwnFile(recordPath, O_RDWR);
    if (fd < 0) return;
    const std::optional<std::string> text = readRegularAt(recordPath, 1 << 20, nullptr);
    const auto files = text ? parsePendingRecord(QByteArray::fromStdString(*text), folder) : std::nullopt;
    std::vector<std::pair<QByteArray, int>> records{{recordPath, fd}};
    const std::vector<QByteArray> folders = files ? foldersOf(*files) : std::vector<QByteArray>{folder};
    bool held = false;
    for (const QByteArray& other : folders) {
        const QByteArray copy = files ? pendingRecordPath(other, *files) : QByteArray();
        if (!exists(copy) || sameFile(copy, recordPath)) continue;
        const int copyFd = lockOwnFile(copy, O_RDWR);
        held = held || copyFd < 0;
        if (copyFd >= 0) records.push_back({copy, copyFd});
    }
    if (files && !held) {
        const bool whole = std::all_of(files->begin(), files->end(), newContentAt);
        for (const PendingFile& f : *files) {
            if (whole && exists(f.temporary)) ::rename(f.temporary.constData(), f.target.constData());
            else if (exists(f.temporary)) ::unlink(f.temporary.constData());
            else if (!whole && holdsContent(f.target, f)) restoreOld(f.target, f.backup);
        }
        for (const PendingFile& f : *files)
            if (f.backup != kNoOldFile && f.backup != kOldFileUnkept) ::unlink(f.backup.constData());
    }
    for (const auto& [path, recordFd] : records) {
        if (!held) ::unlink(path.constData());
        ::close(recordFd);
    }
    for (const QByteArray& f : folders) syncFolder(f);
}

// A second name for what stands at the target, made before any rename, so a
// save that fails halfway can put it back. Locked, so no tidy-up takes it.
void keepOldFile(Staged& s) {
    struct stat st {};
    if (::lstat(s.target.constData(), &st) != 0 || S_ISDIR(st.st_mode)) {
        s.old = OldFile::None;
        return;
    }
    s.old = OldFile::Unkept;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = temporaryPath(folderPart(s.target), namePart(s.target));
        if (::link(s.target.constData(), path.constData()) != 0) {
            if (errno == EEXIST) continue;
            return;  // no hard links here: the save can only be finished, not undone
        }
        s.old = OldFile::Kept;
        s.backup = path;
        s.backupFd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (s.backupFd >= 0) ::flock(s.backupFd, LOCK_EX);
        return;
    }
}

void dropBackup(Staged& s) {
    if (s.old == OldFile::Kept) ::unlink(s.backup.constData());
    if (s.backupFd >= 0) ::close(s.backupFd);
    s.backupFd = -1;
    s.old = OldFile::None;
}

// As a kill leaves the files: where they are, every lock let go.
void letGo(Staged& s) {
    if (s.fd >= 0) ::close(s.fd);
    if (s.backupFd >= 0) ::close(s.backupFd);
    s.fd = s.backupFd = -1;
}

// One file failing fails the save: every file stays as it was, for that reason.
std::vector<WriteOutcome> givenUp(std::vector<Staged>& staged, const WriteOutcome& why) {
    for (Staged& s : staged) {
        discard(s);
        dropBackup(s);
    }
    return std::vector<WriteOutcome>(staged.size(), why);
}

// The first `renamed` files get back what stood at their targets before.
bool undoRenames(std::vector<Staged>& staged, size_t renamed) {
    bool undone = true;
    for (size_t j = renamed; j-- > 0;) {
        Staged& s = staged[j];
        const QByteArray backup = s.old == OldFile::Kept ? s.backup : QByteArray(s.old == OldFile::None ? kNoOldFile : kOldFileUnkept);
        if (!restoreOld(s.target, backup)) {
            undone = false;
            continue;
        }
        if (s.old == OldFile::Kept) s.old = OldFile::None;  // renamed back: nothing left to drop
    }
    return undone;
}

void removeRecords(const std::vector<std::pair<QByteArray, int>>& records) {
    for (const auto& [path, fd] : records) {
        ::unlink(path.constData());
        ::close(fd);
    }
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

std::string setRunDirectory(const std::string& gbPath) { return std::exchange(runDirOverride(), gbPath); }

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
    if (const int error = commitOrDiscard(staged)) return failed(error);
    // The file is in place; an unsynced folder could still lose the rename.
    if (const int folderError = syncFolder(folder)) return failed(folderError);
    return {true, {}};
}

std::vector<WriteOutcome> writeFilesTogether(const std::vector<FileWrite>& files, LinkPolicy links) {
    std::vector<Staged> staged(files.size());
    std::vector<QByteArray> folders;
    for (size_t i = 0; i < files.size(); ++i) {
        QByteArray target, folder;
        if (WriteOutcome refused = resolveTarget(files[i].gbPath, links, target, folder); !refused)
            return givenUp(staged, refused);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            tidyFolder(folder);
            folders.push_back(folder);
        }
        if (WriteOutcome written = stage(target, *files[i].bytes, FileAccess::Usual, true, staged[i]); !written)
            return givenUp(staged, written);
        staged[i].digest = digestOf(files[i].bytes->data(), files[i].bytes->size());
    }
    for (Staged& s : staged) keepOldFile(s);
    std::vector<std::pair<QByteArray, int>> records;
    const QByteArray text = pendingRecordText(staged);
    for (const QByteArray& folder : folders) {
        const QByteArray path = pendingRecordPath(folder, staged);
        const int fd = writePendingRecord(path, text);
        if (fd < 0) {
            removeRecords(records);
            return givenUp(staged, failed(-fd));
        }
        records.push_back({path, fd});
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (int& kill = writeFaults().renamesBeforeKill; kill >= 0 && kill-- == 0) {
            // As a kill leaves it: the files as they are, every lock let go.
            for (Staged& s : staged) letGo(s);
            for (const auto& record : records) ::close(record.second);
            return std::vector<WriteOutcome>(files.size(), WriteOutcome{false, gb("保存被中断")});
        }
        const int error = writeFaults().renameFailsAt == static_cast<int>(i) ? EIO : commit(staged[i]);
        if (!error) continue;
        // The files renamed so far get back what stood there: then no file of
        // the save is changed. Where that cannot be done the record stays, so
        // the next tidy-up finishes the save.
        if (undoRenames(staged, i)) {
            removeRecords(records);
            return givenUp(staged, failed(error));
        }
        for (Staged& s : staged) letGo(s);
        for (const auto& record : records) ::close(record.second);
        return std::vector<WriteOutcome>(files.size(), failed(error));
    }
    int folderError = 0;
    for (const QByteArray& folder : folders)
        if (const int e = syncFolder(folder); e && !folderError) folderError = e;
    removeRecords(records);
    for (Staged& s : staged) dropBackup(s);
    return std::vector<WriteOutcome>(files.size(), folderError ? failed(folderError) : WriteOutcome{true, {}});
}

WriteOutcome replaceThrowawayFile(const std::string& gbPath, const std::string& bytes) {
    QByteArray target, folder;
    if (WriteOutcome refused = resolveTarget(gbPath, LinkPolicy::ReplaceLink, target, folder); !refused) return refused;
    Staged staged;
    if (WriteOutcome written = stage(target, bytes, FileAccess::Usual, false, staged); !written) return written;
    if (const int error = swapInOrDiscard(staged)) return failed(error);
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

bool isSameFile(const std::string& gbPathA, const std::string& gbPathB) {
    struct stat a {}, b {};
    const bool bothThere = ::stat(native(gbPathA).constData(), &a) == 0 && ::stat(native(gbPathB).constData(), &b) == 0;
    if (bothThere) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return QDir::cleanPath(QFileInfo(q(gbPathA)).absoluteFilePath()) == QDir::cleanPath(QFileInfo(q(gbPathB)).absoluteFilePath());
}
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
