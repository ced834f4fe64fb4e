// Style rules built from design-line fields.
#include "core/style_rule.h"

#include "core/css_identifier.h"
#include "core/design_line.h"
#include "platform/text.h"

#include <vector>

namespace tarvel {
namespace {

// Builds the style element that places one component. styleRuleOfDesignLine splits a design line,
// picks the fields its kind passes by number and hands them to buildStyleRule, which turns each
// "key=value" field into a declaration and sets the frame around them. Fields travel as views into
// the split line, so that vector must outlive the call.
struct Split {
    std::string_view key;
    std::string_view value;
};

Split splitField(std::string_view field) {
    const size_t eq = field.find('=');
    if (eq == std::string_view::npos) return {field, {}};
    return {field.substr(0, eq), field.substr(eq + 1)};
}

std::string geometryDeclaration(std::string_view field) {
    const Split s = splitField(field);
    return std::string(s.key) + ":" + std::string(s.value) + "px;";
}

std::string extraDeclaration(std::string_view field) {
    static const std::string colourCn = gb("背景颜色");
    Split s = splitField(field);
    const bool colour = field.find(colourCn) != std::string_view::npos ||
                        field.find("background-color") != std::string_view::npos;
    // A colour keeps its first seven characters, the length of "#FF8800"; whatever follows in the
    // field is dropped. A shorter value stays whole.
    if (colour) s.value = s.value.substr(0, 7);
    return std::string(s.key) + ":" + std::string(s.value) + ";";
}

std::string_view stripLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// Field numbers count from 1. Only the left field is stored: top, width and height are read from
// the three fields behind it, so a rectangle bar uses 3 to 6 and takes its colour from 8.
struct RuleFields {
    int left;
    bool sized;
    int extra;  // 0: none
};

RuleFields ruleFields(ComponentKind kind) {
    using K = ComponentKind;
    switch (kind) {
    case K::Label: return {4, true, 0};
    case K::Button: return {4, false, 0};
    case K::RadioButton:
    case K::CheckBox:
    case K::TextBlock: return {3, true, 0};
    case K::RectBar: return {3, true, 8};
    default: return {3, false, 0};
    }
}

}  // namespace

std::string buildStyleRule(std::string_view left, std::string_view top, std::string_view width,
                           std::string_view height, std::string_view nameSource, std::string_view extra,
                           CodeMode mode) {
    static const std::string openCn = gb("<样式表>"), closeCn = gb("</样式表>"), placeCn = gb("定位:绝对定位;");
    const bool cn = mode == CodeMode::Chinese;
    // Fields begin with a blank, which is removed for the first declaration only; in the later
    // ones it separates them, as in "left:10px; top:20px;". The result is copied at once because
    // the stripped view points into a temporary string.
    std::string declarations = std::string(stripLeadingBlanks(geometryDeclaration(left)));
    declarations += geometryDeclaration(top);
    if (!width.empty()) declarations += geometryDeclaration(width);
    if (!height.empty()) declarations += geometryDeclaration(height);
    if (!extra.empty()) declarations += extraDeclaration(extra);
    std::string rule = cn ? openCn : std::string("<STYLE>");
    rule += "\r\n#" + cssIdentifier(designLineName(nameSource)) + " {\r\n";
    rule += cn ? placeCn : std::string("position:absolute;");
    rule += "\r\n" + declarations + "\r\n }\r\n";
    rule += cn ? closeCn : std::string("</STYLE>");
    return rule + "\r\n";
}

std::string styleRuleOfDesignLine(ComponentKind kind, std::string_view designLine, CodeMode mode) {
    const std::vector<std::string> f = splitDesignLine(designLine);
    const RuleFields r = ruleFields(kind);
    // A number past the end of a short line gives an empty view, which buildStyleRule takes as
    // "not given" for width, height and extra.
    auto field = [&f](int n) -> std::string_view {
        return n >= 1 && n <= static_cast<int>(f.size()) ? std::string_view(f[n - 1]) : std::string_view();
    };
    return buildStyleRule(field(r.left), field(r.left + 1), r.sized ? field(r.left + 2) : std::string_view(),
                          r.sized ? field(r.left + 3) : std::string_view(), designLine,
                          r.extra ? field(r.extra) : std::string_view(), mode);
}

}  // namespace tarvel
