// A page's lines split once, with the lines each of a set of names stands in,
// found in one pass over the text: a group's rewrites each find their own
// lines without a search of the whole page per member.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvel {

class NameAutomaton;

class PageIndex {
public:
    PageIndex(std::string_view page, const std::vector<std::string>& names);
    // The same over lines already split.
    PageIndex(std::vector<std::string> lines, const std::vector<std::string>& names);
    PageIndex(PageIndex&&) noexcept;
    PageIndex& operator=(PageIndex&&) noexcept;
    ~PageIndex();

    std::vector<std::string>& lines() { return lines_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines, numbered from 1 and ascending, whose text held the name
    // (as a substring), as typed or in a form its id or selector is written
    // in, when the index was built; the name is one of those given, else the
    // answer is every line.
    const std::vector<size_t>& linesHolding(std::string_view name) const;
    // Whether the name is one of those given.
    bool indexes(std::string_view name) const { return holding_.contains(std::string(name)); }
    // After lines were changed in place (each given with its number and the
    // text it had before): the names they hold are found again, so the index
    // is what one built on the text as it now stands would be.
    void reindexLines(const std::vector<std::pair<size_t, std::string>>& changed);

private:
    void index(const std::vector<std::string>& names);

    std::vector<std::string> lines_;
    std::unique_ptr<NameAutomaton> automaton_;
    std::vector<std::vector<size_t>*> found_;  // each name's lines, by the name's place
    std::vector<size_t> nameOfForm_;            // the automaton's forms' names, by place
    std::unordered_map<std::string, std::vector<size_t>> holding_;
    mutable std::vector<size_t> everyLine_;
};

}  // namespace tarvel
