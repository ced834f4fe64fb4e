// Loading the keyword tables from the compiled-in UTF-8 files.
#include "translate/keyword_table.h"

#include "platform/data_lines.h"
#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarvel {
namespace {

// The files hold one table line per text line, each ending with a line feed.
std::vector<std::string> resourceLines(const char* name) {
    return tarvel::resourceLines(std::string(":/translate/") + name);
}

}  // namespace

bool splitMappingLine(std::string_view line, std::string_view& key, std::string_view& english) {
    const size_t sep = line.find(kKeywordSeparator);
    if (sep == std::string_view::npos || sep == 0) return false;
    key = line.substr(0, sep);
    english = line.substr(sep + kKeywordSeparator.size());
    return true;
}

KeywordTable KeywordTable::fromText(std::string_view gbText) {
    return fromLines(splitLines(gbText));
}

KeywordTable KeywordTable::fromLines(std::vector<std::string> gbLines) {
    KeywordTable table;
    table.lines_ = std::move(gbLines);
    table.index();
    return table;
}

namespace {

uint64_t load4(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint64_t load8(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// The bytes of a key of up to 8 bytes exactly (read as overlapping halves
// that together hold every byte); of a longer key its first and last 8.
inline uint64_t packedOf(std::string_view key) {
    const char* p = key.data();
    const size_t n = key.size();
    if (n >= 8) return load8(p) ^ (n > 8 ? std::rotl(load8(p + n - 8), 31) : 0);
    if (n >= 4) return load4(p) | load4(p + n - 4) << 32;
    if (n == 0) return 0;
    const auto byte = [&](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
    return byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
}

inline size_t slotOf(uint64_t packed, size_t size) {
    const uint64_t h = (packed ^ size * 0x9E3779B97F4A7C15u) * 0xFF51AFD7ED558CCDu;
    return static_cast<size_t>(h ^ h >> 29);
}

}  // namespace

void KeywordTable::index() {
    size_t size = 16;
    while (size < lines_.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    for (const std::string& line : lines_) {
        std::string_view key, english;
        if (!splitMappingLine(line, key, english)) continue;
        const uint64_t packed = packedOf(key);
        size_t i = slotOf(packed, key.size()) & (size - 1);
        for (; slots_[i].entry; i = (i + 1) & (size - 1))
            if (slots_[i].packed == packed && entries_[slots_[i].entry - 1].key == key) break;
        if (slots_[i].entry) continue;  // a later row of a key already indexed
        const bool singleBytes = std::all_of(english.begin(), english.end(),
                                             [](char c) { return static_cast<unsigned char>(c) < 0x81; });
        entries_.push_back({std::string(key), std::string(english), singleBytes});
        longestKey_ = std::max(longestKey_, key.size());
        slots_[i] = {packed, static_cast<uint32_t>(key.size()), static_cast<uint32_t>(entries_.size())};
    }
}

std::string KeywordTable::text() const { return joinLines(lines_, false); }

int KeywordTable::mappingLineCount() const {
    int count = 0;
    std::string_view key, english;
    for (const std::string& line : lines_)
        if (splitMappingLine(line, key, english)) ++count;
    return count;
}

const std::string* KeywordTable::englishFor(std::string_view token) const { return matchFor(token).english; }

KeywordTable::Match KeywordTable::matchFor(std::string_view token) const {
    if (slots_.empty() || token.empty() || token.size() > longestKey_) return {};
    const uint64_t packed = packedOf(token);
    const size_t mask = slots_.size() - 1;
    for (size_t i = slotOf(packed, token.size()) & mask; slots_[i].entry; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.packed != packed || slot.size != token.size()) continue;
        const Entry& e = entries_[slot.entry - 1];
        if (token.size() <= 8 || e.key == token) return {&e.english, e.singleBytes};
    }
    return {};
}

const KeywordTable& htmlKeywordTable() {
    static const KeywordTable table = KeywordTable::fromLines(resourceLines("html_keywords.txt"));
    return table;
}

const KeywordTable& cssKeywordTable() {
    static const KeywordTable table = KeywordTable::fromLines(resourceLines("css_keywords.txt"));
    return table;
}

const KeywordTable& jsKeywordTable() {
    static const KeywordTable table = KeywordTable::fromLines(resourceLines("js_keywords.txt"));
    return table;
}

const KeywordTable& eventKeywordTable() {
    static const KeywordTable table = KeywordTable::fromLines(resourceLines("event_keywords.txt"));
    return table;
}

const std::vector<std::string>& tokenDelimiters() {
    static const std::vector<std::string> delimiters = resourceLines("token_delimiters.txt");
    return delimiters;
}

}  // namespace tarvel
