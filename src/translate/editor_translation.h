// The HTML editor's text translated as translateHtmlEditorText translates it,
// kept line by line from one call to the next: a call translates only the
// lines that changed since the last one, and the lines after them whose
// script state changed with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

class CodeEditor;

class HtmlEditorTranslation {
public:
    // translateHtmlEditorText(editor), byte for byte.
    std::string translate(const CodeEditor& editor);

private:
    struct Line {
        uint64_t stamp = 0;  // the editor line's, 0 for none
        bool scriptBefore = false;
        bool scriptAfter = false;
        std::string out;  // without its CRLF
    };
    std::vector<Line> lines_;
};

}  // namespace tarvel
