// The keyword tables and the delimiter list: GB2312 lines in table order,
// loaded once from the resources and indexed by key.
#pragma once

#include <cstdint>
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
        const std::string* english = nullptr;
        bool singleBytes = false;
    };
    Match matchFor(std::string_view token) const;

private:
    // Open addressing over the first row of every key: the lookup runs for
    // every Chinese token of a page. A key of up to 8 bytes is compared by
    // its packed bytes alone.
    struct Entry {
        std::string key;
        std::string english;
        bool singleBytes;
    };
    struct Slot {
        uint64_t packed = 0;
        uint32_t size = 0;
        uint32_t entry = 0;  // index into entries_ plus one; 0 = empty
    };
    void index();

    std::vector<std::string> lines_;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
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
