// Project, side and dialect file layouts and names.
#include "project/project_file_layout.h"

#include "platform/crypto.h"
#include "platform/dialogs.h"
#include "platform/file_password.h"
#include "platform/text.h"

#include <array>
#include <vector>

namespace tarvel {
namespace {

// Defines how project, dialect and side files are named, composed, encrypted and written. A save
// joins design text, marker and code, encrypts the result with the file password, and passes the
// bytes to writeProjectFiles, which derives the side file's path and writes both files in one
// call. An empty optional stands for failed encryption throughout, and encryptionFailedReason
// supplies the text for it.
struct DialectFiles {
    const char* dialect;
    const char* folder;
    const char* extension;
};

constexpr std::array<DialectFiles, 6> kDialectFiles{{
    {"HTML", "/HTML/", ".ZivHTML"},
    {"CSS", "/CSS/", ".ZivCSS"},
    {"JS", "/Javascript/", ".ZivJS"},
    {"ASP", "/ASP/", ".ZivASP"},
    {"VS", "/VBscript/", ".ZivVS"},
    {"PHP", "/PHP/", ".ZivPHP"},
}};

// The comparison is exact, so "JS" is found but "Javascript" is not. The pointer refers to the
// constant table and needs no release; for an unknown dialect it is null, which dialectFolder and
// dialectExtension turn into an empty string.
const DialectFiles* filesOf(const std::string& dialect) {
    for (const DialectFiles& d : kDialectFiles)
        if (dialect == d.dialect) return &d;
    return nullptr;
}

}  // namespace

const std::string& codeMarker() {
    static const std::string marker = gb("@#￥代码开始%&*");
    return marker;
}

// The reader takes everything after the first marker and its CRLF as code, so this CRLF belongs to
// the format and is not part of the code.
std::string projectFileText(const std::string& designText, const std::string& codeGb) {
    return designText + codeMarker() + "\r\n" + codeGb;
}

std::optional<std::string> encryptedFileBytes(const std::string& plain) {
    const std::optional<std::string> password = filePassword();
    // Without a password nothing is encrypted, and the empty result keeps the caller from writing
    // plain text in its place.
    if (!password) return std::nullopt;
    // Only empty data may encrypt to an empty block.
    std::string block = encryptData(plain, *password);
    if (block.empty() && !plain.empty()) return std::nullopt;
    return block;
}

std::optional<std::string> projectFileBytes(const std::string& designText, const std::string& codeGb) {
    return encryptedFileBytes(projectFileText(designText, codeGb));
}

std::optional<std::string> dialectFileBytes(const std::string& textGb) { return encryptedFileBytes(textGb); }

const std::string& encryptionFailedReason() {
    static const std::string text = gb("文件加密失败（内存不足），什么也没有写出");
    // With the password held, the encryption itself must have failed; otherwise the reason is that
    // the password was not read.
    return filePasswordHeld() ? text : passwordNotReadReason();
}

ProjectFilesWritten writeProjectFiles(const std::string& projectPath, const std::optional<std::string>& projectBytes,
                                      const std::string& sideText, LinkPolicy links) {
    ProjectFilesWritten result;
    result.projectPath = projectPath;
    // The side file lies beside the project: "/w/a.ZivHTML" gets "/w/a.JM".
    result.sidePath = folderOf(projectPath) + "/" + sideFileName(fileNameOf(projectPath));
    result.encryptionFailed = !projectBytes;
    // Returns before any write, so neither the project nor its side file is touched and both
    // outcomes keep their defaults.
    if (result.encryptionFailed) return result;
    // The list passes pointers to the caller's strings, and its order fixes the indexes below: 0
    // is the project, 1 the side file.
    const std::vector<WriteOutcome> outcomes =
        writeFilesTogether({{result.projectPath, &*projectBytes}, {result.sidePath, &sideText}}, links);
    result.project = outcomes[0];
    result.side = outcomes[1];
    return result;
}

namespace {
const std::string kProjectExtension = ".ZivHTML";

bool endsWith(const std::string& name, const std::string& tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// The name less the extension, when it ends in it, or less its last extension.
std::string stemBefore(const std::string& name, const std::string& extension) {
    if (endsWith(name, extension)) return name.substr(0, name.size() - extension.size());
    const size_t dot = name.rfind('.');
    // A dot in first place does not start an extension, so ".page" stays whole, while "a.b.html"
    // becomes "a.b".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

// Only a name that ends in exactly ".ZivHTML" counts; this is stricter than dialectPageOfFileName,
// which accepts a form anywhere in the name.
bool isProjectFileName(const std::string& name) { return endsWith(name, kProjectExtension); }

std::string projectStem(const std::string& name) { return stemBefore(name, kProjectExtension); }

std::string sideFileName(const std::string& projectName) {
    // Only the project extension is replaced: "a.ZivHTML" gives "a.JM", but "a.html" gives
    // "a.html.JM".
    return (isProjectFileName(projectName) ? projectStem(projectName) : projectName) + ".JM";
}

std::string proposedProjectName(const std::string& plainName, const std::string& dialect) {
    const std::string extension = dialectExtension(dialect);
    // For "CSS", "page.css" becomes "page.ZivCSS", and "page.ZivCSS" stays as it is. An unknown
    // dialect has an empty extension, which every name ends in, so the name comes back unchanged.
    return stemBefore(plainName, extension) + extension;
}

bool isBaseName(const std::string& gbName) {
    if (gbName == "." || gbName == ".." || holdsControlByte(gbName)) return false;
    return gbName.find_first_of("/\\") == std::string::npos;
}

// True means refused, the opposite sense of isBaseName. The control character test runs first, so
// such a name does not also bring up the message about slashes and dots.
bool refuseProjectName(const std::string& gbName) {
    if (refuseControlCharacterPath(gbName)) return true;
    if (isBaseName(gbName)) return false;
    showMessage(notBaseNameMessage());
    return true;
}

const std::string& notBaseNameMessage() {
    static const std::string text = gb("文件名称不能含有“/”、“\\”，也不能是“.”或“..”！");
    return text;
}

std::string dialectFolder(const std::string& dialect) {
    const DialectFiles* d = filesOf(dialect);
    return d ? d->folder : "";
}

std::string dialectExtension(const std::string& dialect) {
    const DialectFiles* d = filesOf(dialect);
    return d ? d->extension : "";
}

}  // namespace tarvel
