// GB2312 ini files: a line-based reader and a writer that edits one line in place.
#include "platform/ini.h"

#include "platform/files.h"
#include "platform/text.h"

#include <vector>

namespace tarvel {
namespace {

// One line of the file: its text and the line break after it ("" on the last).
struct Line {
    std::string text;
    std::string end;
};

std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            // A CR alone at the very end is that line's break, not part of its value.
            const bool cr = text.back() == '\r';
            lines.push_back({text.substr(start, text.size() - start - (cr ? 1 : 0)), cr ? "\r" : ""});
            break;
        }
        const bool cr = lf > start && text[lf - 1] == '\r';
        lines.push_back({text.substr(start, lf - start - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
        start = lf + 1;
    }
    return lines;
}

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The section name of a "[name]" line.
std::optional<std::string> sectionOf(const std::string& line) {
    const std::string t = trimmed(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const size_t close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

// The key of a "key=value" line.
std::optional<std::string> keyOf(const std::string& line) {
    const std::string t = trimmed(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    const size_t eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return trimmed(t.substr(0, eq));
}

std::string valueOf(const std::string& line) {
    std::string v = trimmed(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

bool same(const std::string& a, const std::string& b) { return foldAsciiCase(a) == foldAsciiCase(b); }

// Lines [first, last) of a section's body; first == npos when it is missing.
struct Range {
    size_t first = std::string::npos;
    size_t last = 0;
};

Range sectionRange(const std::vector<Line>& lines, const std::string& section) {
    Range r;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i].text);
        if (!name) continue;
        if (r.first != std::string::npos) {
            r.last = i;
            return r;
        }
        if (same(*name, section)) r.first = i + 1;
    }
    r.last = lines.size();
    return r;
}

std::optional<size_t> keyLine(const std::vector<Line>& lines, Range r, const std::string& key) {
    if (r.first == std::string::npos) return std::nullopt;
    for (size_t i = r.first; i < r.last; ++i)
        if (const auto k = keyOf(lines[i].text); k && same(*k, key)) return i;
    return std::nullopt;
}

std::string joined(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines) out += l.text + l.end;
    return out;
}

// New lines follow the file's own line breaks; CRLF for a new file.
std::string lineBreakOf(const std::vector<Line>& lines) {
    for (const Line& l : lines)
        if (l.end.size() == 2 || l.end == "\n") return l.end;
    return "\r\n";
}

}  // namespace

std::optional<std::string> iniValueIn(const std::string& text, const std::string& section,
                                      const std::string& key, IniValueBlanks blanks) {
    const std::vector<Line> lines = linesOf(text);
    const auto i = keyLine(lines, sectionRange(lines, section), key);
    if (!i) return std::nullopt;
    const std::string& line = lines[*i].text;
    return blanks == IniValueBlanks::Kept ? line.substr(line.find('=') + 1) : valueOf(line);
}

std::string withIniValue(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value) {
    std::vector<Line> lines = linesOf(text);
    const std::string br = lineBreakOf(lines);
    const std::string entry = key + "=" + value;
    Range r = sectionRange(lines, section);
    if (const auto i = keyLine(lines, r, key)) {
        lines[*i].text = *keyOf(lines[*i].text) + "=" + value;
        return joined(lines);
    }
    if (!lines.empty() && (lines.back().end.empty() || lines.back().end == "\r")) lines.back().end = br;
    if (r.first == std::string::npos) {
        lines.push_back({"[" + section + "]", br});
        lines.push_back({entry, br});
        return joined(lines);
    }
    // After the section's last non-blank line, so blank separators stay below.
    size_t at = r.last;
    while (at > r.first && trimmed(lines[at - 1].text).empty()) --at;
    lines.insert(lines.begin() + static_cast<long>(at), Line{entry, br});
    return joined(lines);
}

std::string readIniValue(const std::string& gbPath, const std::string& section,
                         const std::string& key, const std::string& defaultValue, IniValueBlanks blanks) {
    const auto bytes = readFileBytes(gbPath);
    if (!bytes) return defaultValue;
    return iniValueIn(*bytes, section, key, blanks).value_or(defaultValue);
}

WriteOutcome writeIniValue(const std::string& gbPath, const std::string& section, const std::string& key,
                           const std::string& value) {
    return writeIniValues(gbPath, {{section, key, value}});
}

WriteOutcome writeIniValues(const std::string& gbPath, const std::vector<IniEntry>& entries) {
    std::string reason;
    std::optional<std::string> text = readFileBytes(gbPath, &reason);
    // A file that exists but cannot be read must not be replaced by a few lines.
    if (!text && (fileExists(gbPath) || directoryExists(gbPath))) return {false, reason};
    if (!text) text.emplace();
    for (const IniEntry& e : entries) *text = withIniValue(*text, e.section, e.key, e.value);
    return writeFileBytes(gbPath, *text, LinkPolicy::ReplaceLink);
}

}  // namespace tarvel
