// What start-up writes outside the window: icon files, file types, the
// dialect folders and the embedded browser's emulation value.
#pragma once

#include <string>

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

void ensureDialectDirectories();

void setBrowserEmulation();
void removeBrowserEmulationSetting();
extern const char* const kBrowserEmulationKey;

}  // namespace tarvel
