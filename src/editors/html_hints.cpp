// The HTML editor's tag and attribute hints over plain data.
#include "editors/html_hints.h"

#include "core/globals.h"
#include "editors/hint_modes.h"
#include "editors/hint_text.h"
#include "editors/html_hint_tables.h"
#include "editors/pinyin_filter.h"
#include "editors/typed_run.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace tarvel {

namespace {

// Where a list opened at the caret sits: a little right of the caret, under its line.
constexpr QPoint kHtmlHintOffset{13, 2};

void runBackspace(const HtmlKeyContext& ctx, HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    dropTypedLetterOnBackspace(htmlPinyinFilterSet(), g.htmlReplaceStart, ctx);
    if (ctx.before.empty() || ctx.before.back() == ' ') {
        list.visible = false;
        return;
    }
    g.hintLineStart = ctx.lineStart;
    g.openHintAnchor.lineStart = g.hintLineStart;
    g.openHintAnchor.caret = ctx.caret;
    g.anchorStretch = stretchBeforeCaret(ctx);
    const std::string t = trimLeft(ctx.before);
    if (lastIndex(t, ' ') < lastIndex(t, '<'))
        listHtmlTagHintsAfterBackspace(t, ctx.beforeUtf8, list);
    else
        listHtmlAttributeHintsAfterBackspace(ctx.before, ctx.beforeUtf8, list, palette);
    list.pos = htmlHintPlace(ctx.caretPoint);
    g.paletteInsertPos = ctx.caret;
    palette.pos = htmlHintPlace(ctx.caretPoint);
    refilterHtmlHintsByPinyin(list);
}

void runBlank(const HtmlKeyContext& ctx, HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    listHtmlAttributesOfCurrentTag(ctx.before, g.hintMode, list);
    const int blank = lastIndex(ctx.before, ' ');
    g.openHintAnchor.lastSpacePos = blank < 0 ? -1 : blank + 1;
    g.htmlAttributeInsertPos = ctx.caret;
    g.attributeInsertStretch = stretchBeforeCaret(ctx, " ");
    list.pos = htmlHintPlace(ctx.caretPoint);
    palette.pos.setY(htmlHintPlace(ctx.caretPoint).y());
}

std::optional<TextInsertion> runEquals(const HtmlKeyContext& ctx, PaletteModel& palette) {
    Globals& g = globals();
    const std::string name = afterLast(ctx.before, ' ');
    if (contains(name, gb("颜色"))) {
        palette.visible = true;
        g.htmlPaletteReplaces = false;
        g.paletteInsertPos = ctx.caret;
        g.paletteInsertStretch = stretchBeforeCaret(ctx, "=");
        palette.pos = htmlHintPlace(ctx.caretPoint);
        return std::nullopt;
    }
    if (!contains(name, gb("路径")) && !contains(name, gb("背景图片"))) return std::nullopt;
    g.paletteInsertPos = ctx.caret;
    const std::optional<std::string> path = askOpenFile(gb("请选择：您要添加的媒体文件！"), std::string());
    if (!path) return std::nullopt;
    return TextInsertion{g.paletteInsertPos, quotedPath(*path)};
}

void runLetter(int code, const HtmlKeyContext& ctx, HintListModel& list) {
    Globals& g = globals();
    const PinyinFilterSet set = htmlPinyinFilterSet();
    if (!typedRunStandsBefore(g.htmlTypedLetters, g.htmlReplaceStart, ctx.caret, ctx.beforeUtf8))
        clearTypedLetters(set);
    g.htmlTypedCount += 1;
    list.clear();
    g.hintMode.clear();
    std::string throwAway;
    listHtmlAttributesOfCurrentTag(ctx.lineText, throwAway, list);
    if (g.htmlTypedLetters.empty()) g.htmlReplaceStart = ctx.caret;
    g.htmlReplaceEnd = ctx.caret;
    const std::string letter(1, static_cast<char>(code));
    for (std::string& m : filterHintsByPinyinInitials(set, g.htmlTagHints, letter)) list.append(std::move(m), 1);
    if (list.items.empty()) list.visible = false;
}

bool inTagContext(const HtmlKeyContext& ctx) {
    return contains(ctx.lineText, "<") && contains(ctx.lineText, ">") && contains(ctx.before, "<");
}

}  // namespace

QPoint htmlHintPlace(QPoint caretPoint) { return caretPoint + kHtmlHintOffset; }

int markPosition(const std::string& beforeUtf8, char separator) {
    const int at = lastIndex(beforeUtf8, separator);
    return at < 0 ? -1 : at + 1;
}

std::optional<TextInsertion> runHtmlHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                            PaletteModel& palette) {
    if (code == kKeyBackspace) {
        runBackspace(ctx, list, palette);
        return std::nullopt;
    }
    if (!inTagContext(ctx)) return std::nullopt;
    const bool letter = code >= 'a' && code <= 'z';
    if (letter) {
        list.pos = htmlHintPlace(ctx.caretPoint);
        palette.pos.setY(htmlHintPlace(ctx.caretPoint).y());
    }
    std::optional<TextInsertion> insertion;
    if (code == kKeyBlank) runBlank(ctx, list, palette);
    if (code == kKeyEquals) insertion = runEquals(ctx, palette);
    if (letter) runLetter(code, ctx, list);
    return insertion;
}

void listHtmlTagHintsAfterBackspace(const std::string& t, const std::string& beforeUtf8,
                                    HintListModel& list) {
    Globals& g = globals();
    const std::string e = trimBlanks(t);
    if (e == "<") return;
    list.clear();
    // Only a "/" of the tag being typed ("</表") separates; one in an earlier
    // attribute value does not.
    const char separator = lastIndex(e, '/') > lastIndex(e, '<') ? '/' : '<';
    const std::string fragment = afterLast(e, separator);
    g.openHintAnchor.markBytePos = markPosition(beforeUtf8, separator);
    for (std::string& tag : entriesWithPrefix(g.htmlTagHints, fragment)) list.append(std::move(tag), 0);
    if (list.items.empty()) list.visible = false;
    g.hintMode = hint_mode::backspaceTag();
}

void listHtmlAttributeHintsAfterBackspace(const std::string& before, const std::string& beforeUtf8,
                                          HintListModel& list, PaletteModel& palette) {
    Globals& g = globals();
    list.clear();
    const std::string t = trimLeft(before);
    const std::string fragment = afterLast(t, ' ');
    std::string tagName;
    if (const int lt = lastIndex(t, '<'); lt >= 0) {
        const std::string rest = t.substr(static_cast<size_t>(lt) + 1);
        tagName = trimBlanks(rest.substr(0, rest.find(' ')));
    }
    g.hintMode = hint_mode::backspaceAttribute();
    if (contains(fragment, "#")) {
        g.openHintAnchor.markBytePos = markPosition(beforeUtf8, '#');
        palette.visible = true;
        g.htmlPaletteReplaces = true;
        return;
    }
    // Without a blank the fragment is all of the text, from the line start on.
    g.openHintAnchor.markBytePos = std::max(0, markPosition(beforeUtf8, ' '));
    for (const TagAttributeLine& line : htmlTagAttributeLines()) {
        if (line.tag != tagName) continue;
        for (std::string& a : entriesWithPrefix(line.attributes, fragment)) list.append(std::move(a), 1);
        if (list.items.empty()) list.visible = false;
    }
}

void listHtmlAttributesOfCurrentTag(const std::string& text, std::string& modeTarget,
                                    HintListModel& list) {
    list.clear();
    std::string name = trimBlanks(afterLast(text, '<'));
    if (const size_t blank = name.find(' '); blank != std::string::npos) name = trimBlanks(name.substr(0, blank));
    for (const TagAttributeLine& line : htmlTagAttributeLines()) {
        if (line.tag != name) continue;
        for (const std::string& a : line.attributes) list.append(a, 1);
        break;
    }
    modeTarget = hint_mode::tagAttributes();
    list.visible = !list.items.empty();
}

void refilterHtmlHintsByPinyin(HintListModel& list) {
    const Globals& g = globals();
    for (std::string& m : refilterByPinyin(g.htmlTypedLetters, g.htmlTagHints)) list.append(std::move(m), 1);
}

TextReplacement chooseHtmlHint(const std::string& item, const std::string& editorUtf8, int caret,
                               HintListModel& list) {
    Globals& g = globals();
    HintAnchor& a = g.openHintAnchor;
    if (a.lastSpacePos == -1) a.lastSpacePos = 0;
    TextReplacement r{0, 0, item};
    if (g.hintMode == hint_mode::backspaceTag() || g.hintMode == hint_mode::backspaceAttribute()) {
        r.start = a.lineStart + a.markBytePos;
        r.end = a.caret;
        r = keptOnStretch(r, g.anchorStretch, editorUtf8, caret);
        if (g.hintMode == hint_mode::backspaceTag()) {
            a.lastSpacePos = 0;
            g.htmlTypedCount = 0;
        }
    } else if (g.hintMode == hint_mode::tagAttributes()) {
        r.start = r.end = g.htmlAttributeInsertPos + 1;
        r = keptOnStretch(r, g.attributeInsertStretch, editorUtf8, caret);
        g.hintMode.clear();
    } else {
        // Exactly the typed letters, where they still stand; else at the caret.
        r = typedRunReplacement(g.htmlTypedLetters, g.htmlReplaceStart, caret, editorUtf8, item);
        g.htmlTypedCount = 0;
    }
    list.visible = false;
    g.htmlTypedLetters.clear();
    list.clear();
    return r;
}

bool enterWritesPreview(bool editorEmpty, const std::string& endedLineGb) {
    return !editorEmpty && trimBlanks(endedLineGb).size() != 2;
}

}  // namespace tarvel
