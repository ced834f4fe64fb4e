// File-type registration: the four classes-root values of a type, and as its
// Linux counterpart a shared-MIME-info package and a desktop entry.
#pragma once

#include <string>

namespace tarvel {

// exePath, extension (without the dot) and iconPath are GB2312. True when
// all four registry writes succeeded; the desktop files are extra and their
// failure does not fail the registration.
bool registerFileAssociation(const std::string& exePath, const std::string& extension,
                             const std::string& iconPath, bool clearUserChoice);

// Whether registering runs the desktop's database tools afterwards (tests
// switch it off so no process outlives their temporary folders).
// Returns the setting it replaces.
bool setDesktopRefreshEnabled(bool enabled);

// The texts the desktop side writes (UTF-8), for one extension.
std::string mimeTypeOf(const std::string& extension);  // "application/x-zivhtml"
std::string mimePackageText(const std::string& extension);
std::string desktopEntryText(const std::string& exePath, const std::string& extension,
                             const std::string& iconPath);
// The Exec key's program argument, quoted as desktop entries want it.
std::string quotedExecArgument(const std::string& utf8Path);

}  // namespace tarvel
