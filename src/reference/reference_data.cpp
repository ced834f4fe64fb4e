// Reads the reference resources: tree items, lists in "@@key" sections, the JavaScript table.
#include "reference/reference_data.h"

#include "platform/data_lines.h"
#include "platform/text.h"

#include <map>

namespace tarvel {

namespace {

// Lines in the resources escape a lone LF as "\n" and a backslash as "\\".
std::string unescape(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            out += line[i + 1] == 'n' ? '\n' : line[i + 1];
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

using Sections = std::map<std::string, std::vector<std::string>, std::less<>>;

Sections readSections(const char* resource) {
    Sections sections;
    std::vector<std::string>* current = nullptr;
    const std::string mark = "@@";
    for (const std::string& line : resourceLines(resource)) {
        if (line.compare(0, mark.size(), mark) == 0) {
            current = &sections[line.substr(mark.size())];
        } else if (current) {
            current->push_back(unescape(line));
        }
    }
    return sections;
}

const Sections& listSections() {
    static const Sections sections = readSections(":/reference/lists.txt");
    return sections;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

const std::vector<ReferenceTreeItem>& referenceTreeItems() {
    static const std::vector<ReferenceTreeItem> items = [] {
        std::vector<ReferenceTreeItem> out;
        for (const std::string& line : resourceLines(":/reference/tree.txt")) {
            const std::vector<std::string> f = splitTabs(line);
            if (f.size() < 3) continue;
            out.push_back({std::stoi(f[0]), std::stoi(f[1]), f[2]});
        }
        return out;
    }();
    return items;
}

const std::string& referenceList(std::string_view key) {
    static const std::map<std::string, std::string, std::less<>> joined = [] {
        std::map<std::string, std::string, std::less<>> out;
        for (const auto& [k, lines] : listSections()) out[k] = joinLines(lines, false);
        return out;
    }();
    static const std::string none;
    const auto it = joined.find(key);
    return it == joined.end() ? none : it->second;
}

const std::vector<ReferencePairEntry>& referencePairEntries() {
    static const std::vector<ReferencePairEntry> entries = [] {
        std::vector<ReferencePairEntry> out;
        const auto it = listSections().find("PAIRS");
        if (it == listSections().end()) return out;
        for (const std::string& line : it->second) {
            const std::vector<std::string> f = splitTabs(line);
            if (f.size() == 3) out.push_back({f[0], f[1], f[2]});
        }
        return out;
    }();
    return entries;
}

const std::string& referenceCredit() { return referenceList("CREDIT"); }

const std::string& jsNameTable() {
    static const std::string table = [] {
        return joinLines(resourceLines(":/reference/js_names.txt"), false);
    }();
    return table;
}

const std::vector<std::string>& jsHelpTexts() {
    static const std::vector<std::string> texts = [] {
        const Sections sections = readSections(":/reference/js_help.txt");
        std::vector<std::string> out;
        for (int i = 1;; ++i) {
            const auto it = sections.find(std::to_string(i));
            if (it == sections.end()) break;
            const std::vector<std::string>& lines = it->second;
            // "@N" shares the text of line N, which always comes earlier.
            if (lines.size() == 1 && lines[0].size() > 1 && lines[0][0] == '@')
                out.push_back(out.at(static_cast<size_t>(std::stoi(lines[0].substr(1)) - 1)));
            else
                out.push_back(joinLines(lines, false));
        }
        return out;
    }();
    return texts;
}

}  // namespace tarvel
