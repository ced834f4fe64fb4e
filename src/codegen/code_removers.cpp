// The code removers over plain page lines, and their live entry points.
#include "codegen/code_removers.h"

#include "codegen/element_identity.h"
#include "codegen/rewrite_frame.h"
#include "platform/text.h"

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

void findRule(const std::vector<std::string>& lines, const ModeMarkers& m, std::string_view name, Found& f) {
    for (size_t k = 1; k <= lines.size(); ++k) {
        const std::string& line = lines[k - 1];
        const bool nameLine = k >= 2 && startsRuleOf(line, name);
        if (nameLine && holdsAny(lines[k - 2], m.styleOpen)) f.r1 = k - 1;
        const std::string& tested = nameLine ? lines[k - 2] : line;
        if (f.r1 && holdsAny(tested, m.styleClose)) {
            f.r2 = nameLine ? k - 1 : k;
            return;
        }
    }
}

void findPlainElement(const std::vector<std::string>& lines, const ModeMarkers& m, std::string_view name, Found& f) {
    const LineRange r = findElementRange(lines, name, m.dialects, m.elementClose).range;
    f.e1 = r.start;
    f.e2 = r.end;
}

// The last element line wins. The calls are counted on the element's own
// tag line, the last inside the block that holds them: a line the user wrote
// elsewhere that calls the handler says nothing about the element's scripts.
size_t findScriptedElement(const std::vector<std::string>& lines, const ModeMarkers& m, const TagMarkers& tags,
                           CodeMode mode, std::string_view name, std::string_view handler, Found& f) {
    for (size_t k = 1; k <= lines.size(); ++k)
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

void findElementEnd(const std::vector<std::string>& lines, const ModeMarkers& m, size_t count, Found& f) {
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

// Marks (from line 1) every script block after the element that declares the name's function.
void dropOwnScripts(const std::vector<std::string>& lines, size_t after, std::string_view name,
                    std::vector<bool>& drop) {
    size_t open = 0;
    bool own = false;
    for (size_t k = after + 1; k <= lines.size(); ++k) {
        const std::string& line = lines[k - 1];
        if (!open && holdsAny(line, anyScriptOpen())) {
            open = k;
            own = false;
        }
        if (open && declaresFunction(line, name)) own = true;
        if (open && holdsAny(line, anyScriptClose())) {
            if (own)
                for (size_t j = open; j <= k; ++j) drop[j] = true;
            open = 0;
        }
    }
}

std::string withoutOwnCode(const std::vector<std::string>& lines, const ModeMarkers& m, ComponentKind kind,
                           CodeMode mode, std::string_view name, std::string_view handler, Found f) {
    const size_t count = findScriptedElement(lines, m, tagMarkers(kind, mode), mode, name, handler, f);
    findElementEnd(lines, m, 0, f);
    std::vector<bool> drop(lines.size() + 1, false);
    if (f.r2)
        for (size_t k = f.r1; k <= f.r2; ++k) drop[k] = true;
    if (f.e2) {
        for (size_t k = f.e1; k <= f.e2; ++k) drop[k] = true;
        if (count > 0) dropOwnScripts(lines, f.e2, handler, drop);
    }
    std::string result;
    for (size_t k = 1; k <= lines.size(); ++k)
        if (!drop[k]) result += lines[k - 1] + "\r\n";
    return result;
}

bool kept(size_t k, const Found& f, bool scripted) {
    if (scripted) return k < f.r1 || (k > f.r2 && k < f.e1) || k > f.e2;
    return k < f.r1 || (k > f.r2 && (k < f.e1 || k > f.e2));
}

}  // namespace

std::string pageWithoutComponent(std::string_view gbPage, ComponentKind kind, CodeMode mode, std::string_view name,
                                 std::string_view handler) {
    if (handler.empty()) handler = name;
    const std::vector<std::string> lines = splitLines(gbPage);
    const ModeMarkers& m = modeMarkers(mode);
    const bool scripted = hasHandlerScripts(kind);
    Found f;
    findRule(lines, m, name, f);
    if (scriptsByFunction(kind)) return withoutOwnCode(lines, m, kind, mode, name, handler, f);
    if (scripted)
        findElementEnd(lines, m, findScriptedElement(lines, m, tagMarkers(kind, mode), mode, name, handler, f), f);
    else findPlainElement(lines, m, name, f);
    // A rule or element without its last line removes nothing of it.
    if (!f.r2) f.r1 = 0;
    if (!f.e2) f.e1 = 0;
    std::string result;
    for (size_t k = 1; k <= lines.size(); ++k)
        if (kept(k, f, scripted)) result += lines[k - 1] + "\r\n";
    return result;
}

}  // namespace tarvel
