// Pinyin initials of Chinese characters, for the hint lists' letter filter.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

// The initial of the GB2312 character at the start of gb, from its first
// reading: one lower-case letter, or "zh", "ch", "sh". A syllable without a
// consonant gives its vowel ("a" for 爱). Anything that is not a Chinese
// character gives "", which no typed letter matches.
std::string pinyinInitial(std::string_view gb);

}  // namespace tarvel
