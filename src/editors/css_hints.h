// The CSS editor's property and value hints as functions over plain data:
// the texts around the caret, the hint state in the global state and working
// copies of the list and the palette.
#pragma once

#include "editors/html_hints.h"

#include <optional>
#include <string>

namespace tarvel {

constexpr int kKeyColon = 58;

// Where the list goes on a letter, on the other keys, and the palette.
QPoint cssLetterHintPlace(QPoint caretPoint);
QPoint cssHintPlace(QPoint caretPoint);

// The character event after the hints gate. May ask for a file path and
// returns what to insert then.
std::optional<TextInsertion> runCssHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                           PaletteModel& palette);

void listCssPropertyHintsAfterBackspace(const std::string& before, const std::string& beforeUtf8,
                                        HintListModel& list);
void listCssValueHintsAfterBackspace(const std::string& before, const std::string& beforeUtf8,
                                     HintListModel& list, PaletteModel& palette);
void refilterCssHintsByPinyin(HintListModel& list);
// caret: the offset the ":" is about to take.
void listCssValuesOfProperty(const std::string& caretLineText, int caret, HintListModel& list);

// The item chosen from the list: updates the hint state and the list and
// says what to put where.
TextReplacement chooseCssHint(const std::string& item, const std::string& editorUtf8, int caret,
                              HintListModel& list);

// Whether the declaration before a ":" is, as a whole, a path word.
bool isPathDeclaration(const std::string& declaration);
// The ":" after a path property: the quoted path and ";" to insert at the
// caret, or nothing when the dialog was cancelled.
std::optional<TextInsertion> askPathInsertion(int caret);

// One key of the CSS or JavaScript editor: the last blank is recorded, then
// the dialect's own Backspace, letter or ":" step runs.
struct DialectKeySteps {
    void (*backspace)(const HtmlKeyContext&, HintListModel&, PaletteModel&);
    void (*letter)(int, const HtmlKeyContext&, HintListModel&);
    std::optional<TextInsertion> (*colon)(const HtmlKeyContext&, HintListModel&, PaletteModel&);
};
std::optional<TextInsertion> runDialectHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                               PaletteModel& palette, const DialectKeySteps& steps);

}  // namespace tarvel
