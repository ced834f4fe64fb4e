// Reading and writing ini settings files in GB2312: sections, keys, defaults.
#pragma once

#include <optional>
#include <string>

namespace tarvel {

// Sections and keys are matched without regard to ASCII case; blanks around
// keys and values are ignored. A missing file, section or key gives the default.
std::string readIniValue(const std::string& gbPath, const std::string& section,
                         const std::string& key, const std::string& defaultValue = {});
// Writes one value, creating the file, the section or the key as needed and
// keeping every other line as it was. False when the file cannot be written.
bool writeIniValue(const std::string& gbPath, const std::string& section, const std::string& key,
                   const std::string& value);

// The same over the file's text.
std::optional<std::string> iniValueIn(const std::string& text, const std::string& section,
                                      const std::string& key);
std::string withIniValue(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value);

}  // namespace tarvel
