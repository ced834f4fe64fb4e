// The colouring a text dialect's editor gets when a file of the dialect is
// opened or a project of it is begun.
#pragma once

#include <string>

namespace tarvel {

class CodeEditor;

// Line-number margin, the HTML lexer (whose style numbers the colours
// follow) and the dialect's style colours; other dialects are left alone.
void styleDialectEditor(CodeEditor& editor, const std::string& dialect);

}  // namespace tarvel
