// Small text steps the hint handlers share: searches and trims on GB2312
// texts and the quoted file path.
#pragma once

#include <string>

namespace tarvel {

// 0-based index of the last c, -1 when absent.
int lastIndex(const std::string& s, char c);
bool contains(const std::string& s, const std::string& part);
std::string trimLeft(const std::string& s);
std::string trimBlanks(const std::string& s);
// The text after the last c; all of s when it holds none.
std::string afterLast(const std::string& s, char c);

// A chosen file's path in double quotes, as its URL path.
std::string quotedPath(const std::string& path);

}  // namespace tarvel
