// One walk over a line for the translators: the line made half-width (and
// its curly double quotes straight) where asked, where its delimiters stand,
// where the tokens that may be keys start, and which of the classifier's
// marker bytes it holds. A page is walked at once, its lines then read from
// the page's walk.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

enum class Normalise { None, HalfWidth, QuotesAndHalfWidth };

class CutLine {
public:
    // Marker bytes the line holds anywhere, as bits of `markers`; "#" and
    // "=" for the names after them.
    static constexpr uint8_t kLess = 1, kGreater = 2, kColon = 4, kSemicolon = 8, kHash = 16, kEquals = 32;
    // The places the line's bits tell, bit i for byte i of text: a
    // delimiter stands there; a token that may be a key starts there (a
    // byte of 0x80 and above at the line's start or behind a delimiter, on
    // a line that holds one); a marker byte stands there, inside a
    // character too.
    enum Bits { kDelimiters, kKeyStarts, kMarks, kBitKinds };

    std::string_view text;  // the line as the translators read it
    size_t readable = 0;    // bytes that may be read from text.data() on, at least text.size()
    uint8_t markers = 0;
    bool holdsDelimiter = false;

    bool holds(uint8_t marker) const { return markers & marker; }
    size_t words() const { return (text.size() + 63) / 64; }
    // Bits 64w to 64w + 63 of the kind, none past the line's end.
    uint64_t word(Bits kind, size_t w) const { return bits_[kind][w]; }
    bool isDelimiter(size_t at) const { return bits_[kDelimiters][at >> 6] >> (at & 63) & 1; }
    // The first delimiter at or after `from`, else the line's end.
    size_t delimiterFrom(size_t from) const {
        for (size_t w = from >> 6; w < words(); ++w)
            if (const uint64_t bits = word(kDelimiters, w) & (w == from >> 6 ? ~uint64_t{0} << (from & 63) : ~uint64_t{0}))
                return w * 64 + static_cast<size_t>(std::countr_zero(bits));
        return text.size();
    }
    // f(at) for each marker byte c, in line order until f returns false.
    template <typename F>
    void forEachMark(char c, F&& f) const {
        for (size_t w = 0; w < words(); ++w)
            for (uint64_t bits = word(kMarks, w); bits != 0; bits &= bits - 1)
                if (const size_t at = w * 64 + static_cast<size_t>(std::countr_zero(bits)); text[at] == c)
                    if (!f(at)) return;
    }

private:
    friend class LineWalk;
    friend class PageCut;
    std::vector<uint64_t> bits_[kBitKinds];  // words() of them, and a spare one
    std::string normalised_;                 // holds text where normalising changed the line
};

// The line without its CRLF; line.text stays valid while raw and line live.
// Normalising a line and then the whole text it came from gives the same
// bytes: a line starts a character of its text. `readable` bytes from
// raw.data() on may be read (the text goes on past the line); they are
// read in chunks but taken only up to the line's end.
void cutLine(std::string_view raw, Normalise how, CutLine& line, size_t readable = 0);

// A text's lines as forEachLine splits it, each cut as cutLine cuts it: the
// text walked at once, and a line walked on its own only where the page's
// walk leaves it (a character to normalise, or one whose bytes do not pair
// as the walk reads them). The text outlives the cut.
class PageCut {
public:
    PageCut(std::string_view text, Normalise how);
    // f(line) for every line in order, line valid during the call.
    template <typename F>
    void forEachLine(F&& f) {
        CutLine line;
        size_t start = 0;
        for (size_t w = 0; w < lineEnds_.size() && start < text_.size(); ++w)
            for (uint64_t bits = lineEnds_[w]; bits != 0; bits &= bits - 1) {
                const size_t end = w * 64 + static_cast<size_t>(std::countr_zero(bits));
                cut(start, end, line);
                f(static_cast<const CutLine&>(line));
                start = end + 2;
            }
        if (start < text_.size()) {
            cut(start, text_.size(), line);
            f(static_cast<const CutLine&>(line));
        }
    }

private:
    // Words the walk writes every one of: none is zeroed first.
    class Words {
    public:
        void allocate(size_t size) {
            words_.reset(new uint64_t[size]);
            size_ = size;
        }
        size_t size() const { return size_; }
        uint64_t* data() const { return words_.get(); }
        uint64_t& operator[](size_t w) const { return words_[w]; }

    private:
        std::unique_ptr<uint64_t[]> words_;
        size_t size_ = 0;
    };

    void walk();
    static bool anyBit(const Words& bits, size_t start, size_t end);
    void cut(size_t start, size_t end, CutLine& line) const;

    const std::string_view text_;
    const Normalise how_;
    bool walked_ = false;  // else every line is walked on its own
    Words bits_[CutLine::kBitKinds];
    Words lineEnds_;  // the CR of each CRLF
    Words alone_;     // bytes that leave their line to its own walk
};

}  // namespace tarvel
