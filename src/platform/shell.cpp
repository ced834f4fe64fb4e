// Programs and documents through QProcess and QDesktopServices.
#include "platform/shell.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <array>
#include <cstdlib>

namespace tarvel {
namespace {

struct Stand {
    const char* windowsName;
    std::array<const char*, 5> candidates;
};

// First one found on PATH wins.
const Stand kStands[] = {
    {"calc.exe", {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}},
    {"mspaint.exe", {"kolourpaint", "pinta", "mtpaint", "gimp", "drawing"}},
    {"notepad.exe", {"gnome-text-editor", "gedit", "kate", "mousepad", "xed"}},
};

QString q(const std::string& gb) { return fromGb(gb); }

}  // namespace

std::string programFor(const std::string& gbProgram) {
    const std::string name = foldAsciiCase(fileNameOf(gbProgram));
    for (const Stand& s : kStands) {
        if (name != s.windowsName) continue;
        for (const char* c : s.candidates)
            if (c && !QStandardPaths::findExecutable(c).isEmpty()) return c;
        return s.candidates[0];
    }
    return gbProgram;
}

bool runProgram(const std::string& gbProgram, const std::vector<std::string>& gbArguments) {
    QStringList args;
    for (const std::string& a : gbArguments) args << q(a);
    const QString program = q(programFor(gbProgram));
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable())
        return false;
    return QProcess::startDetached(program, args);
}

bool openDocument(const std::string& gbPath) {
    const QString path = q(toNativeSeparators(gbPath));
    if (!QFileInfo::exists(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool openUrl(const std::string& gbAddress) {
    const QString text = q(gbAddress);
    const QUrl url = QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
    const QString scheme = url.scheme().toLower();
    // Only addresses a browser or file manager should get; no other schemes.
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "file")) return false;
    return QDesktopServices::openUrl(url);
}

void notifyAssociationsChanged() {
    const QString tool = QStandardPaths::findExecutable("update-desktop-database");
    if (tool.isEmpty()) return;
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (QDir(apps).exists()) QProcess::startDetached(tool, {apps});
}

std::string systemFolder() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = utf8ToGb(xdg);
    else
        base = toGb(QDir::homePath()) + "/.local/share";
    const std::string dir = base + "/Tarvel/system";
    createDirectory(dir);
    return dir + "/";
}

void beep() { QApplication::beep(); }

}  // namespace tarvel
