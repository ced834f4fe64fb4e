// Event code writers: one walk over the page for every kind and mode, the
// kinds differing only in the tags their events stand on.
#include "codegen/event_writer.h"

#include "codegen/element_identity.h"
#include "codegen/event_code.h"
#include "codegen/new_component_code.h"
#include "codegen/rewrite_frame.h"
#include "core/attribute_value.h"
#include "core/style_rule.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tarvel {
namespace {

using K = ComponentKind;

// The tags a kind's events stand on, per dialect: a writer never writes its
// attributes into markup of the other one.
const std::vector<std::string>& tagMarkers(ComponentKind kind, CodeMode mode) {
    using Table = std::array<std::vector<std::string>, kKindCount>;
    static const std::array<Table, 2> tables = [] {
        std::array<Table, 2> t;
        const auto set = [&t](std::initializer_list<K> kinds, const std::vector<std::string>& chinese,
                              const std::vector<std::string>& english) {
            for (const K kind : kinds) {
                t[0][kindIndex(kind)] = chinese;
                t[1][kindIndex(kind)] = english;
            }
        };
        set({K::Button, K::RadioButton, K::CheckBox}, gbAll({"<输入域 "}), {"<INPUT "});
        set({K::EditBox}, gbAll({"<输入域 ", "<文字区块 "}), {"<INPUT ", "<TEXTAREA "});
        set({K::PictureBox}, gbAll({"<图片 "}), {"<IMG "});
        set({K::ComboBox}, gbAll({"<组合框 "}), {"<SELECT "});
        set({K::Player}, gbAll({"<多媒体 "}), {"<EMBED "});
        set({K::TextBlock}, gbAll({"<设置文字 "}), {"<FONT "});
        set({K::Table}, gbAll({"<表格 "}), {"<TABLE "});
        return t;
    }();
    return tables[mode == CodeMode::Chinese ? 0 : 1][kindIndex(kind)];
}

size_t tagPosition(std::string_view line, ComponentKind kind, CodeMode mode) {
    size_t at = std::string_view::npos;
    for (const std::string& m : tagMarkers(kind, mode)) at = std::min(at, line.find(m));
    return at;
}

const std::vector<std::string>& elementClose(CodeMode mode) {
    static const std::vector<std::string> chinese = gbAll({"</定义元素>"});
    static const std::vector<std::string> english = {"</DIV>"};
    return mode == CodeMode::Chinese ? chinese : english;
}

CodeMode otherDialect(CodeMode mode) { return mode == CodeMode::Chinese ? CodeMode::English : CodeMode::Chinese; }

// Lines (from 0) from the element's first to its closing line, or nothing found.
struct ElementRange {
    size_t open = std::string::npos;
    size_t close = std::string::npos;
    bool found() const { return close != std::string::npos; }
    bool unclosed() const { return open != std::string::npos && close == std::string::npos; }
};

// The component's element in the writer's own dialect, by its id.
ElementRange findElement(const std::vector<std::string>& lines, std::string_view name, CodeMode mode) {
    const ElementScan scan = findElementRange(lines, name, ownDialect(mode), elementClose(mode));
    ElementRange r;
    if (scan.start != 0) r.open = scan.start - 1;
    if (scan.range.end != 0) r.close = scan.range.end - 1;
    return r;
}

// Whether the component has an element block in the other dialect: written
// in the other mode, it is left to that mode's writer.
bool opensInOtherDialect(const std::vector<std::string>& lines, std::string_view name, CodeMode mode) {
    const ElementDialects other = ownDialect(otherDialect(mode));
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return opensElementOf(line, name, other); });
}

// The component's attributes in registry order, each once, with the text
// that finds it on a tag line.
struct Attributes {
    std::string text;
    std::vector<std::string> markers;
};

Attributes attributesOf(const EventCodeInput& in) {
    Attributes a;
    for (std::string_view label : in.labels) {
        const std::string attribute = in.mode == CodeMode::Chinese ? chineseEventAttribute(label, in.handler)
                                                                   : englishEventAttribute(label, in.handler);
        if (attribute.empty()) continue;  // no DOM event of that name: nothing to write
        std::string marker = attribute.substr(0, attribute.find('=') + 1);
        if (std::find(a.markers.begin(), a.markers.end(), marker) != a.markers.end()) continue;
        a.text += attribute;
        a.markers.push_back(std::move(marker));
    }
    return a;
}

size_t foundMarkers(std::string_view line, size_t tagAt, const std::vector<std::string>& markers) {
    return static_cast<size_t>(std::count_if(markers.begin(), markers.end(), [&](const std::string& m) {
        return findOutsideQuotes(line, m, tagAt) != std::string_view::npos;
    }));
}

// The tag's closing ">", quoted values skipped.
size_t tagEnd(std::string_view line, size_t tagAt) { return findOutsideQuotes(line, ">", tagAt); }

std::string repeated(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

// A submit button's form ends with its element.
std::string withClosedForm(std::string element, CodeMode mode) {
    static const std::string chineseForm = gb("<表单 ");
    static const std::string chineseClose = gb("</表单>");
    const std::string form = mode == CodeMode::Chinese ? chineseForm : std::string("<FORM ");
    const std::string close = mode == CodeMode::Chinese ? chineseClose : std::string("</FORM>");
    if (element.find(form) == std::string::npos || element.find(close) != std::string::npos) return element;
    if (element.size() < 3) return element;
    const size_t last = element.rfind("\r\n", element.size() - 3);  // the end of the line before the closing one
    element.insert(last == std::string::npos ? 0 : last + 2, close + "\r\n");
    return element;
}

std::string newElement(const EventCodeInput& in, const Attributes& a) {
    NewComponentCode code;
    appendNewComponentCode(code, in.kind, *in.design, in.mode, a.text);
    std::string element = in.kind == K::Button ? withClosedForm(code.elements, in.mode) : code.elements;
    return element + repeated(eventWriterStub(in.handler, in.mode), a.markers.size());
}

}  // namespace

std::string lineWithEventAttributes(std::string_view line, size_t tagAt, std::string_view attributes,
                                    const std::vector<std::string>& markers) {
    struct Span {
        size_t from, to;  // [from, to]
    };
    std::vector<Span> spans;
    for (const std::string& m : markers) {
        const size_t at = findOutsideQuotes(line, m, tagAt);
        if (at == std::string_view::npos) continue;
        const size_t semi = line.find(';', at);
        if (semi == std::string_view::npos) return std::string(line);
        spans.push_back({at, semi});
    }
    std::string out(line);
    if (spans.empty()) {
        size_t end = tagEnd(line, tagAt);
        if (end == std::string_view::npos) return out;
        while (end > tagAt && line[end - 1] == ' ') --end;  // the attributes go before the tag's " >"
        out.insert(end, attributes);
        return out;
    }
    // Each found attribute comes out and the whole set goes where the first stood,
    // so whatever stands between them is kept.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from > b.from; });
    for (const Span& s : spans) out.erase(s.from, s.to - s.from + 1);
    out.insert(spans.back().from, attributes);
    return out;
}

std::string pageWithEventCode(std::string_view page, const EventCodeInput& in) {
    if (in.elementName.empty() || tagMarkers(in.kind, in.mode).empty()) return std::string(page);
    std::vector<std::string> lines = splitLines(page);
    const ElementRange element = findElement(lines, in.elementName, in.mode);
    if (element.unclosed()) return std::string(page);
    if (!element.found() && opensInOtherDialect(lines, in.elementName, in.mode)) return std::string(page);
    const Attributes a = attributesOf(in);
    const std::string stub = eventWriterStub(in.handler, in.mode);
    std::string out;
    out.reserve(page.size() + a.text.size() + 2 * stub.size());
    size_t added = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string& line = lines[k];
        const size_t tagAt = element.found() && k >= element.open && k <= element.close
                                 ? tagPosition(line, in.kind, in.mode)
                                 : std::string::npos;
        if (tagAt != std::string::npos) {
            const size_t before = foundMarkers(line, tagAt, a.markers);
            line = lineWithEventAttributes(line, tagAt, a.text, a.markers);
            added = std::max(added, foundMarkers(line, tagAt, a.markers) - std::min(before, a.markers.size()));
        }
        out += line;
        out += "\r\n";
        if (k == element.close) out += repeated(stub, added);
    }
    if (!in.design) return out;
    NewComponentCode missing;
    if (!holdsRuleOf(lines, in.elementName)) missing.rules = styleRuleOfDesignLine(in.kind, in.design->designLine, in.mode);
    if (!element.found()) missing.elements = newElement(in, a);
    if (missing.empty()) return out;
    return insertNewComponentCode(out, missing.rules, missing.elements, in.mode);
}

}  // namespace tarvel
