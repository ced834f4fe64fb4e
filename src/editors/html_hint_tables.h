// The HTML editor's two embedded tables: the tag hint list and the
// tag-attribute table (GB2312, CRLF between lines, none after the last).
#pragma once

#include <string>
#include <vector>

namespace tarvel {

// The 84 Chinese tag names as one constant text.
const std::string& htmlTagHintText();
// The tag-attribute table: lines "tag-attr,attr,...".
const std::string& htmlTagAttributeTableText();

// Fills globals().htmlTagHints from the tag hint list.
void loadHtmlTagHints();

struct TagAttributeLine {
    std::string tag;
    std::vector<std::string> attributes;
};
// One table line split: the tag before the first "-", the attributes after it.
TagAttributeLine splitTagAttributeLine(const std::string& line);
// Every table line, in table order.
const std::vector<TagAttributeLine>& htmlTagAttributeLines();

}  // namespace tarvel
