// Small text steps the hint handlers share: searches and trims on GB2312
// texts, the typed-letter run check and the quoted file path.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

// 0-based index of the last c, -1 when absent.
int lastIndex(const std::string& s, char c);
bool contains(const std::string& s, const std::string& part);
std::string trimLeft(const std::string& s);
std::string trimBlanks(const std::string& s);
// The text after the last c; all of s when it holds none.
std::string afterLast(const std::string& s, char c);

// The typed letters still stand right before the caret, where they began.
bool typedRunStandsBefore(const std::vector<std::string>& letters, int replaceStart, int caret,
                          const std::string& beforeUtf8);
// The typed letters still stand at replaceStart in the editor's text.
bool typedRunStandsAt(const std::vector<std::string>& letters, int replaceStart, const std::string& editorUtf8);

// A file path in double quotes; a quote inside it would end the value early.
std::string quotedPath(const std::string& path);

}  // namespace tarvel
