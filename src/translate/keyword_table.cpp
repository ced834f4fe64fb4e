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

void KeywordTable::index() {
    size_t size = 16;
    while (size < lines_.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (const std::string& line : lines_) {
        std::string_view key, english;
        if (!splitMappingLine(line, key, english)) continue;
        const Words words = wordsOf(key);
        size_t i = slotOf(words, key.size());
        for (; slots_[i].entry; i = (i + 1) & mask_)
            if (entries_[slots_[i].entry - 1].key == key) break;
        if (slots_[i].entry) continue;  // a later row of a key already indexed
        const bool singleBytes = std::all_of(english.begin(), english.end(),
                                             [](char c) { return static_cast<unsigned char>(c) < 0x81; });
        entries_.push_back({std::string(key), std::string(english)});
        longestKey_ = std::max(longestKey_, key.size());
        slots_[i] = {words, static_cast<uint32_t>(englishes_.size()), static_cast<uint16_t>(key.size()),
                     static_cast<uint16_t>(english.size()), static_cast<uint16_t>(entries_.size()), singleBytes};
        englishes_ += english;
    }
    englishes_.append(16, '\0');  // a piece of English may be copied by 16 bytes at a time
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
    if (token.empty() || token.size() > longestKey_) return nullptr;
    for (size_t i = slotOf(wordsOf(token), token.size()); slots_[i].entry; i = (i + 1) & mask_)
        if (const Entry& e = entries_[slots_[i].entry - 1]; e.key == token) return &e.english;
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
