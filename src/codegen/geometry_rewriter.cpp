// One implementation of the geometry rewriters, after a move or a resize, for
// every kind and mode, driven by the geometry table.
#include "codegen/geometry_rewriter.h"

#include "codegen/geometry_table.h"
#include "codegen/rewrite_frame.h"
#include "core/attribute_value.h"
#include "platform/text.h"

#include <algorithm>

namespace tarvel {
namespace {

using Lines = std::vector<std::string>;

// One dialect's keys: the rule's declarations, the inline style and the size attributes.
struct KeySet {
    std::string left, top, width, height;
    std::string styleMarker, styleWidth, styleHeight;
    std::string widthAttribute, heightAttribute;
};

const KeySet& keySet(CodeMode mode) {
    static const KeySet cn{gb("左边:"), gb("上边:"), gb("宽度:"), gb("高度:"), gb("样式="), gb("宽度:"), gb("高度:"),
                           gb("宽度="), gb("高度=")};
    static const KeySet en{"left:", "top:", "width:", "height:", "style=", "width:", "height:", "width=", "height="};
    return mode == CodeMode::Chinese ? cn : en;
}

// The key sets a member tests, in order: a Chinese member reads English code too.
std::vector<CodeMode> testedSets(CodeMode mode) {
    if (mode == CodeMode::Chinese) return {CodeMode::Chinese, CodeMode::English};
    return {CodeMode::English};
}

bool holds(std::string_view line, const std::string& key) { return line.find(key) != std::string_view::npos; }

void rebuildRuleLine(std::string& line, CodeMode mode, const GeometryValues& v, bool sized) {
    for (CodeMode set : testedSets(mode)) {
        const KeySet& k = keySet(set);
        const bool hit = holds(line, k.left) || holds(line, k.top) ||
                         (sized && (holds(line, k.width) || holds(line, k.height)));
        if (!hit) continue;
        line = rebuildGeometryLine(set, v, sized, tailAfterLastPx(line));
        return;
    }
}

// The style attribute's value up to its last "px;" gives way to the new
// size; false, the line as it was, without the attribute or a "px;" in it.
bool rewriteInlineStyle(std::string& line, const KeySet& k, const GeometryValues& v) {
    const size_t marker = findAttribute(line, k.styleMarker);
    if (marker == std::string::npos) return false;
    size_t from = marker + k.styleMarker.size();
    const size_t end = attributeValueEnd(line, from);
    if (from < end && line[from] == '"') ++from;
    const size_t last = line.rfind("px;", end < 3 ? 0 : end - 3);
    if (last == std::string::npos || last < from) return false;
    line.replace(from, last + 3 - from, k.styleWidth + v.width + "px;" + k.styleHeight + v.height + "px;");
    return true;
}

bool rewriteSizeAttributes(std::string& line, const KeySet& k, const GeometryValues& v) {
    const bool width = replaceAttribute(line, k.widthAttribute, k.widthAttribute + v.width, true);
    const bool height = replaceAttribute(line, k.heightAttribute, k.heightAttribute + v.height, true);
    return width || height;
}

// The size goes where the tag's own style or size attributes stand, in the
// first key set that finds them.
void rewriteTagLine(std::string& line, ComponentKind kind, CodeMode mode, const GeometryValues& v) {
    const SizePlace place = geometryKind(kind).size;
    for (CodeMode set : testedSets(mode)) {
        const KeySet& k = keySet(set);
        if (place == SizePlace::InlineStyle && findDeclaration(line, k.styleWidth) == std::string::npos &&
            findDeclaration(line, k.styleHeight) == std::string::npos)
            continue;
        if (place == SizePlace::InlineStyle ? rewriteInlineStyle(line, k, v) : rewriteSizeAttributes(line, k, v))
            return;
    }
}

// The element block's lines, from its head up to, not including, its closing
// line; looked for only when the rule's head line is there.
LineRange elementLines(const PageIndex& page, std::string_view name, CodeMode mode, size_t ruleHead) {
    static const std::vector<std::string> endCn{gb("</定义元素>"), "</DIV>"}, endEn{"</DIV>"};
    if (ruleHead == 0) return {};
    const std::vector<std::string>& end = mode == CodeMode::Chinese ? endCn : endEn;
    const LineRange r = findElementRange(page, name, readDialects(mode), end).range;
    if (r.end <= r.start) return {};
    return {r.start, r.end - 1};
}

// The lines an edit rewrote, each with the text it had before the first.
using Touched = std::vector<std::pair<size_t, std::string>>;

// The edit on the indexed lines; names stay where they stand, so the index
// holds for the next edit.
void applyEdit(PageIndex& page, CodeMode mode, const GeometryEdit& e, Touched& touched) {
    Lines& lines = page.lines();
    const bool sizedRule = geometryKind(e.kind).size == SizePlace::Rule;
    size_t head = 0;
    const LineRange rule = findRuleRange(page, e.name, &head);
    const LineRange element = e.resized && !sizedRule ? elementLines(page, e.name, mode, head) : LineRange{};
    if (rule.end != 0)
        for (size_t k = rule.start; k <= rule.end; ++k) {
            touched.emplace_back(k, lines[k - 1]);
            rebuildRuleLine(lines[k - 1], mode, e.values, sizedRule);
        }
    if (element.end == 0) return;
    const std::vector<std::string> openers = tagOpeners(e.kind, mode);
    for (size_t k = element.start; k <= element.end; ++k)
        if (!rule.holds(k) && holdsAny(lines[k - 1], openers)) {
            touched.emplace_back(k, lines[k - 1]);
            rewriteTagLine(lines[k - 1], e.kind, mode, e.values);
        }
}

}  // namespace

std::string tailAfterLastPx(std::string_view line) {
    const size_t last = line.rfind("px;");
    return last == std::string_view::npos ? std::string() : std::string(line.substr(last + 3));
}

std::string rebuildGeometryLine(CodeMode keys, const GeometryValues& v, bool sized, std::string_view tail) {
    const KeySet& k = keySet(keys);
    std::string line = k.left + v.left + "px; " + k.top + v.top + "px;";
    if (sized) line += " " + k.width + v.width + "px; " + k.height + v.height + "px;";
    return line + std::string(tail);
}

std::string resizedPageText(ComponentKind kind, CodeMode mode, std::string_view page, std::string_view name,
                            const GeometryValues& v) {
    return pageWithGeometries(mode, page, {{kind, std::string(name), v, true}});
}

std::string movedPageText(ComponentKind kind, CodeMode mode, std::string_view page, std::string_view name,
                          const GeometryValues& v) {
    return pageWithGeometries(mode, page, {{kind, std::string(name), v, false}});
}

std::vector<std::string> geometryEditNames(const std::vector<GeometryEdit>& edits) {
    std::vector<std::string> names;
    names.reserve(edits.size());
    for (const GeometryEdit& e : edits) names.push_back(e.name);
    return names;
}

std::vector<size_t> applyGeometries(CodeMode mode, PageIndex& page, const std::vector<GeometryEdit>& edits) {
    Touched touched;
    for (const GeometryEdit& e : edits) applyEdit(page, mode, e, touched);
    // A line's text before the first edit that touched it; only the lines
    // whose text is not that any more were changed.
    std::stable_sort(touched.begin(), touched.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    touched.erase(std::unique(touched.begin(), touched.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                  touched.end());
    std::erase_if(touched, [&](const auto& t) { return page.lines()[t.first - 1] == t.second; });
    page.reindexLines(touched);
    std::vector<size_t> changed;
    changed.reserve(touched.size());
    for (const auto& t : touched) changed.push_back(t.first);
    return changed;
}

std::string pageWithGeometries(CodeMode mode, std::string_view page, const std::vector<GeometryEdit>& edits) {
    PageIndex index(page, geometryEditNames(edits));
    applyGeometries(mode, index, edits);
    return joinWithCrlf(index.lines());
}

}  // namespace tarvel
