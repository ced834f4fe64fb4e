// The geometry rewriter on the live editor and the property grid, and its
// named members, each passing its kind and mode on.
#include "livecode/geometry_rewriters.h"

#include "codegen/geometry_rewriter.h"
#include "codegen/page_index.h"
#include "codegen/rewrite_frame.h"
#include "core/globals.h"
#include "designer/move_commit.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "platform/text.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"

#include <QPointer>
#include <QTableWidget>

#include <algorithm>
#include <iterator>
#include <optional>

namespace tarvel {

// Writes changed component places and sizes into the HTML editor's page. A rewrite of one
// component reads the whole text, finds the name the page uses for it, lets the codegen functions
// produce a new page and writes back the lines that differ. A group rewrite works on a page index
// kept between calls and replaces just the lines that the index reports. That index counts only
// for the editor and revision stored beside it, so the revision is taken after the edit. The named
// functions at the end fix a kind and a mode for the single rewrites.
std::vector<std::string> readHtmlEditorLines() {
    CodeEditor* editor = htmlCodeEditor();
    return editor ? splitLines(editor->gbText()) : std::vector<std::string>{};
}

// The write goes through writePageKeepingView, which compares the joined text with the editor's
// lines, so lines that came back unchanged are not replaced.
void writeHtmlEditorLines(const std::vector<std::string>& lines) {
    CodeEditor* editor = htmlCodeEditor();
    const std::string text = joinWithCrlf(lines);
    if (editor && !text.empty()) writePageKeepingView(*editor, text);
}

// Works on the component that is current at the time of the call; kind has to be that component's
// kind, since the page name is looked up among the controls of that kind.
void rewriteGeometry(ComponentKind kind, CodeMode mode, const GeometryValues& v) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    const std::string text = editor->gbText();
    // The name is resolved against the same text that is rewritten next. For a radio button or
    // check box the answer depends on which rule that text holds.
    const std::string name = pageNameOf(kind, globals().currentComponentName, text);
    const std::string page = resizedPageText(kind, mode, text, name, v);
    // The page is cut into lines and joined again, so its line ends are CRLF before it is compared
    // with the editor's.
    writeHtmlEditorLines(splitLines(page));
}

// Differs from rewriteGeometry in two ways: movedPageText makes the page, and the values come from
// the property grid. The grid therefore has to show the new place before this is called.
void rewritePosition(ComponentKind kind, CodeMode mode) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    const std::string text = editor->gbText();
    const std::string page =
        movedPageText(kind, mode, text, pageNameOf(kind, globals().currentComponentName, text), gridGeometry());
    writeHtmlEditorLines(splitLines(page));
}

// Reads neither currentComponentName nor the grid: name is the component's code name, and
// pageNameOf still turns it into a caption where the page uses one.
void rewriteComponentPosition(ComponentKind kind, CodeMode mode, const std::string& name, const GeometryValues& v) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    const std::string text = editor->gbText();
    writeHtmlEditorLines(splitLines(movedPageText(kind, mode, text, pageNameOf(kind, name, text), v)));
}

namespace {

// The page index the last group step left, while the editor holds that step's text.
struct KeptPageIndex {
    // QPointer turns null when the editor is destroyed, so a later editor at the same address is
    // not taken for this one.
    QPointer<CodeEditor> editor;
    // The editor's revision right after the last group edit; a different revision now means the
    // text has changed since.
    uint64_t revision = 0;
    // Kept sorted and without duplicates, as std::includes and std::set_union in keptIndexFor need
    // it.
    std::vector<std::string> names;
    // Empty while no index is kept: before the first group step, and after a reset.
    std::optional<PageIndex> index;
};

KeptPageIndex& keptPageIndex() {
    // One slot for the whole program, so a group step on another editor replaces what was kept for
    // the first.
    static KeptPageIndex kept;
    return kept;
}

// Turns the moved members into edits, one for each and in the same order, with the geometry read
// from the widgets now.
std::vector<GeometryEdit> memberEdits(const CodeEditor& editor, const std::vector<MovedMember>& members) {
    std::vector<PageMember> named;
    named.reserve(members.size());
    for (const MovedMember& m : members) named.push_back({m.kind, m.component});
    // The page text is passed as a function because pageNamesOf calls it only if some member has a
    // caption that differs from its code name. For other groups the whole text is not fetched
    // here.
    const std::vector<std::string> names = pageNamesOf(named, [&editor] { return editor.gbText(); });
    std::vector<GeometryEdit> edits;
    edits.reserve(members.size());
    // names[i] belongs to members[i], since pageNamesOf answers in the order of its input.
    for (size_t i = 0; i < members.size(); ++i)
        edits.push_back({members[i].kind, names[i], geometryValuesOf(members[i].component), members[i].resized});
    return edits;
}

// The editor's lines as the rewriters split the page, when the editor cuts
// it the same way: every line ends in CRLF, the last one too (else the
// rewriters' page would gain one).
std::optional<std::vector<std::string>> crlfLinesOf(const CodeEditor& editor) {
    const std::vector<CodeEditor::GbLine>& lines = editor.gbLines();
    // A page that ends in a line break has an empty last entry: "a\r\nb\r\n" is held as three
    // entries and gives the two lines "a" and "b". Fewer than two entries means there is no
    // finished line.
    if (lines.size() < 2 || !lines.back().text.empty()) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(lines.size() - 1);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i].text;
        // The first CR or LF must be the one that starts the closing pair. "ab\r\n" passes with
        // position 2 of size 4; "a\rb\r\n" fails with position 1 where 3 is needed, because the
        // rewriters could split it at the lone CR and the line numbers would no longer agree.
        if (!line.ends_with("\r\n") || line.find_first_of("\r\n") != line.size() - 2) return std::nullopt;
        out.push_back(line.substr(0, line.size() - 2));
    }
    return out;
}

// The kept index when it still indexes the editor's text, and indexes these
// names among others (an alignment writes only the members it moved); else
// one made anew, of these names and those the kept one indexed.
PageIndex* keptIndexFor(CodeEditor& editor, std::vector<std::string> names) {
    // Two members may share a page name; sorting and dropping the repeats gives the set operations
    // below the input they require.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    KeptPageIndex& kept = keptPageIndex();
    // All three must hold: an index exists, it was made for this editor, and the revision has not
    // moved since the last group step.
    const bool current = kept.index && kept.editor == &editor && kept.revision == editor.revision();
    // A smaller group reuses a larger index: kept names A, B, C serve a step that moves A and C.
    if (current && std::includes(kept.names.begin(), kept.names.end(), names.begin(), names.end()))
        return &*kept.index;
    // The index is up to date but lacks a name. It is built again over both sets, so A, B followed
    // by B, C gives A, B, C, and a step that returns to the first group finds its names there.
    if (current) {
        std::vector<std::string> both;
        std::set_union(kept.names.begin(), kept.names.end(), names.begin(), names.end(), std::back_inserter(both));
        names = std::move(both);
    }
    // Dropped before the lines are checked, so the null return below leaves no old index behind.
    // Pointers handed out earlier end here.
    kept.index.reset();
    std::optional<std::vector<std::string>> lines = crlfLinesOf(editor);
    // Null tells rewriteMemberGeometries to rewrite the page as a whole text.
    if (!lines) return nullptr;
    // The lines are moved in, but names is passed as it is because it is stored in the slot two
    // lines below.
    kept.index.emplace(std::move(*lines), names);
    // The revision is not set here: the caller is about to edit the text and stores the revision
    // that results.
    kept.editor = &editor;
    kept.names = std::move(names);
    return &*kept.index;
}

}  // namespace

// Looks only and never builds an index. The pointer is borrowed from the kept slot, so use it at
// once and do not hold it across a group step, which may reset or replace the index.
const PageIndex* keptMemberPageIndex() {
    const KeptPageIndex& kept = keptPageIndex();
    const CodeEditor* editor = htmlCodeEditor();
    const bool current = kept.index && editor && kept.editor == editor && kept.revision == editor->revision();
    return current ? &*kept.index : nullptr;
}

void rewriteMemberGeometries(CodeMode mode, const std::vector<MovedMember>& members) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor || members.empty()) return;
    const std::vector<GeometryEdit> edits = memberEdits(*editor, members);
    // May rebuild the kept index; the pointer stays good for the rest of this call because nothing
    // below resets it before its last use.
    PageIndex* index = keptIndexFor(*editor, geometryEditNames(edits));
    if (!index) {
        // For a page not cut evenly by CRLF. keptIndexFor has already dropped the index, so the
        // next step checks the lines afresh.
        writePageKeepingView(*editor, pageWithGeometries(mode, editor->gbText(), edits));
        return;
    }
    std::vector<CodeEditor::LineRun> runs;
    // applyGeometries changes the lines inside the index and returns their numbers counted from 1,
    // while a LineRun counts from 0: number 12 becomes a run of one line at 11 with the text of
    // lines()[11]. The index holds lines without their ends, so CRLF is put back.
    for (const size_t k : applyGeometries(mode, *index, edits)) runs.push_back({k - 1, 1, index->lines()[k - 1] + "\r\n"});
    // All runs go in with one call, which keeps the group step a single undo step. Afterwards the
    // editor must count one line more than the index, for the empty line after the last CRLF: 40
    // index lines match 41 editor lines. Any other count drops the index, and a matching one
    // stores the new revision.
    editor->replaceLineRunsGb(runs);
    // A rewritten line that came to hold a line break is cut anew.
    if (static_cast<size_t>(editor->lineCountBytes()) != index->lines().size() + 1) keptPageIndex().index.reset();
    else keptPageIndex().revision = editor->revision();
}

GeometryValues gridGeometry() {
    QTableWidget* grid = propertyWidgets().grid;
    // Without a grid the four values are empty texts, and rewritePosition passes them on as they
    // are.
    if (!grid) return {};
    // Column 1 of rows 2, 3, 4 and 5, in the order in which the resize members below pass left,
    // top, width and height. A row inserted above these in the grid would shift the values.
    return {cellText(*grid, 2, 1), cellText(*grid, 3, 1), cellText(*grid, 4, 1), cellText(*grid, 5, 1)};
}

// The resize members pass their texts on unchecked and act on the current component, so select it
// before calling one. The four texts share a type, so a swapped pair compiles without complaint;
// keep the order left, top, width, height.
void rewriteLabelGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Label, CodeMode::Chinese, {left, top, width, height});
}
void rewriteLabelGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Label, CodeMode::English, {left, top, width, height});
}
void rewriteButtonGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Button, CodeMode::Chinese, {left, top, width, height});
}
void rewriteButtonGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Button, CodeMode::English, {left, top, width, height});
}
void rewriteEditBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::EditBox, CodeMode::Chinese, {left, top, width, height});
}
void rewriteEditBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::EditBox, CodeMode::English, {left, top, width, height});
}
void rewritePictureBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::PictureBox, CodeMode::Chinese, {left, top, width, height});
}
void rewritePictureBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::PictureBox, CodeMode::English, {left, top, width, height});
}
void rewriteTableGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Table, CodeMode::Chinese, {left, top, width, height});
}
void rewriteTableGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Table, CodeMode::English, {left, top, width, height});
}
// For radio buttons and check boxes the rewritten rule may be the one named by the caption, as
// pageNameOf decides.
void rewriteRadioButtonGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::RadioButton, CodeMode::Chinese, {left, top, width, height});
}
void rewriteRadioButtonGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::RadioButton, CodeMode::English, {left, top, width, height});
}
void rewriteCheckBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::CheckBox, CodeMode::Chinese, {left, top, width, height});
}
void rewriteCheckBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::CheckBox, CodeMode::English, {left, top, width, height});
}
void rewriteComboBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::ComboBox, CodeMode::Chinese, {left, top, width, height});
}
void rewriteComboBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::ComboBox, CodeMode::English, {left, top, width, height});
}
void rewritePlayerGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Player, CodeMode::Chinese, {left, top, width, height});
}
void rewritePlayerGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::Player, CodeMode::English, {left, top, width, height});
}
void rewriteTextBlockGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::TextBlock, CodeMode::Chinese, {left, top, width, height});
}
void rewriteTextBlockGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::TextBlock, CodeMode::English, {left, top, width, height});
}
void rewriteRectBarGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::RectBar, CodeMode::Chinese, {left, top, width, height});
}
void rewriteRectBarGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height) {
    rewriteGeometry(ComponentKind::RectBar, CodeMode::English, {left, top, width, height});
}

// The move members take no values: they read the grid when called, so update the grid and the
// current component first.
void rewriteLabelPositionChinese() { rewritePosition(ComponentKind::Label, CodeMode::Chinese); }
void rewriteLabelPositionEnglish() { rewritePosition(ComponentKind::Label, CodeMode::English); }
void rewriteButtonPositionChinese() { rewritePosition(ComponentKind::Button, CodeMode::Chinese); }
void rewriteButtonPositionEnglish() { rewritePosition(ComponentKind::Button, CodeMode::English); }
void rewriteEditBoxPositionChinese() { rewritePosition(ComponentKind::EditBox, CodeMode::Chinese); }
void rewriteEditBoxPositionEnglish() { rewritePosition(ComponentKind::EditBox, CodeMode::English); }
void rewritePictureBoxPositionChinese() { rewritePosition(ComponentKind::PictureBox, CodeMode::Chinese); }
void rewritePictureBoxPositionEnglish() { rewritePosition(ComponentKind::PictureBox, CodeMode::English); }
void rewriteTablePositionChinese() { rewritePosition(ComponentKind::Table, CodeMode::Chinese); }
void rewriteTablePositionEnglish() { rewritePosition(ComponentKind::Table, CodeMode::English); }
void rewriteRadioButtonPositionChinese() { rewritePosition(ComponentKind::RadioButton, CodeMode::Chinese); }
void rewriteRadioButtonPositionEnglish() { rewritePosition(ComponentKind::RadioButton, CodeMode::English); }
void rewriteCheckBoxPositionChinese() { rewritePosition(ComponentKind::CheckBox, CodeMode::Chinese); }
void rewriteCheckBoxPositionEnglish() { rewritePosition(ComponentKind::CheckBox, CodeMode::English); }
void rewriteComboBoxPositionChinese() { rewritePosition(ComponentKind::ComboBox, CodeMode::Chinese); }
void rewriteComboBoxPositionEnglish() { rewritePosition(ComponentKind::ComboBox, CodeMode::English); }
void rewritePlayerPositionChinese() { rewritePosition(ComponentKind::Player, CodeMode::Chinese); }
void rewritePlayerPositionEnglish() { rewritePosition(ComponentKind::Player, CodeMode::English); }
void rewriteTextBlockPositionChinese() { rewritePosition(ComponentKind::TextBlock, CodeMode::Chinese); }
void rewriteTextBlockPositionEnglish() { rewritePosition(ComponentKind::TextBlock, CodeMode::English); }
void rewriteRectBarPositionChinese() { rewritePosition(ComponentKind::RectBar, CodeMode::Chinese); }
void rewriteRectBarPositionEnglish() { rewritePosition(ComponentKind::RectBar, CodeMode::English); }

}  // namespace tarvel
