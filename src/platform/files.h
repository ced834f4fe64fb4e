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
void setRunDirectory(const std::string& gbPath);
// runDirectory() + "/" + relative, with "\" turned into "/".
std::string runPath(const std::string& relative);
std::string toNativeSeparators(const std::string& gbPath);

std::optional<std::string> readFileBytes(const std::string& gbPath);
// Replaces an existing file through a temporary file and a rename, so a
// failed write leaves the previous file as it was.
bool writeFileBytes(const std::string& gbPath, const std::string& bytes);
// The whole file when it is a regular file of at most maxBytes; nothing for
// a FIFO, a device, a folder or a larger file, so the read can neither
// block nor exhaust memory.
std::optional<std::string> readRegularFileBytes(const std::string& gbPath, size_t maxBytes);
// A regular file, symbolic links followed: no folder, FIFO or device.
bool isRegularFile(const std::string& gbPath);
bool fileExists(const std::string& gbPath);
bool directoryExists(const std::string& gbPath);
bool createDirectory(const std::string& gbPath);
bool removeDirectoryRecursively(const std::string& gbPath);
bool removeFile(const std::string& gbPath);
// Names (not paths) of the files in a folder matching a wildcard such as "*.ZivHTML".
std::vector<std::string> listFiles(const std::string& gbDir, const std::string& pattern = "*");

// The text after the last "/", and the folder before it.
std::string fileNameOf(const std::string& gbPath);
std::string folderOf(const std::string& gbPath);

}  // namespace tarvel
