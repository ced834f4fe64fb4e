// The names' lines, found by one multi-name scan (Aho-Corasick) of the page.
#include "codegen/page_index.h"

#include "codegen/element_identity.h"
#include "platform/text.h"

#include <algorithm>
#include <deque>

namespace tarvel {

// The names' automaton: a trie with fall-back links; each state lists the
// names that end there, its own and those of its fall-backs.
class NameAutomaton {
public:
    explicit NameAutomaton(const std::vector<const std::string*>& names) {
        states_.emplace_back();
        for (size_t id = 0; id < names.size(); ++id) add(*names[id], id);
        link();
    }
    // Calls found(id) for every name ending at each byte of the text.
    template <typename Found>
    void scan(std::string_view text, Found found) const {
        int s = 0;
        for (const char c : text) {
            s = step(s, static_cast<unsigned char>(c));
            for (const size_t id : states_[s].ends) found(id);
        }
    }

private:
    struct State {
        std::vector<std::pair<unsigned char, int>> next;  // sorted by byte
        int fallBack = 0;
        std::vector<size_t> ends;
    };

    int child(int s, unsigned char c) const {
        const auto& n = states_[s].next;
        const auto it = std::lower_bound(n.begin(), n.end(), std::make_pair(c, 0),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return it != n.end() && it->first == c ? it->second : -1;
    }
    int step(int s, unsigned char c) const {
        for (;;) {
            if (const int t = child(s, c); t >= 0) return t;
            if (s == 0) return 0;
            s = states_[s].fallBack;
        }
    }
    void add(const std::string& name, size_t id) {
        int s = 0;
        for (const char ch : name) {
            const auto c = static_cast<unsigned char>(ch);
            int t = child(s, c);
            if (t < 0) {
                t = static_cast<int>(states_.size());
                auto& n = states_[s].next;
                n.insert(std::upper_bound(n.begin(), n.end(), std::make_pair(c, 0),
                                          [](const auto& a, const auto& b) { return a.first < b.first; }),
                         {c, t});
                states_.emplace_back();
            }
            s = t;
        }
        states_[s].ends.push_back(id);
    }
    void link() {
        std::deque<int> queue;
        for (const auto& [c, t] : states_[0].next) queue.push_back(t);
        while (!queue.empty()) {
            const int s = queue.front();
            queue.pop_front();
            for (const auto& [c, t] : states_[s].next) {
                const int f = s == 0 ? 0 : step(states_[s].fallBack, c);
                states_[t].fallBack = f == t ? 0 : f;
                const std::vector<size_t>& inherited = states_[states_[t].fallBack].ends;
                states_[t].ends.insert(states_[t].ends.end(), inherited.begin(), inherited.end());
                queue.push_back(t);
            }
        }
    }

    std::vector<State> states_;
};

namespace {

// The names (by their place in found_) a line holds in any of their forms.
std::vector<size_t> namesIn(const NameAutomaton& automaton, const std::vector<size_t>& nameOfForm,
                            std::string_view line) {
    std::vector<size_t> ids;
    automaton.scan(line, [&](size_t form) { ids.push_back(nameOfForm[form]); });
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace

PageIndex::PageIndex(std::string_view page, const std::vector<std::string>& names) : lines_(splitLines(page)) {
    index(names);
}

PageIndex::PageIndex(std::vector<std::string> lines, const std::vector<std::string>& names)
    : lines_(std::move(lines)) {
    index(names);
}

PageIndex::PageIndex(PageIndex&&) noexcept = default;
PageIndex& PageIndex::operator=(PageIndex&&) noexcept = default;
PageIndex::~PageIndex() = default;

void PageIndex::index(const std::vector<std::string>& names) {
    // A name is sought in every form its id and selector are written in; a
    // name written as typed is its only form.
    std::vector<std::string> forms;
    for (const std::string& name : names) {
        if (name.empty() || !holding_.emplace(name, std::vector<size_t>{}).second) continue;
        found_.push_back(&holding_[name]);
        for (std::string& form : writtenForms(name)) {
            forms.push_back(std::move(form));
            nameOfForm_.push_back(found_.size() - 1);
        }
    }
    std::vector<const std::string*> distinct;
    for (const std::string& form : forms) distinct.push_back(&form);
    automaton_ = std::make_unique<NameAutomaton>(distinct);
    for (size_t k = 1; k <= lines_.size(); ++k)
        automaton_->scan(lines_[k - 1], [&](size_t form) {
            std::vector<size_t>& at = *found_[nameOfForm_[form]];
            if (at.empty() || at.back() != k) at.push_back(k);
        });
}

void PageIndex::reindexLines(const std::vector<std::pair<size_t, std::string>>& changed) {
    for (const auto& [k, before] : changed) {
        const std::vector<size_t> was = namesIn(*automaton_, nameOfForm_, before);
        const std::vector<size_t> now = namesIn(*automaton_, nameOfForm_, lines_[k - 1]);
        for (const size_t id : was)
            if (!std::binary_search(now.begin(), now.end(), id)) {
                std::vector<size_t>& at = *found_[id];
                if (const auto it = std::lower_bound(at.begin(), at.end(), k); it != at.end() && *it == k) at.erase(it);
            }
        for (const size_t id : now)
            if (!std::binary_search(was.begin(), was.end(), id)) {
                std::vector<size_t>& at = *found_[id];
                at.insert(std::lower_bound(at.begin(), at.end(), k), k);
            }
    }
}

const std::vector<size_t>& PageIndex::linesHolding(std::string_view name) const {
    const auto it = holding_.find(std::string(name));
    if (it != holding_.end()) return it->second;
    if (everyLine_.size() != lines_.size()) {
        everyLine_.resize(lines_.size());
        for (size_t k = 0; k < everyLine_.size(); ++k) everyLine_[k] = k + 1;
    }
    return everyLine_;
}

}  // namespace tarvel
