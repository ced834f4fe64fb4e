// Reading the live design and writing the generated page.
#include "livecode/live_page.h"

#include "app/main_window.h"
#include "codegen/rewrite_frame.h"
#include "core/component_state.h"
#include "core/design_line.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/live_design_lines.h"
#include "designer/make_current.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QPointer>

#include <algorithm>
#include <unordered_set>

namespace tarvel {
namespace {

// What the design line cannot say: a check state, a text block's text, a grid.
void readLiveDetails(ComponentKind kind, const QWidget* w, ComponentDesign& c) {
    switch (kind) {
    case ComponentKind::RadioButton:
    case ComponentKind::CheckBox:
        // A widget that is no button leaves checked at its default.
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) c.checked = b->isChecked();
        break;
    case ComponentKind::TextBlock: c.text = controlText(w); break;
    case ComponentKind::Table: c.cells = readComponentState(kind, w).cells; break;
    default: break;
    }
}

KindDesign readKind(ComponentKind kind) {
    KindDesign out;
    // Taken even when the kind has no components.
    out.eventKey = globals().kind(kind).eventKey;
    for (LiveComponent& c : readLiveComponents(kind)) out.components.push_back(std::move(c.design));
    return out;
}

}  // namespace

// Pairs each live control of the kind with the design line built for it, in the order of
// model.controls.
std::vector<LiveComponent> readLiveComponents(ComponentKind kind) {
    KindModel& model = globals().kind(kind);
    std::vector<LiveComponent> out;
    // This early return also skips the clearing of designLines at the end.
    if (model.controls.empty()) return out;  // the builder is not run
    DesignLines built = buildDesignLines(kind);
    size_t i = 0;
    for (const ControlRef ref : model.controls) {
        const QWidget* w = controlWidget(ref);
        if (!w || i >= built.lines.size()) continue;  // the builder skips dead controls too
        LiveComponent c{ref, {}};
        c.design.designLine = std::move(built.lines[i]);
        c.design.codeName = kindWord(kind) + tagOf(w);
        if (kind == ComponentKind::ComboBox && i < built.blocks.size())
            c.design.contentBlock = std::move(built.blocks[i]);
        readLiveDetails(kind, w, c.design);
        out.push_back(std::move(c));
        ++i;
    }
    // The model's design lines do not outlast a read, so callers must use the returned designs.
    model.designLines.clear();
    return out;
}

PageDesign currentPageDesign() {
    const Globals& g = globals();
    PageDesign d;
    // Without a designer window the title keeps its default.
    if (const DesignerWindow* designer = DesignerWindow::instance()) d.title = toGb(designer->caption());
    d.backgroundColourAttr = g.pageBackgroundColourAttr;
    d.backgroundImageAttr = g.pageBackgroundImageAttr;
    d.pageEventKey = g.pageEventKey;
    // Keys and labels are copied together, so the design holds both lists from the same moment.
    d.eventKeys = g.eventRegistryKeys;
    d.eventLabels = g.eventRegistryLabels;
    for (const KindInfo& k : kindTable()) d.kind(k.kind) = readKind(k.kind);
    return d;
}

namespace {

// Whether a live component of any kind has this code name.
bool isCodeNameOfAComponent(const std::string& name) {
    // Looks through every kind in listOrder, since a caption may equal the code name of a
    // component of another kind.
    for (const ComponentKind kind : listOrder())
        for (const ControlRef ref : globals().kind(kind).controls)
            if (const QWidget* w = controlWidget(ref); w && componentCodeName(kind, w) == name) return true;
    return false;
}

}  // namespace

// Finds the name under which a component's code stands in the page. Kinds other than radio button
// and check box keep their code name, and the page is not split for them.
std::string pageNameOf(ComponentKind kind, const std::string& codeName, const std::string& gbPage) {
    if (kind != ComponentKind::RadioButton && kind != ComponentKind::CheckBox) return codeName;
    for (const ControlRef ref : globals().kind(kind).controls) {
        const QWidget* w = controlWidget(ref);
        if (!w || componentCodeName(kind, w) != codeName) continue;
        const std::string designName = componentName(kind, readComponentState(kind, w));
        // A caption naming another component never takes that component's code.
        if (designName == codeName || isCodeNameOfAComponent(designName)) return codeName;
        const std::vector<std::string> lines = splitLines(gbPage);
        // The code name wins only if the page has a rule for it and none for the caption. With
        // rules for both, or for neither, the caption is used.
        return holdsRuleOf(lines, designName) || !holdsRuleOf(lines, codeName) ? designName : codeName;
    }
    // No live control of the kind has this code name, so there is no caption to consider.
    return codeName;
}

namespace {

// A member's code name and, for a recaptioned radio button or check box,
// the caption it may stand under instead.
struct NameChoice {
    // An empty designName means that the code name is the only choice.
    std::string codeName, designName;
};

NameChoice nameChoiceOf(const PageMember& m) {
    NameChoice c{componentCodeName(m.kind, m.component), {}};
    if (m.kind == ComponentKind::RadioButton || m.kind == ComponentKind::CheckBox) {
        c.designName = componentName(m.kind, readComponentState(m.kind, m.component));
        // A caption equal to the code name leaves nothing to choose, and the member then needs no
        // page lookup.
        if (c.designName == c.codeName) c.designName.clear();
    }
    return c;
}

// Collected once for a whole group, in place of the scan over all components that pageNameOf makes
// for a single name.
std::unordered_set<std::string> codeNamesOfAllComponents() {
    std::unordered_set<std::string> names;
    for (const ComponentKind kind : listOrder())
        for (const ControlRef ref : globals().kind(kind).controls)
            if (const QWidget* w = controlWidget(ref)) names.insert(componentCodeName(kind, w));
    return names;
}

}  // namespace

// The group form of pageNameOf, with the same choice for each member but one shared page index.
// The result has one name for each member, in their order.
std::vector<std::string> pageNamesOf(const std::vector<PageMember>& members,
                                     const std::function<std::string()>& gbPage) {
    std::vector<NameChoice> choices;
    std::vector<std::string> indexed;
    for (const PageMember& m : members) {
        choices.push_back(nameChoiceOf(m));
        if (choices.back().designName.empty()) continue;
        // Both names are indexed because the choice below asks the page about both.
        indexed.push_back(choices.back().codeName);
        indexed.push_back(choices.back().designName);
    }
    std::vector<std::string> out;
    out.reserve(members.size());
    // No member has a differing caption, so gbPage is never called and the page text is not
    // fetched.
    if (indexed.empty()) {
        for (NameChoice& c : choices) out.push_back(std::move(c.codeName));
        return out;
    }
    const std::unordered_set<std::string> codeNames = codeNamesOfAllComponents();
    const PageIndex page(gbPage(), indexed);
    for (NameChoice& c : choices) {
        // A caption naming another component never takes that component's code.
        const bool caption = !c.designName.empty() && !codeNames.contains(c.designName) &&
                             (holdsRuleOf(page, c.designName) || !holdsRuleOf(page, c.codeName));
        out.push_back(std::move(caption ? c.designName : c.codeName));
    }
    return out;
}

CodeEditor* htmlCodeEditor() {
    // The main window's editor comes first; the preview's editor is used only without a main
    // window. Callers check the result for null.
    if (MainWindow* window = mainWindow()) return window->HTML_代码编辑框;
    return livePreviewControls().htmlEditor;  // a window-less editor, as tests hand one over
}

namespace {

// The runs of lines the page differs in from the editor's: the lines both
// share at the start and at the end are left out, and between them, while
// the counts agree, each line that differs is a run of its own.
std::vector<CodeEditor::LineRun> differingRuns(const std::vector<CodeEditor::GbLine>& old,
                                               const std::vector<std::string_view>& now) {
    size_t front = 0;
    while (front < old.size() && front < now.size() && old[front].text == now[front]) ++front;
    // Bounded by what the front left over, so no line counts in both. Old lines a, a against new
    // line a give front 1 and back 0, and the second line is removed.
    size_t back = 0;
    while (back < old.size() - front && back < now.size() - front &&
           old[old.size() - 1 - back].text == now[now.size() - 1 - back])
        ++back;
    std::vector<CodeEditor::LineRun> runs;
    const size_t oldMiddle = old.size() - front - back;
    const size_t newMiddle = now.size() - front - back;
    if (oldMiddle == newMiddle) {
        for (size_t i = front; i < front + oldMiddle; ++i)
            if (old[i].text != now[i]) runs.push_back({i, 1, std::string(now[i])});
        return runs;
    }
    std::string text;
    for (size_t i = front; i < front + newMiddle; ++i) text += now[i];
    runs.push_back({front, oldMiddle, std::move(text)});
    return runs;
}

}  // namespace

void writePageKeepingView(CodeEditor& editor, const std::string& gbPage) {
    std::vector<std::string_view> now;
    // The views point into gbPage, and differingRuns copies the lines it needs into strings. Line
    // ends are kept in the views because the editor's lines carry theirs too.
    forEachLineWithEnd(gbPage, [&](std::string_view line) { now.push_back(line); });
    editor.replaceLineRunsGb(differingRuns(editor.gbLines(), now));
}

void showGeneratedPage(const std::string& gbPage) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    // Sets the page as a whole, without the line comparison that writePageKeepingView makes.
    editor->setGeneratedGbText(gbPage);
    editor->show();
}

}  // namespace tarvel
