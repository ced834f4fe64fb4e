// The typed-letter run shared by the hint-aware editors.
#include "editors/typed_run.h"

#include "core/globals.h"

namespace tarvel {

// Checks the letters typed for a hint filter against the editor's bytes before they are counted,
// extended or replaced. The two typedRunStands functions join the letters and compare them in
// place, one before the caret and one at replaceStart. When they no longer match, the key handlers
// clear the letters, and typedRunReplacement falls back to an empty range at the caret.
// keptOnStretch treats a remembered place the same way, with placeStands as its test.
bool typedRunStandsBefore(const std::vector<std::string>& letters, int replaceStart, int caret,
                          const std::string& beforeUtf8) {
    if (letters.empty()) return false;
    const std::string run = joinedLetters(letters);
    const std::string& b = beforeUtf8;
    // A two-byte run begun at 10 stands only with the caret at 12. The size test comes before the
    // subtraction, which would wrap on a shorter text.
    return caret - static_cast<int>(run.size()) == replaceStart && b.size() >= run.size() &&
           b.compare(b.size() - run.size(), run.size(), run) == 0;
}

bool typedRunStandsAt(const std::vector<std::string>& letters, int replaceStart, const std::string& editorUtf8) {
    const std::string run = joinedLetters(letters);
    if (run.empty() || replaceStart < 0) return false;
    const size_t start = static_cast<size_t>(replaceStart);
    // The bound comes first because compare throws when start lies past the end of the text.
    return start + run.size() <= editorUtf8.size() && editorUtf8.compare(start, run.size(), run) == 0;
}

void dropTypedLetterOnBackspace(PinyinFilterSet set, int replaceStart, const HtmlKeyContext& ctx) {
    dropLastTypedLetter(set);
    // The letters are already one shorter here, so ctx must describe the text after the deletion:
    // three letters begun at 10 leave two, which need the caret at 12.
    if (!set.typedLetters.empty() && !typedRunStandsBefore(set.typedLetters, replaceStart, ctx.caret, ctx.beforeUtf8))
        clearTypedLetters(set);
}

void runDialectLetter(PinyinFilterSet set, int32_t& replaceStart, const std::vector<std::string>& candidates,
                      int code, const HtmlKeyContext& ctx, HintListModel& list) {
    Globals& g = globals();
    // The old run must end at ctx.caret, so ctx is the state before the new letter goes in.
    // Clearing first lets the next line start a new run at the caret.
    if (!typedRunStandsBefore(set.typedLetters, replaceStart, ctx.caret, ctx.beforeUtf8)) clearTypedLetters(set);
    if (set.typedLetters.empty()) replaceStart = ctx.caret;
    set.typedCount += 1;
    list.clear();
    g.hintMode.clear();
    g.hintLineStart = ctx.lineStart;
    g.openHintAnchor.lineStart = ctx.lineStart;
    g.openHintAnchor.markBytePos = ctx.caret;
    const std::string letter(1, static_cast<char>(code));
    for (std::string& m : filterHintsByPinyinInitials(set, candidates, letter)) list.append(std::move(m), 1);
    if (list.items.empty()) list.visible = false;
}

TextReplacement typedRunReplacement(const std::vector<std::string>& letters, int replaceStart, int caret,
                                    const std::string& editorUtf8, const std::string& item) {
    if (!typedRunStandsAt(letters, replaceStart, editorUtf8)) return {caret, caret, item};
    return {replaceStart, replaceStart + static_cast<int>(joinedLetters(letters).size()), item};
}

FilledStretch stretchBeforeCaret(const HtmlKeyContext& ctx, const std::string& typed) {
    return {ctx.lineStart, ctx.beforeUtf8 + typed};
}

bool placeStands(const TextReplacement& r, const FilledStretch& stretch, const std::string& editorUtf8) {
    // r must end exactly where the stretch ends: a stretch of 12 bytes from 40 needs r.end at 52.
    if (stretch.start < 0 || r.start < stretch.start || r.end != stretch.start + static_cast<int>(stretch.utf8.size()))
        return false;
    const size_t start = static_cast<size_t>(stretch.start);
    return start + stretch.utf8.size() <= editorUtf8.size() &&
           editorUtf8.compare(start, stretch.utf8.size(), stretch.utf8) == 0;
}

TextReplacement keptOnStretch(TextReplacement r, const FilledStretch& stretch, const std::string& editorUtf8,
                              int caret) {
    if (!placeStands(r, stretch, editorUtf8)) r.start = r.end = caret;
    return r;
}

}  // namespace tarvel
