// The pinyin-initial filter shared by the HTML, CSS and JavaScript hint lists:
// typed Latin letters pick the Chinese keywords whose characters they begin.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// One editor's filter state, held in the global state.
struct PinyinFilterSet {
    std::vector<std::string>& typedLetters;
    std::vector<std::string>& acceptedLetters;  // nine slots
    std::string& candidate;                     // the candidate under test
    int32_t& typedCount;
};

PinyinFilterSet htmlPinyinFilterSet();
PinyinFilterSet cssPinyinFilterSet();
PinyinFilterSet jsPinyinFilterSet();

// The initial of one GB2312 character ("b", "zh" ...); empty when it has none.
using InitialFunction = std::string (*)(std::string_view gbChar);
std::string defaultPinyinInitial(std::string_view gbChar);

// The most letters the filter looks at; from one more on nothing matches.
constexpr size_t kMaxFilterLetters = 9;

// Typing pass: appends the letter to the typed letters and returns the
// candidates that the letters now select, in candidate order. Writes the
// accepted letter of this count when anything matched. The letter count and
// the list are the caller's.
std::vector<std::string> filterHintsByPinyinInitials(PinyinFilterSet set,
                                                     const std::vector<std::string>& candidates,
                                                     const std::string& letter,
                                                     InitialFunction initial = defaultPinyinInitial);

// After a Backspace: the candidates the remaining typed letters select.
std::vector<std::string> refilterByPinyin(const std::vector<std::string>& typedLetters,
                                          const std::vector<std::string>& candidates,
                                          InitialFunction initial = defaultPinyinInitial);

// A Backspace takes the last typed letter, whatever it deleted.
void dropLastTypedLetter(PinyinFilterSet set);
// Forgets the typed letters: the next letter starts a new sequence.
void clearTypedLetters(PinyinFilterSet set);

// The typed letters as one text ("bg").
std::string joinedLetters(const std::vector<std::string>& letters);

// Entries whose first bytes equal the fragment, in table order.
std::vector<std::string> entriesWithPrefix(const std::vector<std::string>& entries,
                                           std::string_view fragment);

}  // namespace tarvel
