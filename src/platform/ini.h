// Reading and writing ini settings files in GB2312: sections, keys, defaults.
#pragma once

#include "platform/files.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

// How a value's own blanks are read: trimmed (with its quotes removed), or
// every byte after the "=" as it stands, for switches compared whole.
enum class IniValueBlanks { Trimmed, Kept };

// Sections and keys are matched without regard to ASCII case; blanks around
// keys are ignored, blanks around values by default. A missing file, section
// or key gives the default.
std::string readIniValue(const std::string& gbPath, const std::string& section,
                         const std::string& key, const std::string& defaultValue = {},
                         IniValueBlanks blanks = IniValueBlanks::Trimmed);
// Writes one value, creating the file, the section or the key as needed and
// keeping every other line as it was. The file is the program's own: a link
// at its place is replaced, never written through.
WriteOutcome writeIniValue(const std::string& gbPath, const std::string& section, const std::string& key,
                           const std::string& value);
// Several values in one write, each placed as writeIniValue would place it in
// turn: all of them reach the file or none does.
struct IniEntry {
    std::string section, key, value;
};
WriteOutcome writeIniValues(const std::string& gbPath, const std::vector<IniEntry>& entries);

// The same over the file's text.
std::optional<std::string> iniValueIn(const std::string& text, const std::string& section,
                                      const std::string& key, IniValueBlanks blanks = IniValueBlanks::Trimmed);
std::string withIniValue(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value);

}  // namespace tarvel
