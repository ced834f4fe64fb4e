// What start-up writes outside the window: icon files, file types, the
// dialect folders and the embedded browser's emulation value.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

// The executable's file name and the full path of the running program, GB2312.
std::string executableFileName();
std::string programPath();

// The icon folder (the system folder's stand-in), ending with "/".
std::string iconFolder();
// Writes the three embedded icons that are missing from the folder.
void writeMissingIconFiles(const std::string& folder);
// Registers the six dialect types unless the classes root marks them "qozfile".
void registerDialectFileTypes(const std::string& program, const std::string& folder);

// The folders under the run directory the program writes into: the six
// dialect folders (saves), "测试程序" (test compiles and the live preview) and
// "例程" (examples). Makes the missing ones, the run directory too, and gives
// back the paths that are still no folder (a file in the way, no right to write).
std::vector<std::string> ensureRunFolders();
// One warning naming every folder start-up could not make; none when all are there.
void reportMissingRunFolders(const std::vector<std::string>& paths);
// Saves killed in the run folder's own folders are finished or undone, and
// their leftover temporary files removed.
void tidyRunFolders();

void setBrowserEmulation();
void removeBrowserEmulationSetting();
extern const char* const kBrowserEmulationKey;

}  // namespace tarvel
