// Files and folders. Paths are GB2312 texts with "/" separators; the run
// directory is the program's folder unless TARVEL_HOME names another.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

std::string runDirectory();
// The program's arguments, its own path left out.
std::vector<std::string> commandLineArguments();
// Tests point the run directory elsewhere; an empty text restores the default.
// Returns the override it replaces.
std::string setRunDirectory(const std::string& gbPath);
// runDirectory() + "/" + relative, with "\" turned into "/".
std::string runPath(const std::string& relative);
std::string toNativeSeparators(const std::string& gbPath);

// The whole content of a regular file. Anything else (a folder, a FIFO, a
// device) is refused at once rather than blocking or reading without end;
// reason (GB2312) then says why.
std::optional<std::string> readFileBytes(const std::string& gbPath, std::string* reason = nullptr);
// The whole file when it is a regular file of at most maxBytes; nothing for
// a FIFO, a device, a folder or a larger file, so the read can neither
// block nor exhaust memory.
std::optional<std::string> readRegularFileBytes(const std::string& gbPath, size_t maxBytes);
// A regular file, symbolic links followed: no folder, FIFO or device.
bool isRegularFile(const std::string& gbPath);

// Paths the program picks itself never write through a symbolic link: a
// planted link would send the bytes to a file of someone else's choosing.
enum class LinkPolicy {
    // A link at the target is replaced by a regular file; a folder that is a
    // link is used only when the link and its folder are the user's own.
    ReplaceLink,
    // A path the user chose in a dialog: written through to the link's target.
    FollowLink,
};
enum class FileAccess {
    Usual,    // a new file gets the usual permissions, an existing one keeps its own
    Private,  // owner only (0600) from the first byte: secrets, the registry stand-in
};
struct WriteOutcome {
    bool written = false;
    std::string reason;  // GB2312, why the write failed; empty when written
    explicit operator bool() const { return written; }
};
// Whole-file write that survives a full disk and a crash: the bytes go to a
// new file in the target's folder, every write is checked, the file is synced
// and renamed over the target, then the folder is synced. On any failure the
// new file is removed and the old one stays as it was, byte for byte.
WriteOutcome writeFileBytes(const std::string& gbPath, const std::string& bytes,
                            LinkPolicy links = LinkPolicy::ReplaceLink,
                            FileAccess access = FileAccess::Usual);
// Files that belong together (a project and its side file) are saved as one:
// all are written and synced, what stood at their targets keeps a second
// name, and a record of the pending save is kept in each of their folders
// while they are renamed into place, then removed. After a kill at any point,
// tidyInterruptedSaves in any of the folders gives back the old files or the
// new ones, never a mix. A failure, also of a rename after another one,
// leaves every old file as it was.
struct FileWrite {
    std::string gbPath;
    const std::string* bytes = nullptr;
};
std::vector<WriteOutcome> writeFilesTogether(const std::vector<FileWrite>& files,
                                             LinkPolicy links = LinkPolicy::ReplaceLink);
// The program's own throwaway files (the preview page): replaced atomically,
// never through a link, without the syncs a kept file needs.
WriteOutcome replaceThrowawayFile(const std::string& gbPath, const std::string& bytes);
// A save killed in a folder: its pending pair is finished when its files are
// whole, undone when not; the program's own temporary files no save holds
// any longer are removed. Nothing else in the folder is touched. Every save
// does this for its folder; start-up and opening a file do it too.
void tidyInterruptedSaves(const std::string& gbFolder);

// The file and the reason on two lines, for the message after a failed write.
std::string writeFailureText(const std::string& gbPath, const WriteOutcome& outcome);

// A regular file this process may open for reading (tried without blocking).
bool isReadableFile(const std::string& gbPath);
bool fileExists(const std::string& gbPath);
// Whether two paths name one file: the same file where both exist (links
// followed), else the same path once made absolute and clean.
bool isSameFile(const std::string& gbPathA, const std::string& gbPathB);
bool directoryExists(const std::string& gbPath);
bool createDirectory(const std::string& gbPath);
// The folder with all it holds; a link in the folder's place is removed itself, never followed.
bool removeDirectoryRecursively(const std::string& gbPath);
bool removeFile(const std::string& gbPath);
// Names (not paths) of the files in a folder matching a wildcard such as "*.ZivHTML".
std::vector<std::string> listFiles(const std::string& gbDir, const std::string& pattern = "*");

// The text after the last "/", and the folder before it.
std::string fileNameOf(const std::string& gbPath);
std::string folderOf(const std::string& gbPath);

// Tests stand in for a full disk or a failing sync: after writesBeforeFull
// more write calls every write fails as on a full disk (-1: never).
struct WriteFaults {
    int writesBeforeFull = -1;
    bool syncFails = false;
    // The saves of writeFilesTogether stop after this many renames, as a kill
    // would (-1: never); the rest of the save does not run.
    int renamesBeforeKill = -1;
    // Their rename of this file (from 0) fails as on a failing disk (-1: none).
    int renameFailsAt = -1;
};
void setWriteFaultsForTesting(WriteFaults faults);

}  // namespace tarvel
