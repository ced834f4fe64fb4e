// What the hint controllers read from and write to a code editor: the texts
// around the caret, character codes, and replacements kept on character starts.
#pragma once

#include "editors/html_hints.h"

#include <QString>

#include <string>

class QWidget;

namespace tarvel {

class CodeEditor;

// What a character event reads from the editor; the caret point is in the
// coordinates of placed's parent.
HtmlKeyContext readHintKeyContext(const CodeEditor& editor, const QWidget* placed);
// The ASCII code of a typed character, 0 for any other text.
int characterCodeOf(const QString& text);
// Moves an offset back to the start of the UTF-8 character it falls in.
int characterStartIn(const std::string& utf8, int pos);
// Selects the range (kept on character starts) and replaces it.
void replaceRangeInEditor(CodeEditor& editor, const TextReplacement& r, bool giveFocus);
void insertInEditor(CodeEditor& editor, const TextInsertion& insertion);

// The stretch of the caret line a Backspace list was filled for: from the anchor's line
// start to its caret. start is -1 when the last key was no Backspace.
struct FilledStretch {
    int start = -1;
    std::string utf8;
};
FilledStretch filledStretchAfterKey(const CodeEditor& editor, int code);
// A choice from a Backspace list replaces within its stretch only while the editor still
// holds the stretch there (Delete or a paste raise no character event); else the item goes
// in at the caret.
TextReplacement keptOnFilledStretch(TextReplacement r, const std::string& modeAtChoice,
                                    const FilledStretch& stretch, const std::string& editorUtf8, int caret);

}  // namespace tarvel
