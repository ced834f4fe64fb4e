// The code removers over plain page lines, and their live entry points.
#include "codegen/code_removers.h"

#include "codegen/element_identity.h"
#include "codegen/page_index.h"
#include "codegen/rewrite_frame.h"
#include "platform/text.h"

#include <algorithm>
#include <vector>

namespace tarvel {

namespace {

using K = ComponentKind;
using Markers = std::vector<std::string>;

// Tag-line markers per kind and mode; a second list is the edit box's text area.
struct TagMarkers {
    Markers primary;
    Markers textArea;
};

TagMarkers tagMarkers(ComponentKind kind, CodeMode mode) {
    const bool cn = mode == CodeMode::Chinese;
    switch (kind) {
    case K::Button:
    case K::RadioButton:
    case K::CheckBox: return {cn ? gbAll({"<输入域 ", "<INPUT"}) : gbAll({"<INPUT "}), {}};
    case K::EditBox:
        return {cn ? gbAll({"<输入域 ", "<INPUT "}) : gbAll({"<INPUT "}),
                cn ? gbAll({"<文字区块 ", "<TEXTAREA "}) : gbAll({"<TEXTAREA "})};
    case K::PictureBox: return {cn ? gbAll({"<图片 ", "<IMG "}) : gbAll({"<IMG "}), {}};
    case K::ComboBox: return {cn ? gbAll({"<组合框 ", "<SELECT "}) : gbAll({"<SELECT "}), {}};
    case K::Player: return {cn ? gbAll({"<多媒体 ", "<EMBED "}) : gbAll({"<EMBED "}), {}};
    case K::TextBlock: return {cn ? gbAll({"<设置文字 ", "<FONT "}) : gbAll({"<FONT "}), {}};
    case K::Table: return {cn ? gbAll({"<表格 ", "<TABLE "}) : gbAll({"<TABLE "}), {}};
    default: return {};
    }
}

// The element blocks go by their id in the mode's dialects (element_identity).
struct ModeMarkers {
    ElementDialects dialects;
    Markers styleOpen, styleClose, elementClose, scriptClose;
};

const ModeMarkers& modeMarkers(CodeMode mode) {
    static const ModeMarkers chinese{readDialects(CodeMode::Chinese), gbAll({"<样式表>", "<STYLE>"}),
                                     gbAll({"</样式表>", "</STYLE>"}), gbAll({"</定义元素>", "</DIV>"}),
                                     gbAll({"</脚本>", "</SCRIPT>"})};
    static const ModeMarkers english{readDialects(CodeMode::English), gbAll({"<STYLE>"}), gbAll({"</STYLE>"}),
                                     gbAll({"</DIV>"}), gbAll({"</SCRIPT>", "</script>"})};
    return mode == CodeMode::Chinese ? chinese : english;
}

bool hasHandlerScripts(ComponentKind kind) { return kind != K::Label && kind != K::RectBar; }

size_t occurrences(std::string_view line, std::string_view part) {
    size_t n = 0;
    for (size_t at = line.find(part); at != std::string_view::npos; at = line.find(part, at + part.size())) ++n;
    return n;
}

// Lines are numbered from 1; 0 is "not found".
struct Found {
    size_t r1 = 0, r2 = 0, e1 = 0, e2 = 0;
};

using Lines = std::vector<std::string>;

// The finders look at the index's lines holding the name (or the handler),
// then walk on from the block's first line to its end.
void findRule(const PageIndex& page, const ModeMarkers& m, std::string_view name, Found& f) {
    const Lines& lines = page.lines();
    const auto nameLine = [&](size_t k) { return k >= 2 && startsRuleOf(lines[k - 1], name); };
    size_t first = 0;
    for (const size_t k : page.linesHolding(name))
        if (nameLine(k) && holdsAny(lines[k - 2], m.styleOpen)) {
            first = k;
            break;
        }
    for (size_t k = first; first != 0 && k <= lines.size(); ++k) {
        const bool named = nameLine(k);
        if (named && holdsAny(lines[k - 2], m.styleOpen)) f.r1 = k - 1;
        if (holdsAny(named ? lines[k - 2] : lines[k - 1], m.styleClose)) {
            f.r2 = named ? k - 1 : k;
            return;
        }
    }
}

void findPlainElement(const PageIndex& page, const ModeMarkers& m, std::string_view name, Found& f) {
    const LineRange r = findElementRange(page, name, m.dialects, m.elementClose).range;
    f.e1 = r.start;
    f.e2 = r.end;
}

// The last element line wins. The calls are counted on the element's own
// tag line, the last inside the block that holds them: a line the user wrote
// elsewhere that calls the handler says nothing about the element's scripts.
size_t findScriptedElement(const PageIndex& page, const ModeMarkers& m, const TagMarkers& tags, CodeMode mode,
                           std::string_view name, std::string_view handler, Found& f) {
    const Lines& lines = page.lines();
    for (const size_t k : page.linesHolding(name))
        if (opensElementOf(lines[k - 1], name, m.dialects)) f.e1 = k;
    const std::string call = std::string(handler) + "()";
    size_t count = 0;
    bool inputMatched = false;
    for (size_t k = f.e1; f.e1 != 0 && k <= lines.size(); ++k) {
        const std::string& line = lines[k - 1];
        if (line.find(call) != std::string::npos) {
            const bool primary = holdsAny(line, tags.primary);
            const bool area =
                !primary && !(mode == CodeMode::Chinese && inputMatched) && holdsAny(line, tags.textArea);
            if (primary) inputMatched = true;
            if (primary || area) count = occurrences(line, call);
        }
        if (holdsAny(line, m.elementClose)) break;
    }
    return count;
}

void findElementEnd(const Lines& lines, const ModeMarkers& m, size_t count, Found& f) {
    if (!f.e1) return;
    size_t closed = 0;
    for (size_t k = f.e1 + 1; k <= lines.size(); ++k) {
        const std::string& line = lines[k - 1];
        if (count == 0 ? holdsAny(line, m.elementClose) : (holdsAny(line, m.scriptClose) && ++closed == count)) {
            f.e2 = k;
            return;
        }
    }
}

// Tables and text blocks: the generators put the handler scripts of the
// whole kind after its last element, so a component's scripts are found by
// the function they declare, not by counting the blocks after its element.
bool scriptsByFunction(ComponentKind kind) { return kind == K::Table || kind == K::TextBlock; }

const Markers& anyScriptOpen() {
    static const Markers m = gbAll({"<脚本", "<SCRIPT", "<script"});
    return m;
}

const Markers& anyScriptClose() {
    static const Markers m = gbAll({"</脚本>", "</SCRIPT>", "</script>"});
    return m;
}

bool declaresFunction(std::string_view line, std::string_view name) {
    for (const char* word : {"函数 ", "function "})
        if (line.find(gb(word) + std::string(name) + "(") != std::string_view::npos) return true;
    return false;
}

// The page's script blocks, each from its opening to its closing line, read
// once per page for every member's scripts.
struct ScriptBlocks {
    bool read = false;
    std::vector<LineRange> blocks;
};

const std::vector<LineRange>& scriptBlocks(const Lines& lines, ScriptBlocks& cache) {
    if (cache.read) return cache.blocks;
    cache.read = true;
    size_t open = 0;
    for (size_t k = 1; k <= lines.size(); ++k) {
        const std::string& line = lines[k - 1];
        if (!open && holdsAny(line, anyScriptOpen())) open = k;
        if (open && holdsAny(line, anyScriptClose())) {
            cache.blocks.push_back({open, k});
            open = 0;
        }
    }
    return cache.blocks;
}

// Marks every script block after the element that declares the name's function.
void dropOwnScripts(const PageIndex& page, size_t after, std::string_view name, ScriptBlocks& cache,
                    std::vector<bool>& drop) {
    const std::vector<LineRange>& blocks = scriptBlocks(page.lines(), cache);
    for (const size_t k : page.linesHolding(name)) {
        if (k <= after || !declaresFunction(page.lines()[k - 1], name)) continue;
        const auto it = std::lower_bound(blocks.begin(), blocks.end(), k,
                                         [](const LineRange& b, size_t line) { return b.end < line; });
        if (it == blocks.end() || it->start > k || it->start <= after) continue;
        for (size_t j = it->start; j <= it->end; ++j) drop[j] = true;
    }
}

void dropRange(size_t from, size_t to, std::vector<bool>& drop) {
    for (size_t k = std::max<size_t>(from, 1); k <= to && k < drop.size(); ++k) drop[k] = true;
}

void dropOwnCode(const PageIndex& page, const ModeMarkers& m, const ComponentRemoval& r, CodeMode mode,
                 Found f, ScriptBlocks& scripts, std::vector<bool>& drop) {
    const std::string_view handler = r.handler.empty() ? std::string_view(r.name) : std::string_view(r.handler);
    const size_t count = findScriptedElement(page, m, tagMarkers(r.kind, mode), mode, r.name, handler, f);
    findElementEnd(page.lines(), m, 0, f);
    if (f.r2) dropRange(f.r1, f.r2, drop);
    if (!f.e2) return;
    dropRange(f.e1, f.e2, drop);
    if (count > 0) dropOwnScripts(page, f.e2, handler, scripts, drop);
}

// One member's lines: its rule and element (the element's handler scripts
// with it), as far as both ends of each are there.
void dropComponent(const PageIndex& page, const ComponentRemoval& r, CodeMode mode, ScriptBlocks& scripts,
                   std::vector<bool>& drop) {
    const ModeMarkers& m = modeMarkers(mode);
    const std::string_view handler = r.handler.empty() ? std::string_view(r.name) : std::string_view(r.handler);
    const bool scripted = hasHandlerScripts(r.kind);
    Found f;
    findRule(page, m, r.name, f);
    if (scriptsByFunction(r.kind)) return dropOwnCode(page, m, r, mode, f, scripts, drop);
    if (scripted)
        findElementEnd(page.lines(), m,
                       findScriptedElement(page, m, tagMarkers(r.kind, mode), mode, r.name, handler, f), f);
    else findPlainElement(page, m, r.name, f);
    // A rule or element without its last line removes nothing of it.
    if (!f.r2) f.r1 = 0;
    if (!f.e2) f.e1 = 0;
    // A scripted kind's rule goes only with its element; a plain kind's rule goes on its own.
    if (scripted) {
        dropRange(f.r1, std::min(f.r2, f.e2), drop);
        dropRange(std::max(f.r1, f.e1), f.e2, drop);
    } else {
        dropRange(f.r1, f.r2, drop);
        dropRange(std::max(f.r1, f.e1), f.e2, drop);
    }
}

}  // namespace

std::string pageWithoutComponent(std::string_view gbPage, ComponentKind kind, CodeMode mode, std::string_view name,
                                 std::string_view handler) {
    return pageWithoutComponents(gbPage, mode, {{kind, std::string(name), std::string(handler)}});
}

std::string pageWithoutComponents(std::string_view gbPage, CodeMode mode,
                                  const std::vector<ComponentRemoval>& removals) {
    std::vector<std::string> names;
    for (const ComponentRemoval& r : removals) {
        names.push_back(r.name);
        if (!r.handler.empty()) names.push_back(r.handler);
    }
    const PageIndex page(gbPage, names);
    const Lines& lines = page.lines();
    std::vector<bool> drop(lines.size() + 1, false);
    ScriptBlocks scripts;
    for (const ComponentRemoval& r : removals) dropComponent(page, r, mode, scripts, drop);
    std::string result;
    for (size_t k = 1; k <= lines.size(); ++k)
        if (!drop[k]) result += lines[k - 1] + "\r\n";
    return result;
}

}  // namespace tarvel
