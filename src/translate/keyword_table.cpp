// Loading the keyword tables from the compiled-in UTF-8 files.
#include "translate/keyword_table.h"

#include "platform/data_lines.h"
#include "platform/text.h"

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
    for (const std::string& line : table.lines_) {
        std::string_view key, english;
        // try_emplace keeps the first row of a repeated key.
        if (splitMappingLine(line, key, english))
            table.firstEnglish_.try_emplace(std::string(key), std::string(english));
    }
    return table;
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
    const auto it = firstEnglish_.find(token);
    return it == firstEnglish_.end() ? nullptr : &it->second;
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
