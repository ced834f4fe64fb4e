// File access over Qt, with GB2312 paths at the interface.
#include "platform/files.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>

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

std::optional<std::string> readFileBytes(const std::string& gbPath) {
    QFile f(q(gbPath));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

bool writeFileBytes(const std::string& gbPath, const std::string& bytes) {
    QSaveFile f(q(gbPath));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<std::string> readRegularFileBytes(const std::string& gbPath, size_t maxBytes) {
    // Opened without blocking: a FIFO would wait for a writer forever.
    const int fd = ::open(QFile::encodeName(q(gbPath)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) <= maxBytes) {
        std::string bytes(static_cast<size_t>(st.st_size), '\0');
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        out = std::move(bytes);
    }
    ::close(fd);
    return out;
}

bool isRegularFile(const std::string& gbPath) {
    struct stat st {};
    return ::stat(QFile::encodeName(q(gbPath)).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool fileExists(const std::string& gbPath) { return QFileInfo(q(gbPath)).isFile(); }
bool directoryExists(const std::string& gbPath) { return QFileInfo(q(gbPath)).isDir(); }
bool createDirectory(const std::string& gbPath) { return QDir().mkpath(q(gbPath)); }
bool removeFile(const std::string& gbPath) { return QFile::remove(q(gbPath)); }

bool removeDirectoryRecursively(const std::string& gbPath) {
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
