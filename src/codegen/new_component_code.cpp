// Inserting a new component's code: one step for every kind and mode, the
// markup taken from the generators' per-kind functions.
#include "codegen/new_component_code.h"

#include "codegen/element_markup_chinese.h"
#include "codegen/element_markup_english.h"
#include "core/design_fields.h"
#include "core/design_line.h"
#include "core/style_rule.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarvel {
namespace {

struct Anchors {
    std::string title;
    std::string body;
};

const Anchors& anchors(CodeMode mode) {
    static const Anchors chinese{gb("<标题>"), gb("<内容")};
    static const Anchors english{"<TITLE>", "<BODY"};
    return mode == CodeMode::Chinese ? chinese : english;
}

using EnglishMarkup = std::string (*)(const DesignFields&, const ComponentDesign&, std::string_view);

// A new text block's lines end in "<BR> ", as the Chinese ones end in "<换行> ".
std::string newTextBlockElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes) {
    return textBlockElementEnglish(f, c, attributes, "<BR> ");
}

// In box order, as ComponentKind is declared.
constexpr std::array<EnglishMarkup, kKindCount> kEnglishMarkup{
    labelElementEnglish,       buttonElementEnglish,      editBoxElementEnglish,  pictureBoxElementEnglish,
    tableElementEnglish,       radioButtonElementEnglish, checkBoxElementEnglish, comboBoxElementEnglish,
    playerElementEnglish,      newTextBlockElementEnglish, rectBarElementEnglish,
};

std::string elementBlock(ComponentKind kind, const ComponentDesign& component, CodeMode mode,
                         std::string_view events) {
    const DesignFields fields(component.designLine);
    if (mode == CodeMode::Chinese) return chineseElement(kind, {fields, component, events});
    return kEnglishMarkup[static_cast<size_t>(kindIndex(kind))](fields, component, events);
}

// Each offset in [from, to) of the page not yet placed, moved to the same
// place of a line that starts at outStart in the result.
void placeOffsets(std::span<size_t> offsets, std::vector<char>& placed, size_t from, size_t to, size_t outStart) {
    for (size_t i = 0; i < offsets.size(); ++i) {
        if (placed[i] || offsets[i] < from || offsets[i] >= to) continue;
        offsets[i] = outStart + (offsets[i] - from);
        placed[i] = 1;
    }
}

}  // namespace

void appendNewComponentCode(NewComponentCode& code, ComponentKind kind, const ComponentDesign& component,
                            CodeMode mode, std::string_view events) {
    code.rules += styleRuleOfDesignLine(kind, component.designLine, mode);
    code.elements += elementBlock(kind, component, mode, events);
}

std::string insertNewComponentCode(std::string_view page, std::string_view rules, std::string_view elements,
                                   CodeMode mode, std::span<size_t> offsets) {
    const Anchors& a = anchors(mode);
    std::vector<char> placed(offsets.size(), 0);
    std::string out;
    out.reserve(page.size() + rules.size() + elements.size() + 2);
    forEachLine(page, [&](std::string_view line) {
        const size_t start = static_cast<size_t>(line.data() - page.data());
        // The line owns its bytes and its CRLF; a last line without one owns the page's end too.
        placeOffsets(offsets, placed, start, std::min(start + line.size() + 2, page.size() + 1), out.size());
        out += line;
        out += "\r\n";
        if (line.find(a.title) != std::string_view::npos)
            out += rules;
        else if (line.find(a.body) != std::string_view::npos)
            out += elements;
    });
    for (size_t i = 0; i < offsets.size(); ++i)
        if (!placed[i]) offsets[i] = out.size();  // the end of a page that ends with CRLF
    return out;
}

}  // namespace tarvel
