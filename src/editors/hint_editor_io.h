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

}  // namespace tarvel
