// The JavaScript editor's object and member hints as functions over plain
// data: the texts around the caret, the hint state in the global state and
// working copies of the list and the palette.
#pragma once

#include "editors/html_hints.h"

#include <optional>
#include <string>

namespace tarvel {

// Where the list goes on a letter or ":", on Backspace, and the palette.
QPoint jsLetterHintPlace(QPoint caretPoint);
QPoint jsBackspaceHintPlace(QPoint caretPoint);

std::optional<TextInsertion> runJsHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                          PaletteModel& palette);

void listJsObjectHints(const std::string& before, HintListModel& list);
void listJsMemberHintsAfterDot(const std::string& before, const std::string& beforeUtf8, HintListModel& list);

TextReplacement chooseJsHint(const std::string& item, const std::string& editorUtf8, int caret,
                             HintListModel& list);

}  // namespace tarvel
