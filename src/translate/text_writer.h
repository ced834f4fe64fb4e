// Appending to a string through a buffer of its own: the translators write a
// page as many pieces of a few bytes, too small for append's own checks, and
// the buffer stays in the cache while the string takes it in large pieces.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarvel {

// What was put is in the string once the writer goes; the string is not to
// be touched in between.
class TextWriter {
public:
    TextWriter(std::string& out, size_t expected) : out_(out) { out.reserve(out.size() + expected); }
    ~TextWriter() { flush(); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    [[gnu::always_inline]] void put(std::string_view piece) {
        const size_t n = piece.size();
        if (n > kSize - used_) return putLong(piece);
        copy(buffer_ + used_, piece.data(), n);
        used_ += n;
    }
    // The same for a piece with 16 bytes readable from its start: a short
    // one is copied by one 16-byte move.
    [[gnu::always_inline]] void put(std::string_view piece, size_t readable) {
        const size_t n = piece.size();
        if (n <= 16 && readable >= 16 && used_ <= kSize - 16) {
            std::memcpy(buffer_ + used_, piece.data(), 16);
            used_ += n;
            return;
        }
        put(piece);
    }

private:
    static constexpr size_t kSize = 16 * 1024;

    [[gnu::noinline]] void putLong(std::string_view piece) {
        flush();
        if (piece.size() > kSize) {
            out_.append(piece);
            return;
        }
        std::memcpy(buffer_, piece.data(), piece.size());
        used_ = piece.size();
    }
    void flush() {
        out_.append(buffer_, used_);
        used_ = 0;
    }

    // Up to sixteen bytes as two overlapping words that stay inside the
    // piece, without a call.
    [[gnu::always_inline]] static void copy(char* to, const char* from, size_t n) {
        if (n > 16) {
            std::memcpy(to, from, n);
        } else if (n >= 8) {
            copyEnds<uint64_t>(to, from, n);
        } else if (n >= 4) {
            copyEnds<uint32_t>(to, from, n);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    template <typename Word>
    static void copyEnds(char* to, const char* from, size_t n) {
        Word first, last;
        std::memcpy(&first, from, sizeof(Word));
        std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
        std::memcpy(to, &first, sizeof(Word));
        std::memcpy(to + n - sizeof(Word), &last, sizeof(Word));
    }

    std::string& out_;
    size_t used_ = 0;
    char buffer_[kSize];
};

}  // namespace tarvel
