// The keyword tables and the delimiter list: GB2312 lines in table order,
// loaded once from the resources and indexed by key.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

inline constexpr std::string_view kKeywordSeparator = "|qarnvet|";

class KeywordTable {
public:
    KeywordTable() = default;
    // Lines of a GB2312 text separated by CRLF.
    static KeywordTable fromText(std::string_view gbText);
    static KeywordTable fromLines(std::vector<std::string> gbLines);

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines joined by CRLF, with no CRLF after the last.
    std::string text() const;
    int mappingLineCount() const;
    // English of the first line in table order whose key equals the token;
    // nullptr when none does.
    const std::string* englishFor(std::string_view token) const;
    // The same, and whether every byte of that English is below 0x81, so
    // each of them is a character of its own.
    struct Match {
        std::string_view english;
        bool found = false;
        bool singleBytes = false;
    };
    // `readable` bytes from token.data() on may be read, at least its own.
    Match matchFor(std::string_view token, size_t readable = 0) const {
        if (token.empty() || token.size() > longestKey_) return {};
        const Words words = readable >= 8 ? wordsAt(token.data(), token.size()) : wordsOf(token);
        for (size_t i = slotOf(words, token.size()); slots_[i].entry; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.words.first != words.first || slot.words.last != words.last || slot.keySize != token.size())
                continue;
            if (token.size() > 16 && entries_[slot.entry - 1].key != token) continue;
            return {{englishes_.data() + slot.englishAt, slot.englishSize}, true, slot.singleBytes};
        }
        return {};
    }

private:
    // Open addressing over the first row of every key: the lookup runs for
    // every Chinese token of a page, and a hit reads one slot. A key of up
    // to 16 bytes is compared by its words alone.
    struct Entry {
        std::string key;
        std::string english;
    };
    // The bytes of a key of up to 8 bytes; the first and the last 8 bytes of
    // a longer one.
    struct Words {
        uint64_t first = 0, last = 0;
    };
    struct Slot {
        Words words;
        uint32_t englishAt = 0;  // in englishes_
        uint16_t keySize = 0;
        uint16_t englishSize = 0;
        uint16_t entry = 0;  // index into entries_ plus one; 0 = empty
        bool singleBytes = false;
    };
    static uint64_t load8(const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    // With 8 bytes readable from p on.
    static Words wordsAt(const char* p, size_t n) {
        if (n <= 8) return {load8(p) & (~uint64_t{0} >> (64 - 8 * n)), 0};
        return {load8(p), load8(p + n - 8)};
    }
    static Words wordsOf(std::string_view key) {
        char bytes[8] = {};
        if (key.size() >= 8) return wordsAt(key.data(), key.size());
        std::memcpy(bytes, key.data(), key.size());
        return wordsAt(bytes, key.size());
    }
    size_t slotOf(Words w, size_t size) const {
        const uint64_t h = (w.first ^ std::rotl(w.last, 29) ^ size) * 0x9E3779B97F4A7C15u;
        return static_cast<size_t>(h >> 40) & mask_;
    }
    void index();

    std::vector<std::string> lines_;
    std::vector<Entry> entries_;
    std::string englishes_;  // every entry's English, one after another, and 16 spare bytes
    std::vector<Slot> slots_ = std::vector<Slot>(1);
    size_t mask_ = 0;
    size_t longestKey_ = 0;
};

// A mapping line's key and English; false for headings, notes and empty keys.
bool splitMappingLine(std::string_view line, std::string_view& key, std::string_view& english);

const KeywordTable& htmlKeywordTable();
const KeywordTable& cssKeywordTable();
const KeywordTable& jsKeywordTable();
const KeywordTable& eventKeywordTable();
// The 21 one-byte delimiters, one per line, in list order.
const std::vector<std::string>& tokenDelimiters();

}  // namespace tarvel
