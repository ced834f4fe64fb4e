// Typed text into a text block's or an edit box's element.
#include "codegen/element_text.h"

#include "codegen/element_identity.h"
#include "codegen/rewrite_frame.h"
#include "core/attribute_value.h"
#include "platform/text.h"

#include <optional>
#include <vector>

namespace tarvel {
namespace {

struct TextMarkers {
    std::vector<std::string> elementClose, fontOpen, fontClose, areaOpen, areaClose, singleLine;
    std::string lineBreak;
};

// The Chinese markers also find an element written in English mode.
const TextMarkers& markers(CodeMode mode) {
    static const TextMarkers chinese{gbAll({"</定义元素>", "</DIV"}), gbAll({"<设置文字 ", "<FONT "}),
                                     gbAll({"</设置文字>", "</FONT>"}),  gbAll({"<文字区块 ", "<TEXTAREA "}),
                                     gbAll({"</文字区块>", "</TEXTAREA>"}), gbAll({"<输入域 类型=单行输入 ", "<INPUT type=Text "}),
                                     gb("<换行> ")};
    static const TextMarkers english{{"</DIV"}, {"<FONT "}, {"</FONT>"}, {"<TEXTAREA "}, {"</TEXTAREA>"},
                                     {"<INPUT type=Text "}, "<BR>"};
    return mode == CodeMode::Chinese ? chinese : english;
}

// Line indexes from 0, both ends included.
struct Span {
    size_t first = 0, last = 0;
};

std::optional<Span> elementOf(const std::vector<std::string>& lines, CodeMode mode, std::string_view name) {
    if (!holdsRuleOf(lines, name)) return std::nullopt;
    const LineRange r = findElementRange(lines, name, readDialects(mode), markers(mode).elementClose).range;
    if (r.end == 0) return std::nullopt;
    return Span{r.start - 1, r.end - 1};
}

// The first opening line in the element and the last closing line after it:
// typed text that reads like the closing tag stays text.
std::optional<Span> innerSpan(const std::vector<std::string>& lines, Span element, const std::vector<std::string>& open,
                              const std::vector<std::string>& close) {
    std::optional<size_t> first;
    std::optional<size_t> last;
    for (size_t k = element.first; k <= element.last; ++k) {
        if (!first && holdsAny(lines[k], open)) first = k;
        else if (first && holdsAny(lines[k], close)) last = k;
    }
    if (!first || !last) return std::nullopt;
    return Span{*first, *last};
}

std::string linesEndedBy(std::string_view text, std::string_view end, CodeMode mode) {
    std::string out;
    for (const std::string& line : splitLines(text)) out += elementText(line, mode) + std::string(end) + "\r\n";
    return out;
}

// The lines strictly between the span's two lines become the new lines.
std::string withInnerLines(const std::vector<std::string>& lines, Span span, std::string_view inner) {
    std::string out;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k > span.first && k < span.last) continue;
        out += lines[k] + "\r\n";
        if (k == span.first) out += inner;
    }
    return out;
}

// A single-line box's input line with the first line of the text as its
// value; an empty text, or one that is only a line end, gives none.
std::string withValue(std::string line, std::string_view text, CodeMode mode) {
    const bool chinese = line.find(gb("<输入域")) != std::string::npos;
    const std::string key = chinese ? gb(" 值=") : " value=";
    const std::string style = chinese ? gb(" 样式=") : " style=";
    replaceAttribute(line, key, "");
    const std::string_view first = text.substr(0, text.find("\r\n"));
    if (text.empty() || text == "\r\n") return line;
    const size_t at = findAttribute(line, style);
    if (at != std::string::npos) line.insert(at, key + attributeValue(first, mode));
    return line;
}

}  // namespace

std::string pageWithTextBlockText(std::string_view page, CodeMode mode, std::string_view name, std::string_view text) {
    const std::vector<std::string> lines = splitLines(page);
    const TextMarkers& m = markers(mode);
    const std::optional<Span> element = elementOf(lines, mode, name);
    const std::optional<Span> font = element ? innerSpan(lines, *element, m.fontOpen, m.fontClose) : std::nullopt;
    if (!font) return joinWithCrlf(lines);
    return withInnerLines(lines, *font, linesEndedBy(text, m.lineBreak, mode));
}

std::string pageWithEditBoxText(std::string_view page, CodeMode mode, std::string_view name, std::string_view text) {
    std::vector<std::string> lines = splitLines(page);
    const TextMarkers& m = markers(mode);
    const std::optional<Span> element = elementOf(lines, mode, name);
    if (!element) return joinWithCrlf(lines);
    if (const std::optional<Span> area = innerSpan(lines, *element, m.areaOpen, m.areaClose))
        return withInnerLines(lines, *area, linesEndedBy(text, "", mode));
    for (size_t k = element->first; k <= element->last; ++k)
        if (holdsAny(lines[k], m.singleLine)) {
            lines[k] = withValue(lines[k], text, mode);
            break;
        }
    return joinWithCrlf(lines);
}

}  // namespace tarvel
