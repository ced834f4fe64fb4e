// Starting other programs and opening documents, folders and addresses.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

// Starts a program with its arguments, no shell in between. The program is
// a path or a name looked up on PATH; a few Windows tools ("calc.exe",
// "mspaint.exe", "notepad.exe") stand for the desktop's own.
bool runProgram(const std::string& gbProgram, const std::vector<std::string>& gbArguments = {});
// The Linux program that stands for a Windows tool's name, or the name itself.
std::string programFor(const std::string& gbProgram);
// Opens a file or folder with the program the desktop associates with it.
bool openDocument(const std::string& gbPath);
// Opens an address (http:, https:, file: or a local path) in its program.
bool openUrl(const std::string& gbAddress);
// The shell's note that file associations changed; the desktop's database
// of types is refreshed when its tool is there.
void notifyAssociationsChanged();
// The folder that stands for the system directory, created when missing,
// with a "/" at its end as the system's own path has.
std::string systemFolder();
void beep();

}  // namespace tarvel
