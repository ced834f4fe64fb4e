// The translators' walks: a page 64 bytes at a time (on a processor with
// SSSE3), and a line that the page's walk leaves, or one given alone,
// 64 bytes at a time where they hold no character to normalise and no
// trail byte below 0x80, else character by character as gbCharLength reads
// them, with one table lookup a byte.
#include "translate/line_cut.h"

#include "platform/text.h"
#include "translate/keyword_table.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__)
#define TARVEL_CHUNK_WALK 1
#include <tmmintrin.h>
#endif

namespace tarvel {
namespace {

// Per byte: whether a character starting with it is a delimiter or longer
// than one byte (gbCharLength), whether it may be normalised, and the
// marker bit the byte itself stands for.
enum : uint8_t { kDelimiter = 1, kLead = 2, kNormalisable = 4 };
constexpr int kMarkerShift = 3;

constexpr std::pair<char, uint8_t> kMarkers[] = {{'<', CutLine::kLess},  {'>', CutLine::kGreater},
                                                 {':', CutLine::kColon}, {';', CutLine::kSemicolon},
                                                 {'#', CutLine::kHash},  {'=', CutLine::kEquals}};
constexpr unsigned kMarkerEntries = 0x3F << kMarkerShift;

using ByteTable = std::array<uint16_t, 256>;

const ByteTable& byteTable() {
    static const ByteTable table = [] {
        ByteTable t{};
        for (int b = 0x81; b < 0xFF; ++b) t[static_cast<size_t>(b)] = kLead;
        t[0xA1] |= kNormalisable;
        t[0xA3] |= kNormalisable;
        for (const std::string& d : tokenDelimiters())
            if (d.size() == 1) t[static_cast<unsigned char>(d[0])] = kDelimiter;
        for (const auto& [byte, bit] : kMarkers)
            t[static_cast<unsigned char>(byte)] |= static_cast<uint16_t>(bit << kMarkerShift);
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

inline void setBit(uint64_t* bits, size_t at) { bits[at >> 6] |= uint64_t{1} << (at & 63); }

// Sets the bits of a word from bit `at` on.
inline void orWord(uint64_t* bits, size_t at, uint64_t word) {
    const size_t shift = at & 63;
    bits[at >> 6] |= word << shift;
    if (shift) bits[(at >> 6) + 1] |= word >> (64 - shift);
}

// The first `words` of the bits zero, the vector grown to hold them.
void clearBits(std::vector<uint64_t>& bits, size_t words) {
    if (bits.size() < words) bits.resize(words);
    std::fill_n(bits.begin(), words, 0);
}

#if TARVEL_CHUNK_WALK
// Run parity over 64 bytes whose bytes of 0x80 and above are the bits of
// `high`, when every such byte not taken as a trail byte starts a two-byte
// character: they alternate within each run, so a run of odd length ends in
// a lead byte whose trail is the byte after the run (below 0x80). The lead
// bits, and the bits of those bytes after odd runs that fall inside.
struct Runs {
    uint64_t leads = 0;
    uint64_t oddEnds = 0;
};

Runs runsOf(uint64_t high) {
    constexpr uint64_t kEven = 0x5555555555555555u;
    const uint64_t starts = high & ~(high << 1);
    const uint64_t pastEvenStarts = high + (starts & kEven);  // runs from an even bit cleared, the bit past them set
    const uint64_t pastOddStarts = high + (starts & ~kEven);
    const uint64_t evenRuns = high & ~pastEvenStarts;
    return {(evenRuns & kEven) | (high & ~evenRuns & ~kEven),
            (pastEvenStarts & ~high & ~kEven) | (pastOddStarts & ~high & kEven)};
}

// A set of ASCII bytes as two tables of sixteen, by low and by high nibble:
// a byte is in the set when the entries of its nibbles share a bit. Bytes
// of 0x80 and above have zero entries by their high nibble.
struct NibbleSet {
    alignas(16) std::array<uint8_t, 16> low{}, high{};
};

struct ChunkTables {
    NibbleSet delimiters;  // bit h for the bytes of high nibble h
    NibbleSet markers;     // the marker bits
    bool usable = false;   // the processor has SSSE3 and every delimiter is ASCII
};

const ChunkTables& chunkTables() {
    static const ChunkTables tables = [] {
        ChunkTables t;
        for (const std::string& d : tokenDelimiters()) {
            if (d.size() != 1) continue;
            const auto b = static_cast<unsigned char>(d[0]);
            if (b >= 0x80) return t;
            t.delimiters.low[b & 15] |= static_cast<uint8_t>(1u << (b >> 4));
        }
        for (unsigned h = 0; h < 8; ++h) t.delimiters.high[h] = static_cast<uint8_t>(1u << h);
        for (const auto& [byte, bit] : kMarkers) {
            t.markers.low[byte & 15] |= bit;
            t.markers.high[byte >> 4 & 15] |= bit;
        }
        t.usable = __builtin_cpu_supports("ssse3");
        return t;
    }();
    return tables;
}

// The masks of 64 bytes, bit k for byte k.
struct ChunkMasks {
    uint64_t high = 0, singles = 0, normalisable = 0, delimiters = 0, marks = 0, crs = 0, lfs = 0;
};

// Reads 64 bytes; a caller leaves out those past its text.
class ChunkReader {
public:
    [[gnu::target("ssse3")]] explicit ChunkReader(const ChunkTables& t)
        : delimitersLow_(load(t.delimiters.low)), delimitersHigh_(load(t.delimiters.high)),
          markersLow_(load(t.markers.low)), markersHigh_(load(t.markers.high)) {}

    [[gnu::target("ssse3"), gnu::always_inline]] ChunkMasks read(const unsigned char* p) const {
        ChunkMasks m;
        addPart(p, 0, m);
        addPart(p, 1, m);
        addPart(p, 2, m);
        addPart(p, 3, m);
        return m;
    }

private:
    [[gnu::target("ssse3")]] static __m128i load(const std::array<uint8_t, 16>& t) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(t.data()));
    }
    [[gnu::target("ssse3"), gnu::always_inline]] static uint64_t maskOf(__m128i x, int part) {
        return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(x))) << (16 * part);
    }
    [[gnu::target("ssse3"), gnu::always_inline]] static __m128i equal(__m128i v, char c) {
        return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
    }

    [[gnu::target("ssse3"), gnu::always_inline]] void addPart(const unsigned char* p, int part, ChunkMasks& m) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        const __m128i zero = _mm_setzero_si128();
        const __m128i nibbles = _mm_set1_epi8(15);
        const __m128i low = _mm_and_si128(v, nibbles);
        const __m128i up = _mm_and_si128(_mm_srli_epi16(v, 4), nibbles);
        m.high |= maskOf(v, part);
        m.singles |= maskOf(_mm_or_si128(equal(v, '\x80'), equal(v, '\xFF')), part);
        m.normalisable |= maskOf(_mm_or_si128(equal(v, '\xA1'), equal(v, '\xA3')), part);
        const __m128i delimiters =
            _mm_and_si128(_mm_shuffle_epi8(delimitersLow_, low), _mm_shuffle_epi8(delimitersHigh_, up));
        m.delimiters |= maskOf(_mm_cmpeq_epi8(delimiters, zero), part) ^ (uint64_t{0xFFFF} << (16 * part));
        const __m128i marks = _mm_and_si128(_mm_shuffle_epi8(markersLow_, low), _mm_shuffle_epi8(markersHigh_, up));
        m.marks |= maskOf(_mm_cmpeq_epi8(marks, zero), part) ^ (uint64_t{0xFFFF} << (16 * part));
        m.crs |= maskOf(equal(v, '\r'), part);
        m.lfs |= maskOf(equal(v, '\n'), part);
    }

    const __m128i delimitersLow_, delimitersHigh_, markersLow_, markersHigh_;
};
#endif

// The marker bits of the marker bytes.
const std::array<uint8_t, 256>& markerOfByte() {
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (const auto& [byte, bit] : kMarkers) t[static_cast<unsigned char>(byte)] = bit;
        return t;
    }();
    return table;
}

}  // namespace

// One line's walk; bit positions are in the normalised line.
class LineWalk {
public:
    LineWalk(std::string_view raw, size_t readable, Normalise how, CutLine& line)
        : raw_(raw), bytes_(reinterpret_cast<const unsigned char*>(raw.data())), readable_(readable), how_(how),
          line_(line) {
        for (std::vector<uint64_t>& bits : line.bits_) clearBits(bits, words_);
        delimiters_ = line.bits_[CutLine::kDelimiters].data();
        starts_ = line.bits_[CutLine::kKeyStarts].data();  // the high bytes until finish()
        marks_ = line.bits_[CutLine::kMarks].data();
        line.normalised_.clear();
    }

    void run() {
#if TARVEL_CHUNK_WALK
        // A line to normalise is normalised first, then walked as it reads.
        if (const ChunkTables& tables = chunkTables(); tables.usable && (how_ == Normalise::None || normalise(tables))) {
            runChunks(tables);
            finish();
            return;
        }
#endif
        for (size_t at = 0; at < raw_.size();) at = character(at);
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
        if (lead) {
            if (entry & kNormalisable)
                if (const int b = normalisedByte(how_, c, c2); b >= 0) {
                    line_.normalised_.append(raw_.substr(run_, i - run_));
                    line_.normalised_ += static_cast<char>(b);
                    single(table_[static_cast<unsigned>(b)], i);
                    run_ = i + 2;
                    ++dropped_;
                    return i + 2;
                }
            setBit(starts_, i - dropped_);
            // A lead byte is no marker and no delimiter: the bytes after it may be markers.
            const size_t length = c2 - 0x30u <= 9u && i + 3 < size ? 4 : 2;
            for (size_t k = 1; k < length; ++k) inside(table_[bytes_[i + k]], i + k);
            return i + length;
        }
        if (c >= 0x80) setBit(starts_, i - dropped_);
        single(entry, i);
        return i + 1;
    }

    void single(unsigned entry, size_t at) {
        inside(entry, at);
        if (entry & kDelimiter) setBit(delimiters_, at - dropped_);
    }

    void inside(unsigned entry, size_t at) {
        markers_ |= entry;
        if (entry & kMarkerEntries) setBit(marks_, at - dropped_);
    }

#if TARVEL_CHUNK_WALK
    // The line's characters to normalise replaced in line.normalised, when
    // its bytes pair as the chunk walk reads them; false otherwise.
    [[gnu::target("ssse3")]] bool normalise(const ChunkTables& tables) {
        const ChunkReader reader(tables);
        const size_t size = raw_.size();
        std::string& normalised = line_.normalised_;
        bool carry = false;
        size_t run = 0;
        for (size_t i = 0; i < size; i += 64) {
            const size_t count = std::min<size_t>(64, size - i);
            ChunkMasks m = readChunk(reader, i, count);
            if (carry) {
                if (!(m.high & 1)) {
                    normalised.clear();
                    return false;
                }
                m.high &= ~uint64_t{1};
            }
            const Runs runs = runsOf(m.high);
            if (m.singles || (runs.oddEnds & ~(count < 64 ? uint64_t{1} << count : 0))) {
                normalised.clear();
                return false;
            }
            for (uint64_t leads = m.normalisable & runs.leads; leads != 0; leads &= leads - 1) {
                const size_t at = i + static_cast<size_t>(std::countr_zero(leads));
                if (at + 1 >= size) break;
                const int b = normalisedByte(how_, bytes_[at], bytes_[at + 1]);
                if (b < 0) continue;
                normalised.append(raw_.substr(run, at - run));
                normalised += static_cast<char>(b);
                run = at + 2;
            }
            carry = count == 64 && (runs.leads >> 63 & 1);
        }
        if (run > 0) {
            normalised.append(raw_.substr(run));
            const size_t length = normalised.size();
            normalised.append(64, '\0');  // the chunks read past the line's end
            source(std::string_view(normalised).substr(0, length), length + 64);
        }
        how_ = Normalise::None;
        return true;
    }

    [[gnu::target("ssse3")]] ChunkMasks readChunk(const ChunkReader& reader, size_t i, size_t count) const {
        const unsigned char* p = bytes_ + i;
        alignas(16) unsigned char copy[64];
        if (i + 64 > readable_) {
            std::memset(copy, 0, sizeof copy);
            std::memcpy(copy, p, count);
            p = copy;
        }
        ChunkMasks m = reader.read(p);
        const uint64_t lanes = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
        for (uint64_t* mask : {&m.high, &m.singles, &m.normalisable, &m.delimiters, &m.marks}) *mask &= lanes;
        return m;
    }

    [[gnu::target("ssse3")]] void runChunks(const ChunkTables& tables) {
        const ChunkReader reader(tables);
        const size_t size = raw_.size();
        size_t i = 0;
        bool carry = false;  // bytes_[i] is the trail byte of bytes_[i - 1]
        while (i < size) {
            const size_t count = std::min<size_t>(64, size - i);
            if (chunk(reader, i, count, carry)) {
                i += count;
                continue;
            }
            // The chunk holds what the chunk test leaves to the byte walk.
            size_t at = i - carry;
            while (at < i + count) at = character(at);
            i = at;
            carry = false;
        }
    }

    // The count bytes from i (up to 64), when no character to normalise and
    // no trail byte below 0x80 is among them; false otherwise. The bytes past
    // the line are read where the text goes on, else through a copy.
    [[gnu::target("ssse3")]] bool chunk(const ChunkReader& reader, size_t i, size_t count, bool& carry) {
        const ChunkMasks m = readChunk(reader, i, count);
        uint64_t high = m.high;
        if (carry) {
            if (!(high & 1)) return false;  // a trail byte below 0x80
            high &= ~uint64_t{1};
        }
        const Runs runs = runsOf(high);
        if (m.singles || (runs.oddEnds & ~(count < 64 ? uint64_t{1} << count : 0))) return false;
        const size_t at = i - dropped_;
        orWord(delimiters_, at, m.delimiters);
        orWord(marks_, at, m.marks);
        orWord(starts_, at, m.high);
        for (uint64_t bits = m.marks; bits != 0; bits &= bits - 1)
            markers_ |= table_[bytes_[i + static_cast<size_t>(std::countr_zero(bits))]];
        carry = count == 64 && (runs.leads >> 63 & 1);
        return true;
    }
#endif

    void finish() {
        line_.markers = static_cast<uint8_t>(markers_ >> kMarkerShift);
        if (dropped_ == 0) {
            line_.text = raw_;  // as given, or normalised before the walk
            line_.readable = readable_;
        } else {
            line_.normalised_.append(raw_.substr(run_));
            line_.text = line_.normalised_;
            line_.readable = line_.normalised_.size();
        }
        // A key starts with a high byte at the line's start or behind a delimiter.
        uint64_t behind = 1, any = 0;
        for (size_t w = 0; w < words_; ++w) {
            starts_[w] &= delimiters_[w] << 1 | behind;
            behind = delimiters_[w] >> 63;
            any |= delimiters_[w];
        }
        line_.holdsDelimiter = any != 0;
        if (!line_.holdsDelimiter) starts_[0] = 0;
    }

    // Walks `text` from now on, `readable` bytes of it readable.
    void source(std::string_view text, size_t readable) {
        raw_ = text;
        bytes_ = reinterpret_cast<const unsigned char*>(text.data());
        readable_ = readable;
    }

    const ByteTable& table_ = byteTable();
    std::string_view raw_;  // the bytes walked
    const unsigned char* bytes_;
    size_t readable_;
    Normalise how_;
    CutLine& line_;
    const size_t words_ = raw_.size() / 64 + 2;  // every bit the line needs, and one word for a spill
    uint64_t* delimiters_ = nullptr;
    uint64_t* starts_ = nullptr;
    uint64_t* marks_ = nullptr;
    unsigned markers_ = 0;
    size_t run_ = 0;      // raw bytes from here on are not copied to line.normalised yet
    size_t dropped_ = 0;  // bytes the replacements so far took out
};

void cutLine(std::string_view raw, Normalise how, CutLine& line, size_t readable) {
    LineWalk(raw, std::max(readable, raw.size()), how, line).run();
}

PageCut::PageCut(std::string_view text, Normalise how) : text_(text), how_(how) {
    const size_t words = text.size() / 64 + 2;
    lineEnds_.allocate(words);
#if TARVEL_CHUNK_WALK
    if (chunkTables().usable) {
        walk();
        return;
    }
#endif
    std::fill_n(lineEnds_.data(), words, 0);
    for (size_t cr = text.find("\r\n"); cr != std::string_view::npos; cr = text.find("\r\n", cr + 2))
        setBit(lineEnds_.data(), cr);
}

#if TARVEL_CHUNK_WALK
// Every line's bits in one walk. A byte after an odd run is the trail of
// the run's last lead byte, except the CR that ends the line, which leaves
// that lead a character of its own.
[[gnu::target("ssse3")]] void PageCut::walk() {
    const size_t size = text_.size(), words = size / 64 + 2;
    for (Words& bits : bits_) bits.allocate(words);
    alone_.allocate(words);
    const ChunkReader reader(chunkTables());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
    uint64_t lastDelimiters = 0, lastLineEnds = 0;
    bool carry = false;  // the chunk's first byte is the trail of the last one's last
    for (size_t i = 0, w = 0; i < size; i += 64, ++w) {
        const size_t count = std::min<size_t>(64, size - i);
        const unsigned char* p = bytes + i;
        alignas(16) unsigned char copy[64];
        if (count < 64) {
            std::memset(copy, 0, sizeof copy);
            std::memcpy(copy, p, count);
            p = copy;
        }
        const ChunkMasks m = reader.read(p);  // the copy's zero bytes are none of the kinds
        const bool lfNext = i + 64 < size && bytes[i + 64] == '\n';
        const uint64_t lineEnds = m.crs & (m.lfs >> 1 | uint64_t{lfNext} << 63);
        uint64_t high = m.high, oddEnds = 0;
        if (carry) {
            if (high & 1) high &= ~uint64_t{1};
            else oddEnds = 1;
        }
        const Runs runs = runsOf(high);
        oddEnds |= runs.oddEnds & (count < 64 ? (uint64_t{1} << count) - 1 : ~uint64_t{0});
        uint64_t alone = m.singles | (oddEnds & ~lineEnds);
        if (how_ != Normalise::None) alone |= m.normalisable & runs.leads;
        const uint64_t lineStarts = lineEnds << 2 | lastLineEnds >> 62 | uint64_t{i == 0};
        bits_[CutLine::kDelimiters][w] = m.delimiters;
        bits_[CutLine::kKeyStarts][w] = m.high & (m.delimiters << 1 | lastDelimiters >> 63 | lineStarts);
        bits_[CutLine::kMarks][w] = m.marks;
        lineEnds_[w] = lineEnds;
        alone_[w] = alone;
        lastDelimiters = m.delimiters;
        lastLineEnds = lineEnds;
        carry = count == 64 && (runs.leads >> 63 & 1);
    }
    for (size_t w = (size + 63) / 64; w < words; ++w) {
        for (Words& bits : bits_) bits[w] = 0;
        lineEnds_[w] = alone_[w] = 0;
    }
    walked_ = true;
}
#endif

bool PageCut::anyBit(const Words& bits, size_t start, size_t end) {
    if (start >= end) return false;
    const size_t first = start >> 6, last = (end - 1) >> 6;
    const uint64_t head = ~uint64_t{0} << (start & 63), tail = ~uint64_t{0} >> (63 - ((end - 1) & 63));
    if (first == last) return bits[first] & head & tail;
    if (bits[first] & head || bits[last] & tail) return true;
    return std::any_of(bits.data() + first + 1, bits.data() + last, [](uint64_t b) { return b != 0; });
}

void PageCut::cut(size_t start, size_t end, CutLine& line) const {
    const std::string_view raw = text_.substr(start, end - start);
    if (!walked_ || anyBit(alone_, start, end)) {
        cutLine(raw, how_, line, text_.size() - start);
        return;
    }
    // The page's bits of the line, moved to its first byte (without a branch
    // on where it starts: the second word's shift by 64 is two shifts).
    line.text = raw;
    line.readable = text_.size() - start;
    const size_t words = std::max<size_t>(line.words(), 1), shift = start & 63;  // an empty line reads none
    const uint64_t lastMask = raw.empty()         ? 0
                              : raw.size() & 63 ? (uint64_t{1} << (raw.size() & 63)) - 1
                                                : ~uint64_t{0};
    uint64_t any = 0;
    for (int k = 0; k < CutLine::kBitKinds; ++k) {
        std::vector<uint64_t>& to = line.bits_[k];
        if (to.size() < words + 1) to.resize(words + 1);
        const uint64_t* from = bits_[k].data() + (start >> 6);
        for (size_t w = 0; w < words; ++w) to[w] = from[w] >> shift | from[w + 1] << 1 << (63 - shift);
        to[words - 1] &= lastMask;
        to[words] = 0;
    }
    for (size_t w = 0; w < words; ++w) any |= line.bits_[CutLine::kDelimiters][w];
    line.holdsDelimiter = any != 0;
    line.bits_[CutLine::kKeyStarts][0] &= any != 0 ? ~uint64_t{0} : 0;
    unsigned markers = 0;
    const std::array<uint8_t, 256>& markerOf = markerOfByte();
    for (size_t w = 0; w < words; ++w)
        for (uint64_t bits = line.bits_[CutLine::kMarks][w]; bits != 0; bits &= bits - 1)
            markers |= markerOf[static_cast<unsigned char>(raw[w * 64 + static_cast<size_t>(std::countr_zero(bits))])];
    line.markers = static_cast<uint8_t>(markers);
}

}  // namespace tarvel
