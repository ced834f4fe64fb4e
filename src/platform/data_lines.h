// The compiled-in data tables: UTF-8 files with one table line per text line.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

// The lines of a resource such as ":/editors/html_tag_hints.txt", each
// converted to GB2312; a final line feed adds no empty line. Empty when the
// resource is missing.
std::vector<std::string> resourceLines(const std::string& resourcePath);

}  // namespace tarvel
