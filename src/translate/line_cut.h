// One walk over a line for the translators: the line made half-width (and
// its curly double quotes straight) where asked, where its delimiters stand
// and which of the classifier's marker bytes it holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

enum class Normalise { None, HalfWidth, QuotesAndHalfWidth };

struct CutLine {
    // Marker bytes the line holds anywhere, as bits of `markers`; "#" for
    // the names after it.
    static constexpr uint8_t kLess = 1, kGreater = 2, kColon = 4, kSemicolon = 8, kHash = 16;

    std::string_view text;  // the line as the translators read it
    uint8_t markers = 0;
    std::string normalised;        // holds text where normalising changed the line
    std::vector<uint32_t> places;  // the first delimiterCount: where its delimiters stand, ascending
    size_t delimiterCount = 0;

    bool holds(uint8_t marker) const { return markers & marker; }
    std::span<const uint32_t> delimiters() const { return {places.data(), delimiterCount}; }
};

// The line without its CRLF; line.text stays valid while raw and line live.
// Normalising a line and then the whole text it came from gives the same
// bytes: a line starts a character of its text.
void cutLine(std::string_view raw, Normalise how, CutLine& line);

}  // namespace tarvel
