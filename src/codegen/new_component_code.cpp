// Inserting a new component's code: one step for every kind and mode, the
// markup taken from the generators' per-kind functions.
#include "codegen/new_component_code.h"

#include "codegen/design_fields.h"
#include "codegen/element_markup_chinese.h"
#include "codegen/element_markup_english.h"
#include "codegen/live_page.h"
#include "designer/design_line.h"
#include "designer/style_rule.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <functional>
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

std::string elementBlock(ComponentKind kind, const ComponentDesign& component, CodeMode mode) {
    const DesignFields fields(component.designLine);
    if (mode == CodeMode::Chinese) return chineseElement(kind, {fields, component, {}});
    return kEnglishMarkup[static_cast<size_t>(kindIndex(kind))](fields, component, {});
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

// A UTF-8 offset as an offset of the same text in GB2312, and back.
size_t gbOffset(const std::string& utf8, int pos) {
    return utf8ToGb(std::string_view(utf8).substr(0, static_cast<size_t>(std::max(pos, 0)))).size();
}
int utf8Offset(const std::string& gbText, size_t pos) {
    return static_cast<int>(gbToUtf8(std::string_view(gbText).substr(0, pos)).size());
}

using IsNew = std::function<bool(const LiveComponent&)>;

void insertMatching(ComponentKind kind, const IsNew& isNew, CodeMode mode) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    NewComponentCode code;
    for (const LiveComponent& c : readLiveComponents(kind))
        if (isNew(c)) appendNewComponentCode(code, kind, c.design, mode);
    if (!code.empty()) insertNewComponentCode(*editor, code, mode);
}

}  // namespace

void appendNewComponentCode(NewComponentCode& code, ComponentKind kind, const ComponentDesign& component,
                            CodeMode mode) {
    code.rules += styleRuleOfDesignLine(kind, component.designLine, mode);
    code.elements += elementBlock(kind, component, mode);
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

void insertNewComponentCode(CodeEditor& editor, const NewComponentCode& code, CodeMode mode) {
    const std::string utf8 = editor.utf8Text();
    const int caret = editor.caretPos();
    const int anchor = caret == editor.selectionStartPos() ? editor.selectionEndPos() : editor.selectionStartPos();
    const int firstShown = editor.lineStartPos(editor.firstVisibleLine());
    std::array<size_t, 3> places{gbOffset(utf8, caret), gbOffset(utf8, anchor), gbOffset(utf8, firstShown)};
    const std::string page = utf8ToGb(utf8);
    const std::string rebuilt = insertNewComponentCode(page, code.rules, code.elements, mode, places);
    if (rebuilt == page) return;  // nothing to insert anywhere: no empty undo step
    editor.setGbText(rebuilt);
    editor.selectRange(utf8Offset(rebuilt, places[1]), utf8Offset(rebuilt, places[0]));
    editor.setFirstVisibleLine(editor.lineOfPosition(utf8Offset(rebuilt, places[2])));  // after: no scroll to the caret
}

void emitNewComponentCode(ComponentKind kind, std::string_view name, CodeMode mode) {
    insertMatching(kind, [name](const LiveComponent& c) { return designLineName(c.design.designLine) == name; }, mode);
}

void emitNewComponentCode(ComponentKind kind, ControlRef control, CodeMode mode) {
    insertMatching(kind, [control](const LiveComponent& c) { return c.control == control; }, mode);
}

}  // namespace tarvel
