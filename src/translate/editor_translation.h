// The HTML editor's text translated as translateHtmlEditorText translates it,
// kept line by line from one call to the next: a call translates only the
// lines that changed since the last one, and the lines after them whose
// script state changed with them.
#pragma once

#include "platform/code_editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

class HtmlEditorTranslation {
public:
    // translateHtmlEditorText(editor), byte for byte.
    std::string translate(const CodeEditor& editor);

private:
    // An editor line as last translated: where its translation stands in
    // out_, its CRLF after it.
    struct Line {
        uint64_t stamp = 0;  // the editor line's, 0 for none
        bool scriptBefore = false;
        bool scriptAfter = false;
        size_t offset = 0;
        size_t length = 0;
    };
    // The last call's lines, each where the editor's lines now have it.
    std::vector<Line> keptFor(const std::vector<CodeEditor::GbLine>& now);

    std::vector<Line> lines_;
    std::string out_;
};

}  // namespace tarvel
