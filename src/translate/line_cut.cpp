// The translators' walk over a line, character by character as gbCharLength
// reads them, with one table lookup a byte.
#include "translate/line_cut.h"

#include "platform/text.h"
#include "translate/keyword_table.h"

#include <array>
#include <cstring>

namespace tarvel {
namespace {

// Per byte: whether a character starting with it is a delimiter or longer
// than one byte (gbCharLength), whether it may be normalised, and the
// marker bit the byte itself stands for.
enum : uint8_t { kDelimiter = 1, kLead = 2, kNormalisable = 4 };
constexpr int kMarkerShift = 3;

using ByteTable = std::array<uint8_t, 256>;

const ByteTable& byteTable() {
    static const ByteTable table = [] {
        ByteTable t{};
        for (int b = 0x81; b < 0xFF; ++b) t[static_cast<size_t>(b)] = kLead;
        t[0xA1] |= kNormalisable;
        t[0xA3] |= kNormalisable;
        for (const std::string& d : tokenDelimiters())
            if (d.size() == 1) t[static_cast<unsigned char>(d[0])] = kDelimiter;
        const std::pair<char, uint8_t> markers[] = {
            {'<', CutLine::kLess}, {'>', CutLine::kGreater}, {':', CutLine::kColon}, {';', CutLine::kSemicolon},
            {'#', CutLine::kHash}};
        for (const auto& [byte, bit] : markers) t[static_cast<unsigned char>(byte)] |= bit << kMarkerShift;
        return t;
    }();
    return table;
}

// The ASCII byte the two-byte character becomes, or -1.
int normalisedByte(Normalise how, unsigned lead, unsigned trail) {
    if (how == Normalise::None) return -1;
    if (how == Normalise::QuotesAndHalfWidth)
        if (const int quote = straightQuoteOf(lead, trail); quote >= 0) return quote;
    return halfWidthOf(lead, trail);
}

// Eight bytes at once: one bit per byte in a word of 8.
constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

unsigned gatheredHighBits(uint64_t word) {
    return static_cast<unsigned>(((word >> 7) & kOnes) * 0x0102040810204080u >> 56);
}

unsigned bytesEqual(uint64_t word, unsigned char byte) {
    const uint64_t v = word ^ (kOnes * byte);
    return gatheredHighBits(~(((v & ~kHighBits) + ~kHighBits) | v) & kHighBits);
}

// For the eight bytes of a block whose first byte is a trail byte or not
// (carry), which are trail bytes when every byte of 0x81 and above but 0xFF
// (the high bits) starts a two-byte character: the trail bits, and bit 8
// when the last byte starts a character whose trail is the next block's.
using TrailTable = std::array<std::array<uint16_t, 256>, 2>;

const TrailTable& trailTable() {
    static const TrailTable table = [] {
        TrailTable t{};
        for (unsigned carry = 0; carry < 2; ++carry)
            for (unsigned high = 0; high < 256; ++high) {
                unsigned trails = 0, trail = carry;
                for (unsigned k = 0; k < 8; ++k) {
                    if (trail) trails |= 1u << k;
                    trail = !trail && (high >> k & 1);
                }
                t[carry][high] = static_cast<uint16_t>(trails | trail << 8);
            }
        return t;
    }();
    return table;
}

// One line's walk; positions of delimiters are in the normalised line.
class LineWalk {
public:
    LineWalk(std::string_view raw, Normalise how, CutLine& line)
        : raw_(raw), bytes_(reinterpret_cast<const unsigned char*>(raw.data())), how_(how), line_(line) {
        if (line.places.size() < raw.size() + 1) line.places.resize(raw.size() + 1);
        slot_ = line.places.data();
        line.normalised.clear();
    }

    void run() {
        const size_t size = raw_.size();
        size_t i = 0;
        bool carry = false;  // bytes_[i] is the trail byte of bytes_[i - 1]
        while (i + 8 <= size) {
            if (!block(i, carry)) {
                // The block holds what the word test leaves to the byte walk.
                size_t at = i - carry;
                while (at < i + 8) at = character(at);
                i = at;
                carry = false;
            }
        }
        for (size_t at = i - carry; at < size;) at = character(at);
        finish();
    }

private:
    // One character at a character start; where the next one starts.
    size_t character(size_t i) {
        const size_t size = raw_.size();
        const unsigned c = bytes_[i];
        const unsigned entry = table_[c];
        const size_t lead = (entry >> 1 & 1) & (i + 1 < size);
        const unsigned c2 = bytes_[i + lead];
        // Without a branch on lead, which text mixing scripts makes unpredictable.
        const unsigned special = (entry >> 2 & 1) | (c2 - 0x30u <= 9u);
        if (lead & special) [[unlikely]] {
            if (c2 - 0x30u <= 9u && i + 3 < size) {
                markers_ |= table_[c2] | table_[bytes_[i + 2]] | table_[bytes_[i + 3]];
                return i + 4;
            }
            if (const int b = normalisedByte(how_, c, c2); b >= 0) {
                line_.normalised.append(raw_.substr(run_, i - run_));
                line_.normalised += static_cast<char>(b);
                single(table_[static_cast<unsigned>(b)], i);
                run_ = i + 2;
                ++dropped_;
                return i + 2;
            }
        }
        // A lead byte is no marker and no delimiter: its trail byte may be a marker.
        markers_ |= table_[c2];
        single(entry, i);
        return i + 1 + lead;
    }

    void single(unsigned entry, size_t at) {
        markers_ |= entry;
        slot_[count_] = static_cast<uint32_t>(at - dropped_);
        count_ += entry & kDelimiter;
    }

    // Eight bytes from i, when no 0x80 or 0xFF byte, no character to
    // normalise and no trail byte below 0x80 is among them; false otherwise.
    bool block(size_t& i, bool& carry) {
        uint64_t word;
        std::memcpy(&word, bytes_ + i, 8);
        const unsigned high = gatheredHighBits(word);
        const unsigned trailsAndCarry = trailTable()[carry][high];
        const unsigned trails = trailsAndCarry & 0xFF;
        if (trails & ~high) return false;
        if (high) {
            if (bytesEqual(word, 0x80) | bytesEqual(word, 0xFF)) return false;
            if (how_ != Normalise::None && ((bytesEqual(word, 0xA1) | bytesEqual(word, 0xA3)) & high & ~trails))
                return false;
        }
        // Every byte below 0x80 starts a character here.
        if (high != 0xFF) {
            const unsigned single = ~high & 0xFF;
            for (unsigned k = 0; k < 8; ++k) {
                const unsigned entry = table_[bytes_[i + k]];
                markers_ |= entry;
                slot_[count_] = static_cast<uint32_t>(i + k - dropped_);
                count_ += entry & kDelimiter & (single >> k);
            }
        }
        i += 8;
        carry = trailsAndCarry >> 8;
        return true;
    }

    void finish() {
        line_.delimiterCount = count_;
        line_.markers = static_cast<uint8_t>(markers_ >> kMarkerShift);
        if (dropped_ == 0) {
            line_.text = raw_;
            return;
        }
        line_.normalised.append(raw_.substr(run_));
        line_.text = line_.normalised;
    }

    const ByteTable& table_ = byteTable();
    const std::string_view raw_;
    const unsigned char* const bytes_;
    const Normalise how_;
    CutLine& line_;
    uint32_t* slot_ = nullptr;  // every byte may be a delimiter: a place for each
    size_t count_ = 0;
    unsigned markers_ = 0;
    size_t run_ = 0;      // raw bytes from here on are not copied to line.normalised yet
    size_t dropped_ = 0;  // bytes the replacements so far took out
};

}  // namespace

void cutLine(std::string_view raw, Normalise how, CutLine& line) { LineWalk(raw, how, line).run(); }

}  // namespace tarvel
