// The CSS editor's property and value hints over plain data.
#include "editors/css_hints.h"

#include "core/globals.h"
#include "editors/css_js_hint_tables.h"
#include "editors/hint_modes.h"
#include "editors/hint_text.h"
#include "editors/pinyin_filter.h"
#include "editors/typed_run.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace tarvel {

namespace {

// A letter's list sits three pixels further right than the other lists.
constexpr QPoint kCssLetterOffset{16, 2};
constexpr QPoint kCssOffset{13, 2};

// Strips a whole run of line ends, so "a\r\n" gives "a"; a text of nothing but line ends becomes
// empty.
std::string withoutLineBreak(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

void appendValues(const std::vector<std::string>& values, const std::string& prefix, HintListModel& list) {
    // A line's trailing "," gives no value worth offering.
    for (const std::string& v : entriesWithPrefix(values, prefix))
        if (!v.empty()) list.append(v, 2);
}

// The typed letter is dropped first, before the early return, so the typed run follows the text
// even when no list is offered. The anchor's line start and caret are stored here, while the
// listing functions add only the mark within the line; chooseCssHint and cssPaletteWrite need all
// three from the same key.
void runBackspace(const HtmlKeyContext& ctx, HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    dropTypedLetterOnBackspace(cssPinyinFilterSet(), g.cssReplaceStart, ctx);
    if (ctx.before.empty() || ctx.before.back() == ' ') {
        list.visible = false;
        return;
    }
    g.hintLineStart = ctx.lineStart;
    g.openHintAnchor.lineStart = ctx.lineStart;
    g.openHintAnchor.caret = ctx.caret;
    g.anchorStretch = stretchBeforeCaret(ctx);
    // A flag left from an earlier colon would make chooseCssHint insert at the colon's place
    // instead of replacing the text before the caret.
    g.cssValuesAfterColon = false;
    const int colon = lastIndex(ctx.before, ':');
    const int semicolon = lastIndex(ctx.before, ';');
    // The later mark tells what is being typed: in "a:1;b" the semicolon (3) follows the colon
    // (1), so properties are listed; in "a:1;b:2" the colon (5) is last, so values are. With
    // neither mark it is a property.
    if (semicolon > colon || (semicolon < 0 && colon < 0))
        listCssPropertyHintsAfterBackspace(ctx.before, ctx.beforeUtf8, list);
    else
        listCssValueHintsAfterBackspace(ctx.before, ctx.beforeUtf8, list, palette);
    list.pos = cssHintPlace(ctx.caretPoint);
    g.paletteInsertPos = ctx.caret;
    palette.pos = cssHintPlace(ctx.caretPoint);
    // Must follow the listing, which clears the list; the pinyin matches are added to what it
    // found.
    refilterCssHintsByPinyin(list);
}

void runLetter(int code, const HtmlKeyContext& ctx, HintListModel& list) {
    Globals& g = globals();
    list.pos = cssLetterHintPlace(ctx.caretPoint);
    g.cssValuesAfterColon = false;
    runDialectLetter(cssPinyinFilterSet(), g.cssReplaceStart, g.cssPropertyHints, code, ctx, list);
}

// A colour property opens the palette, a path property asks for a file and returns its insertion,
// and any other lists its values. Only the text after the last ";" is looked at, so earlier
// declarations on the line do not count.
std::optional<TextInsertion> runColon(const HtmlKeyContext& ctx, HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    const std::string declaration = afterLast(ctx.before, ';');
    if (contains(declaration, gb("颜色"))) {
        palette.visible = true;
        // Nothing is typed after the colon yet, so the pick goes in at the editor's selection
        // instead of replacing a value.
        g.cssPaletteReplaces = false;
        g.paletteInsertPos = ctx.caret;
        palette.pos = cssHintPlace(ctx.caretPoint);
        list.visible = false;
        return std::nullopt;
    }
    if (isPathDeclaration(declaration)) return askPathInsertion(ctx.caret);
    listCssValuesOfProperty(ctx.lineText, ctx.caret, list);
    // The ":" is added because the text before the caret does not hold it yet, while it will stand
    // there when a value is chosen.
    g.colonValuesStretch = stretchBeforeCaret(ctx, ":");
    g.paletteInsertPos = ctx.caret;
    list.pos = cssHintPlace(ctx.caretPoint);
    return std::nullopt;
}

}  // namespace

QPoint cssLetterHintPlace(QPoint caretPoint) { return caretPoint + kCssLetterOffset; }
QPoint cssHintPlace(QPoint caretPoint) { return caretPoint + kCssOffset; }

std::optional<TextInsertion> runCssHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                           PaletteModel& palette) {
    return runDialectHintKey(code, ctx, list, palette, {runBackspace, runLetter, runColon});
}

// The key handling shared by dialects, each giving its own three steps. Only the colon step can
// return an insertion; Backspace and the letters a to z act through the list, the palette and the
// globals.
std::optional<TextInsertion> runDialectHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                               PaletteModel& palette, const DialectKeySteps& steps) {
    Globals& g = globals();
    // Stores the place just after the last blank, 3 for "ab cd". Without a blank the earlier value
    // stays.
    if (const int blank = lastIndex(ctx.before, ' '); blank >= 0) g.openHintAnchor.lastSpacePos = blank + 1;
    if (code == kKeyBackspace) steps.backspace(ctx, list, palette);
    if (code >= 'a' && code <= 'z') steps.letter(code, ctx, list);
    if (code == kKeyColon) return steps.colon(ctx, list, palette);
    return std::nullopt;
}

void listCssPropertyHintsAfterBackspace(const std::string& before, const std::string& beforeUtf8,
                                        HintListModel& list) {
    Globals& g = globals();
    list.clear();
    const std::string fragment = trimBlanks(afterLast(trimBlanks(before), ';'));
    // The marks are sought in the untrimmed UTF-8 text, since the result is added to the line
    // start as an editor position. The later of ";" and blank wins, and 0, the line's start,
    // stands when neither gives more.
    g.openHintAnchor.markBytePos = std::max({0, markPosition(beforeUtf8, ';'), markPosition(beforeUtf8, ' ')});
    for (std::string& name : entriesWithPrefix(g.cssPropertyHints, fragment)) list.append(std::move(name), 1);
    if (list.items.empty()) list.visible = false;
    // Tells chooseCssHint to replace from the mark to the caret.
    g.hintMode = hint_mode::backspaceAttribute();
}

void listCssValueHintsAfterBackspace(const std::string& before, const std::string& beforeUtf8,
                                     HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    list.clear();
    std::string property;
    std::string value;
    // For "a:1;b:re" the declaration is "b:re", giving property "b" and value "re". The max in the
    // other branch keeps a missing colon's negative index from becoming a huge length.
    if (lastIndex(before, ';') >= 0) {
        const std::string declaration = afterLast(before, ';');
        property = declaration.substr(0, declaration.find(':'));
        value = afterLast(declaration, ':');
    } else {
        property = before.substr(0, static_cast<size_t>(std::max(0, lastIndex(before, ':'))));
        value = afterLast(before, ':');
    }
    g.openHintAnchor.markBytePos = markPosition(beforeUtf8, ':');
    // A value that begins with "#" is a colour being edited: the palette opens and its pick
    // replaces that value. The test for empty must come first, as front() needs a character.
    palette.visible = !value.empty() && value.front() == '#';
    g.cssPaletteReplaces = palette.visible;
    property = trimBlanks(property);
    // There is no break, so lines that repeat a property add their values together.
    for (const TagAttributeLine& line : cssValueLines()) {
        if (line.tag != property) continue;
        appendValues(line.attributes, value, list);
        if (list.items.empty()) list.visible = false;
    }
    g.hintMode = hint_mode::backspaceValue();
}

void refilterCssHintsByPinyin(HintListModel& list) {
    const Globals& g = globals();
    for (std::string& m : refilterByPinyin(g.cssTypedLetters, g.cssPropertyHints)) list.append(std::move(m), 1);
}

void listCssValuesOfProperty(const std::string& caretLineText, int caret, HintListModel& list) {
    Globals& g = globals();
    list.clear();
    const std::string line = withoutLineBreak(caretLineText);
    // "a:1; b" gives "b", and "x b" without a semicolon also gives "b"; a line with neither mark
    // is taken whole.
    std::string property = line;
    if (lastIndex(line, ';') >= 0)
        property = trimBlanks(afterLast(line, ';'));
    else if (lastIndex(line, ' ') >= 0)
        property = afterLast(line, ' ');
    // Here the mark is a position in the whole text, one past the caret for the colon itself, and
    // not an offset in the line as after Backspace. cssValuesAfterColon tells chooseCssHint which
    // of the two it holds.
    g.openHintAnchor.markBytePos = caret + 1;
    g.cssValuesAfterColon = true;
    for (const TagAttributeLine& entry : cssValueLines()) {
        if (entry.tag != property) continue;
        appendValues(entry.attributes, std::string(), list);
        break;
    }
    // An empty list box beside the caret helps nobody.
    if (list.items.empty()) list.visible = false;
}

// The typed run is the default range; a colon or a Backspace puts its own in place of it. The
// colon is tested first because runColon leaves hintMode as it was, so a mode from an earlier
// Backspace may still be set.
TextReplacement chooseCssHint(const std::string& item, const std::string& editorUtf8, int caret,
                              HintListModel& list) {
    Globals& g = globals();
    HintAnchor& a = g.openHintAnchor;
    TextReplacement r = typedRunReplacement(g.cssTypedLetters, g.cssReplaceStart, caret, editorUtf8, item);
    if (g.cssValuesAfterColon) {
        // A colon typed at caret 10 gives 11 to 11, an insertion right after it.
        r.start = r.end = a.markBytePos;
        r = keptOnStretch(r, g.colonValuesStretch, editorUtf8, caret);
    } else if (g.hintMode == hint_mode::backspaceAttribute() || g.hintMode == hint_mode::backspaceValue()) {
        r.start = a.lineStart + a.markBytePos;
        r.end = a.caret;
        r = keptOnStretch(r, g.anchorStretch, editorUtf8, caret);
        if (g.hintMode == hint_mode::backspaceAttribute()) a.lastSpacePos = 0;
    } else {
        a.lastSpacePos = 0;
    }
    list.visible = false;
    g.cssValuesAfterColon = false;
    // The typed letters may go only now, since typedRunReplacement read them above.
    clearTypedLetters(cssPinyinFilterSet());
    list.clear();
    return r;
}

// The whole declaration must equal one of the words, so a blank before it or text after it makes
// it no path.
bool isPathDeclaration(const std::string& declaration) {
    static const std::array<std::string, 4> words{gb("路径"), gb("背景图片"), gb("图片地址"), gb("地址")};
    return std::find(words.begin(), words.end(), declaration) != words.end();
}

// The caret is stored before the dialog opens. A cancelled dialog returns nothing, so no text is
// inserted.
std::optional<TextInsertion> askPathInsertion(int caret) {
    globals().paletteInsertPos = caret;
    const std::optional<std::string> path = askOpenFile(gb("请选择：您要添加的媒体文件！"), std::string());
    if (!path) return std::nullopt;
    return TextInsertion{caret, quotedPath(*path) + ";"};
}

}  // namespace tarvel
