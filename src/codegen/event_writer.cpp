// Event code writers: one walk over the page for every kind and mode, the
// kinds differing only in the tags their events stand on.
#include "codegen/event_writer.h"

#include "codegen/event_code.h"
#include "codegen/new_component_code.h"
#include "codegen/rewrite_frame.h"
#include "core/attribute_value.h"
#include "core/style_rule.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace tarvel {
namespace {

using K = ComponentKind;

// The tags a kind's events stand on, in both dialects.
const std::vector<std::string>& tagMarkers(ComponentKind kind) {
    static const std::array<std::vector<std::string>, kKindCount> table = [] {
        std::array<std::vector<std::string>, kKindCount> t;
        const auto input = gbAll({"<输入域 ", "<INPUT "});
        t[kindIndex(K::Button)] = input;
        t[kindIndex(K::RadioButton)] = input;
        t[kindIndex(K::CheckBox)] = input;
        t[kindIndex(K::EditBox)] = gbAll({"<输入域 ", "<INPUT ", "<文字区块 ", "<TEXTAREA "});
        t[kindIndex(K::PictureBox)] = gbAll({"<图片 ", "<IMG "});
        t[kindIndex(K::ComboBox)] = gbAll({"<组合框 ", "<SELECT "});
        t[kindIndex(K::Player)] = gbAll({"<多媒体 ", "<EMBED "});
        t[kindIndex(K::TextBlock)] = gbAll({"<设置文字 ", "<FONT "});
        t[kindIndex(K::Table)] = gbAll({"<表格 ", "<TABLE "});
        return t;
    }();
    return table[kindIndex(kind)];
}

size_t tagPosition(std::string_view line, ComponentKind kind) {
    size_t at = std::string_view::npos;
    for (const std::string& m : tagMarkers(kind)) at = std::min(at, line.find(m));
    return at;
}

struct ElementWords {
    std::vector<std::string> open = gbAll({"<定义元素", "<DIV"});
    std::vector<std::string> close = gbAll({"</定义元素>", "</DIV>"});
    std::vector<std::string> ids = gbAll({"身份=", "id="});
};

const ElementWords& elementWords() {
    static const ElementWords w;
    return w;
}

// The element's first line: 身份=按钮1 or id=按钮1 as a whole name, so 按钮12's is not 按钮1's.
bool opensElement(std::string_view line, std::string_view name) {
    const ElementWords& w = elementWords();
    if (!holdsAny(line, w.open)) return false;
    return std::any_of(w.ids.begin(), w.ids.end(),
                       [&](const std::string& id) { return holdsDelimitedName(line, id + std::string(name)); });
}

// Lines from the element's first to its closing line, or nothing found.
struct ElementRange {
    size_t open = std::string::npos;
    size_t close = std::string::npos;
    bool found() const { return close != std::string::npos; }
    bool unclosed() const { return open != std::string::npos && close == std::string::npos; }
};

ElementRange findElement(const std::vector<std::string>& lines, std::string_view name) {
    ElementRange r;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (opensElement(lines[k], name)) r.open = k;
        if (r.open != std::string::npos && holdsAny(lines[k], elementWords().close)) {
            r.close = k;
            break;
        }
    }
    return r;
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
    if (in.elementName.empty() || tagMarkers(in.kind).empty()) return std::string(page);
    std::vector<std::string> lines = splitLines(page);
    const ElementRange element = findElement(lines, in.elementName);
    if (element.unclosed()) return std::string(page);
    const Attributes a = attributesOf(in);
    const std::string stub = eventWriterStub(in.handler, in.mode);
    std::string out;
    out.reserve(page.size() + a.text.size() + 2 * stub.size());
    size_t added = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string& line = lines[k];
        const size_t tagAt = element.found() && k >= element.open && k <= element.close
                                 ? tagPosition(line, in.kind)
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
