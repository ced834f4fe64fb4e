// Loading the keyword tables from the compiled-in UTF-8 files.
#include "translate/keyword_table.h"

#include "platform/data_lines.h"
#include "platform/text.h"

#include <algorithm>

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

uint32_t KeywordTable::hashOf(std::string_view key) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    return h;
}

size_t KeywordTable::leadPairOf(std::string_view key) {
    const auto first = static_cast<unsigned char>(key[0]);
    return key.size() < 2 ? first : first << 8 | static_cast<unsigned char>(key[1]);
}

void KeywordTable::index() {
    size_t size = 16;
    while (size < lines_.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    for (const std::string& line : lines_) {
        std::string_view key, english;
        if (!splitMappingLine(line, key, english)) continue;
        const uint32_t h = hashOf(key);
        size_t i = h & (size - 1);
        for (; slots_[i].entry; i = (i + 1) & (size - 1))
            if (slots_[i].hash == h && entries_[slots_[i].entry - 1].key == key) break;
        if (slots_[i].entry) continue;  // a later row of a key already indexed
        entries_.push_back({std::string(key), std::string(english)});
        longestKey_ = std::max(longestKey_, key.size());
        leadPairs_[leadPairOf(key) / 64] |= uint64_t{1} << (leadPairOf(key) % 64);
        slots_[i] = {h, static_cast<uint32_t>(entries_.size())};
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

const std::string* KeywordTable::englishFor(std::string_view token) const {
    if (slots_.empty() || token.empty() || token.size() > longestKey_) return nullptr;
    const size_t pair = leadPairOf(token);
    if (!(leadPairs_[pair / 64] >> (pair % 64) & 1)) return nullptr;
    const uint32_t h = hashOf(token);
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask; slots_[i].entry; i = (i + 1) & mask) {
        const Entry& e = entries_[slots_[i].entry - 1];
        if (slots_[i].hash == h && e.key == token) return &e.english;
    }
    return nullptr;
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
