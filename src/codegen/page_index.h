// A page's lines split once, with the lines each of a set of names stands in,
// found in one pass over the text: a group's rewrites each find their own
// lines without a search of the whole page per member.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvel {

class PageIndex {
public:
    PageIndex(std::string_view page, const std::vector<std::string>& names);

    std::vector<std::string>& lines() { return lines_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines, numbered from 1 and ascending, whose text held the name
    // (as a substring), as typed or in a form its id or selector is written
    // in, when the index was built; the name is one of those given, else the
    // answer is every line.
    const std::vector<size_t>& linesHolding(std::string_view name) const;

private:
    std::vector<std::string> lines_;
    std::unordered_map<std::string, std::vector<size_t>> holding_;
    mutable std::vector<size_t> everyLine_;
};

}  // namespace tarvel
