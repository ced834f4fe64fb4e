// A file named on the command line: its dialect by extension, then the tab.
#pragma once

#include <optional>
#include <string>

namespace tarvel {

class MainWindow;

// The text after the last "." (the whole argument when it holds none).
std::string extensionOf(const std::string& argument);
// The project page 0 to 5 whose four extension forms hold the extension
// (whole, case-sensitive), or nothing.
std::optional<int> dialectPageOfExtension(const std::string& extension);

// The first argument after the program's own path, GB2312; empty for none.
std::string getFirstCommandLineArgument();
// Tests set the argument the program sees; nullopt goes back to the real one.
void setCommandLineArgumentOverride(std::optional<std::string> argument);

void openCommandLineFile(MainWindow& window);
void openCommandLineFile(MainWindow& window, const std::string& argument);

}  // namespace tarvel
