// The JavaScript reference: its name table and help texts, and the look-up of
// a tree item below the Javascript root.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

// Appends the name table's lines to names and makes helpTexts the parallel help texts.
void loadJsReference(std::vector<std::string>& names, std::vector<std::string>& helpTexts);

// The help text for item text and parent text, or nothing when no line matches.
std::optional<std::string> jsReferenceHelp(const std::string& text, const std::string& parent);

}  // namespace tarvel
