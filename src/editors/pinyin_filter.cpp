// Matching typed letters against the pinyin initials of hint candidates.
#include "editors/pinyin_filter.h"

#include "core/globals.h"
#include "platform/pinyin.h"

namespace tarvel {

namespace {

// The initial of the candidate's k-th character (k from 0); a candidate's
// characters are its byte pairs. Empty past the end.
std::string initialAt(const std::string& candidate, size_t k, InitialFunction initial) {
    const size_t at = 2 * k;
    if (at + 2 > candidate.size()) return {};
    return initial(std::string_view(candidate).substr(at, 2));
}

// "z" matches "z" and, with the h form, "zh"; an empty letter matches nothing.
bool letterMatches(const std::string& letter, const std::string& init, bool allowH) {
    if (letter.empty() || init.empty()) return false;
    if (init == letter) return true;
    return allowH && init.size() == letter.size() + 1 && init.compare(0, letter.size(), letter) == 0 &&
           init.back() == 'h';
}

bool typingPassMatches(const std::string& candidate, const std::vector<std::string>& accepted,
                       const std::string& last, size_t n, InitialFunction initial) {
    if (n == 0 || n > kMaxFilterLetters) return false;
    const bool allowH = n <= 4;
    for (size_t k = 0; k < n; ++k) {
        const std::string& letter = k + 1 == n ? last : accepted[k];
        if (!letterMatches(letter, initialAt(candidate, k, initial), allowH)) return false;
    }
    return true;
}

bool refilterMatches(const std::string& candidate, const std::vector<std::string>& typed,
                     InitialFunction initial) {
    const size_t n = typed.size();
    if (n == 0 || n > kMaxFilterLetters) return false;
    if (n == 1) {
        const std::string first = initialAt(candidate, 0, initial);
        return !first.empty() && !typed[0].empty() && first[0] == typed[0][0];
    }
    for (size_t k = 0; k < n; ++k)
        if (initialAt(candidate, k, initial) != typed[k] || typed[k].empty()) return false;
    return true;
}

}  // namespace

PinyinFilterSet htmlPinyinFilterSet() {
    Globals& g = globals();
    return {g.htmlTypedLetters, g.htmlAcceptedLetters, g.htmlHintCandidate, g.htmlTypedCount};
}
PinyinFilterSet cssPinyinFilterSet() {
    Globals& g = globals();
    return {g.cssTypedLetters, g.cssAcceptedLetters, g.cssHintCandidate, g.cssTypedCount};
}
PinyinFilterSet jsPinyinFilterSet() {
    Globals& g = globals();
    return {g.jsTypedLetters, g.jsAcceptedLetters, g.jsHintCandidate, g.jsTypedCount};
}

std::string defaultPinyinInitial(std::string_view gbChar) { return pinyinInitial(gbChar); }

std::vector<std::string> filterHintsByPinyinInitials(PinyinFilterSet set,
                                                     const std::vector<std::string>& candidates,
                                                     const std::string& letter,
                                                     InitialFunction initial) {
    set.typedLetters.push_back(letter);
    if (set.acceptedLetters.size() < kMaxFilterLetters) set.acceptedLetters.resize(kMaxFilterLetters);
    const size_t n = set.typedLetters.size();
    std::vector<std::string> matches;
    for (const std::string& candidate : candidates) {
        set.candidate = candidate;
        if (typingPassMatches(candidate, set.acceptedLetters, letter, n, initial)) matches.push_back(candidate);
    }
    if (!matches.empty()) set.acceptedLetters[n - 1] = letter;
    return matches;
}

std::vector<std::string> refilterByPinyin(const std::vector<std::string>& typedLetters,
                                          const std::vector<std::string>& candidates,
                                          InitialFunction initial) {
    std::vector<std::string> matches;
    for (const std::string& candidate : candidates)
        if (refilterMatches(candidate, typedLetters, initial)) matches.push_back(candidate);
    return matches;
}

void dropLastTypedLetter(PinyinFilterSet set) {
    if (!set.typedLetters.empty()) set.typedLetters.pop_back();
    if (set.typedCount > 0) --set.typedCount;
}

void clearTypedLetters(PinyinFilterSet set) {
    set.typedLetters.clear();
    set.typedCount = 0;
}

std::string joinedLetters(const std::vector<std::string>& letters) {
    std::string out;
    for (const std::string& l : letters) out += l;
    return out;
}

std::vector<std::string> entriesWithPrefix(const std::vector<std::string>& entries,
                                           std::string_view fragment) {
    std::vector<std::string> out;
    for (const std::string& e : entries)
        if (std::string_view(e).substr(0, fragment.size()) == fragment && e.size() >= fragment.size())
            out.push_back(e);
    return out;
}

}  // namespace tarvel
