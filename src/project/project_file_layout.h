// The bytes of the project file, its side file and the dialect files, and
// the names and folders they are written under.
#pragma once

#include "platform/files.h"

#include <optional>
#include <string>

namespace tarvel {

// "@#￥代码开始%&*", the line between a project's design text and its code (GB2312).
const std::string& codeMarker();

// Design text (design lines, page line, mode line, each with CRLF), the
// marker line, then the HTML code as it stands.
std::string projectFileText(const std::string& designText, const std::string& codeGb);
// Any file text encrypted whole with the file password; nothing when the
// encryption failed or the password did not come.
std::optional<std::string> encryptedFileBytes(const std::string& plain);
// The project text encrypted whole with the file password. Nothing when the
// encryption failed (it needs memory for the key): then nothing may be
// written, or an empty file would replace the user's project.
std::optional<std::string> projectFileBytes(const std::string& designText, const std::string& codeGb);
// A text dialect's editor text encrypted whole with the file password; an
// empty text gives an empty file. Nothing when the encryption failed.
std::optional<std::string> dialectFileBytes(const std::string& textGb);
// Why such a save wrote nothing (GB2312): the password did not come (the
// wait for the keyring ended without its answer, or the box asking for it
// went unanswered), or the encryption failed.
const std::string& encryptionFailedReason();

// A project file and the side file beside it are one save: both are written
// or neither, also when the program is killed in the middle; a project whose
// encryption failed (no bytes) writes neither.
struct ProjectFilesWritten {
    std::string projectPath, sidePath;
    bool encryptionFailed = false;
    WriteOutcome project, side;
    bool written() const { return project && side; }
};
ProjectFilesWritten writeProjectFiles(const std::string& projectPath, const std::optional<std::string>& projectBytes,
                                      const std::string& sideText, LinkPolicy links);

// True when the name ends in ".ZivHTML" (case-sensitive): a project's own name.
bool isProjectFileName(const std::string& name);
// A project name less its final ".ZivHTML"; any other name less its last
// extension (the name a plain page proposes for its project).
std::string projectStem(const std::string& name);
// The side file: a project's stem + ".JM"; any other name whole + ".JM", so
// "index.html" never shares the side file of "index.ZivHTML".
std::string sideFileName(const std::string& projectName);
// The dialect's project a file name stands for: the name itself when it ends
// in the dialect's extension (case-sensitive), else its stem + that extension
// ("index.html" -> "index.ZivHTML", "style.css" -> "style.ZivCSS"), so a plain
// file's own name never receives a project.
std::string proposedProjectName(const std::string& plainName, const std::string& dialect = "HTML");

// A file name without folders: no "/" or "\", no control character, not "."
// or "..", so nothing built from it leaves the folder it is put in or names
// a file the user did not mean.
bool isBaseName(const std::string& gbName);
// The message for a name that is not a base name (GB2312).
const std::string& notBaseNameMessage();
// The name a save or a new project writes under: true when refused, after
// the message that says why (refuseControlCharacterPath's, or notBaseNameMessage).
bool refuseProjectName(const std::string& gbName);

// The folder under the run directory of a dialect ("HTML" -> "/HTML/",
// "JS" -> "/Javascript/"); empty for any other text.
std::string dialectFolder(const std::string& dialect);
// The extension a dialect's project tab carries (".ZivHTML", ".ZivCSS", ...).
std::string dialectExtension(const std::string& dialect);

}  // namespace tarvel
