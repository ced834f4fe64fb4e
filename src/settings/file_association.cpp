// Registering a file type in the registry stand-in and with the desktop.
#include "settings/file_association.h"

#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <cctype>
#include <cstdlib>
#include <utility>

namespace tarvel {
namespace {

bool& refreshEnabled() {
    static bool enabled = true;
    return enabled;
}

const char* const kFileExtsPrefix = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.";

void clearUserChoices(const std::string& extension) {
    const std::string key = kFileExtsPrefix + extension;
    deleteRegistryKey(RegistryRoot::CurrentUser, key + "\\OpenWithList");
    deleteRegistryKey(RegistryRoot::CurrentUser, key + "\\OpenWithProgids");
    deleteRegistryKey(RegistryRoot::CurrentUser, key + "\\");
}

bool writeTypeKeys(const std::string& exePath, const std::string& extension,
                   const std::string& iconPath) {
    const std::string type = extension + "file";
    const std::pair<std::string, std::string> writes[] = {
        {"." + extension, type},
        {type, extension},
        {type + "\\DefaultIcon", iconPath + ",0"},
        {type + "\\shell\\open\\command", "\"" + exePath + "\" \"%1\""},
    };
    for (const auto& [key, value] : writes)
        if (!writeRegistryText(RegistryRoot::ClassesRoot, key, "", value)) return false;
    return true;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string dataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    return QDir::homePath().toStdString() + "/.local/share";
}

std::string xmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// Desktop entry values escape backslashes, tabs and line breaks once more.
std::string entryValue(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

void refreshMimeDatabase(const std::string& mimeDir) {
    const QString tool = QStandardPaths::findExecutable("update-mime-database");
    if (!tool.isEmpty()) QProcess::startDetached(tool, {QString::fromStdString(mimeDir)});
}

// Every start registers the types again; a file that already holds the
// text is left as it is, and no database is refreshed for it.
bool writeUnlessHeld(const std::string& path, const std::string& text) {
    if (readFileBytes(path) == text) return false;
    return writeFileBytes(path, text).written;
}

// Whether the desktop entry changed.
bool registerWithDesktop(const std::string& exePath, const std::string& extension,
                         const std::string& iconPath) {
    const std::string mimeDir = dataHome() + "/mime";
    const std::string name = "tarvel-" + lower(extension);
    const std::string packages = mimeDir + "/packages";
    const std::string apps = dataHome() + "/applications";
    QDir().mkpath(QString::fromStdString(packages));
    QDir().mkpath(QString::fromStdString(apps));
    const bool mime = writeUnlessHeld(utf8ToGb(packages + "/" + name + ".xml"), mimePackageText(extension));
    const bool entry =
        writeUnlessHeld(utf8ToGb(apps + "/" + name + ".desktop"), desktopEntryText(exePath, extension, iconPath));
    if (mime && refreshEnabled()) refreshMimeDatabase(mimeDir);
    return entry;
}

}  // namespace

bool setDesktopRefreshEnabled(bool enabled) { return std::exchange(refreshEnabled(), enabled); }

std::string mimeTypeOf(const std::string& extension) { return "application/x-" + lower(extension); }

std::string mimePackageText(const std::string& extension) {
    const std::string ext = xmlEscaped(gbToUtf8(extension));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + xmlEscaped(mimeTypeOf(gbToUtf8(extension))) + "\">\n"
           "    <comment>" + ext + "</comment>\n"
           "    <glob pattern=\"*." + ext + "\" case-sensitive=\"true\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string quotedExecArgument(const std::string& utf8Path) {
    std::string out = "\"";
    for (char c : utf8Path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

std::string desktopEntryText(const std::string& exePath, const std::string& extension,
                             const std::string& iconPath) {
    const std::string ext = gbToUtf8(extension);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tarvel3.0\n"
           "Comment=" + entryValue(ext) + "\n"
           "Exec=" + entryValue(quotedExecArgument(gbToUtf8(exePath)) + " %f") + "\n"
           "Icon=" + entryValue(gbToUtf8(iconPath)) + "\n"
           "MimeType=" + mimeTypeOf(ext) + ";\n"
           "NoDisplay=true\n";
}

bool registerFileAssociation(const std::string& exePath, const std::string& extension,
                             const std::string& iconPath, bool clearUserChoice) {
    if (clearUserChoice) clearUserChoices(extension);
    if (!writeTypeKeys(exePath, extension, iconPath)) return false;
    if (registerWithDesktop(exePath, extension, iconPath) && refreshEnabled()) notifyAssociationsChanged();
    return true;
}

}  // namespace tarvel
