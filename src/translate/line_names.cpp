// Ids and id selectors found on a translator's line.
#include "translate/line_names.h"

#include "core/attribute_value.h"
#include "core/css_identifier.h"

#include <algorithm>

namespace tarvel {
namespace {

// Collects the stretches of a line that name elements, as byte spans in the caller's list. Both
// findNames empty the list, leave it so on script lines, gather id values on tag lines and then
// pass each "#" to addSelectors. The order matters: addSelectors takes what already stands in the
// list as the id spans to skip. The CutLine form gets its "=" and "#" from the marker bits and
// reads tags only as far as the last likely id.
constexpr std::string_view kChineseIdWord = "\xC9\xED\xB7\xDD";  // 身份

bool isIdAttribute(std::string_view name) {
    return name == kChineseIdWord || (name.size() == 2 && (name[0] | 0x20) == 'i' && (name[1] | 0x20) == 'd');
}

// A suffix test, so "grid=" passes as well as "id=". It only sets how far the tags are read;
// isIdAttribute goes along to judge the names there.
bool endsWithIdWord(std::string_view before) {
    return before.ends_with(kChineseIdWord) || (before.size() >= 2 && isIdAttribute(before.substr(before.size() - 2)));
}

// The last "=" delimiter that stands right after 身份 or id, npos for none:
// the tags need reading only up to it. The byte before rules most out.
size_t lastIdEquals(const CutLine& line) {
    const std::string_view text = line.text;
    size_t last = std::string_view::npos;
    line.forEachMark('=', [&](size_t at) {
        // An id word takes at least two bytes, and the check keeps at - 1 inside the line.
        if (at < 2 || !line.isDelimiter(at)) return true;
        const char before = text[at - 1];
        if ((before == kChineseIdWord.back() || (before | 0x20) == 'd') && endsWithIdWord(text.substr(0, at)))
            last = at;
        return true;
    });
    return last;
}

bool holdsHighByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void addName(std::string_view line, size_t start, size_t end, std::vector<NameSpan>& names) {
    if (start < end && holdsHighByte(line.substr(start, end - start)))
        names.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(end)});
}

void addIds(std::string_view line, size_t lastEquals, std::vector<NameSpan>& names) {
    static thread_local std::vector<ValueSpan> values;
    attributeValuesOf(line, isIdAttribute, values, lastEquals);
    for (const ValueSpan v : values) addName(line, v.start, v.end, names);
}

// Sorted by start, overlapping names joined.
void sortAndJoin(std::vector<NameSpan>& names) {
    std::sort(names.begin(), names.end(), [](NameSpan a, NameSpan b) { return a.start < b.start; });
    size_t kept = 0;
    // Joins in place, as kept never overtakes the span being read. [2, 8) and [5, 11) become [2,
    // 11); [2, 5) and [5, 9) only touch and stay two.
    for (const NameSpan n : names) {
        if (kept > 0 && n.start < names[kept - 1].end) names[kept - 1].end = std::max(names[kept - 1].end, n.end);
        else names[kept++] = n;
    }
    names.resize(kept);
}

// A "#" inside an id is part of that name; hashes(f) calls f(at) for each
// "#" in line order until f returns false.
template <typename Hashes>
void addSelectors(std::string_view line, Hashes&& hashes, std::vector<NameSpan>& names) {
    const size_t idCount = names.size();
    size_t id = 0, next = 0;
    hashes([&](size_t hash) {
        if (hash < next) return true;
        while (id < idCount && names[id].end <= hash) ++id;
        // Ids and hashes both ascend, so id only moves forward. With an id at [9, 15), a "#" at 12
        // is skipped, while one at 15 has its name read from 16.
        if (id < idCount && names[id].start <= hash) return true;
        const size_t end = cssIdentifierEnd(line, hash + 1);
        addName(line, hash + 1, end, names);
        next = std::max(hash + 1, end);
        return true;
    });
    // Selectors were appended behind the ids, and one may start before an id and run into it. A
    // list of one kind is in order already.
    if (idCount > 0 && names.size() > idCount) sortAndJoin(names);
}

}  // namespace

void findNames(std::string_view line, TableKind kind, std::vector<NameSpan>& names) {
    names.clear();
    if (kind == TableKind::Js) return;
    if (kind == TableKind::Html) addIds(line, std::string_view::npos, names);
    const auto hashes = [&](auto&& f) {
        for (size_t at = line.find('#'); at != std::string_view::npos && f(at); at = line.find('#', at + 1)) {
        }
    };
    addSelectors(line, hashes, names);
}

void findNames(const CutLine& line, TableKind kind, std::vector<NameSpan>& names) {
    names.clear();
    if (kind == TableKind::Js) return;
    if (kind == TableKind::Html)
        if (const size_t last = lastIdEquals(line); last != std::string_view::npos)
            addIds(line.text, last, names);
    if (line.holds(CutLine::kHash))
        addSelectors(line.text, [&](auto&& f) { line.forEachMark('#', f); }, names);
}

}  // namespace tarvel
