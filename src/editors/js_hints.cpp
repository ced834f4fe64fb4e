// The JavaScript editor's object and member hints over plain data.
#include "editors/js_hints.h"

#include "core/globals.h"
#include "editors/css_hints.h"
#include "editors/hint_modes.h"
#include "editors/hint_text.h"
#include "editors/pinyin_filter.h"
#include "editors/typed_run.h"
#include "platform/text.h"

namespace tarvel {

namespace {

constexpr QPoint kJsLetterOffset{13, 2};
constexpr QPoint kJsBackspaceOffset{10, 2};

// The empty lines of the name lists only divide their groups.
void appendNames(const std::vector<std::string>& names, const std::string& prefix, HintListModel& list) {
    for (const std::string& n : entriesWithPrefix(names, prefix))
        if (!n.empty()) list.append(n, 1);
}

void runBackspace(const HtmlKeyContext& ctx, HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    dropTypedLetterOnBackspace(jsPinyinFilterSet(), g.jsReplaceStart, ctx);
    if (ctx.before.empty() || ctx.before.back() == ' ') {
        list.visible = false;
        return;
    }
    g.hintLineStart = ctx.lineStart;
    g.openHintAnchor.lineStart = ctx.lineStart;
    g.openHintAnchor.caret = ctx.caret;
    g.anchorStretch = stretchBeforeCaret(ctx);
    if (lastIndex(ctx.before, '.') < 0)
        listJsObjectHints(ctx.before, list);
    else
        listJsMemberHintsAfterDot(ctx.before, ctx.beforeUtf8, list);
    list.pos = jsBackspaceHintPlace(ctx.caretPoint);
    g.paletteInsertPos = ctx.caret;
    palette.pos = htmlHintPlace(ctx.caretPoint);
}

void runLetter(int code, const HtmlKeyContext& ctx, HintListModel& list) {
    Globals& g = globals();
    list.pos = jsLetterHintPlace(ctx.caretPoint);
    runDialectLetter(jsPinyinFilterSet(), g.jsReplaceStart, g.jsMemberHints, code, ctx, list);
}

std::optional<TextInsertion> runColon(const HtmlKeyContext& ctx, HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    const std::string declaration = afterLast(ctx.before, ';');
    if (contains(declaration, gb("颜色"))) {
        palette.visible = true;
        g.paletteInsertPos = ctx.caret;
        palette.pos = htmlHintPlace(ctx.caretPoint);
        return std::nullopt;
    }
    if (isPathDeclaration(declaration)) return askPathInsertion(ctx.caret);
    g.paletteInsertPos = ctx.caret;
    list.pos = jsLetterHintPlace(ctx.caretPoint);
    return std::nullopt;
}

}  // namespace

QPoint jsLetterHintPlace(QPoint caretPoint) { return caretPoint + kJsLetterOffset; }
QPoint jsBackspaceHintPlace(QPoint caretPoint) { return caretPoint + kJsBackspaceOffset; }

std::optional<TextInsertion> runJsHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                          PaletteModel& palette) {
    return runDialectHintKey(code, ctx, list, palette, {runBackspace, runLetter, runColon});
}

void listJsObjectHints(const std::string& before, HintListModel& list) {
    Globals& g = globals();
    list.clear();
    // The chosen name replaces the line's text but keeps its indentation.
    g.openHintAnchor.markBytePos = static_cast<int>(before.size() - trimLeft(before).size());
    appendNames(g.jsMemberHints, trimBlanks(before), list);
    g.hintMode = hint_mode::objects();
}

void listJsMemberHintsAfterDot(const std::string& before, const std::string& beforeUtf8, HintListModel& list) {
    Globals& g = globals();
    list.clear();
    g.openHintAnchor.markBytePos = markPosition(beforeUtf8, '.');
    appendNames(g.jsTypeMemberHints, afterLast(trimBlanks(before), '.'), list);
    g.hintMode = hint_mode::backspaceAttribute();
}

TextReplacement chooseJsHint(const std::string& item, const std::string& editorUtf8, int caret,
                             HintListModel& list) {
    Globals& g = globals();
    HintAnchor& a = g.openHintAnchor;
    TextReplacement r = typedRunReplacement(g.jsTypedLetters, g.jsReplaceStart, caret, editorUtf8, item);
    if (g.hintMode == hint_mode::objects() || g.hintMode == hint_mode::backspaceAttribute()) {
        r.start = a.lineStart + a.markBytePos;
        r.end = a.caret;
        r = keptOnStretch(r, g.anchorStretch, editorUtf8, caret);
        if (g.hintMode == hint_mode::objects()) a.lastSpacePos = 0;
    } else {
        a.lastSpacePos = 0;
    }
    list.visible = false;
    clearTypedLetters(jsPinyinFilterSet());
    list.clear();
    return r;
}

}  // namespace tarvel
