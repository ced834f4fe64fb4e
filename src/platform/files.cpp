// File access over Qt, with GB2312 paths at the interface.
#include "platform/files.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>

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
