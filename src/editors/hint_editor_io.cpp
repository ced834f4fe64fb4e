// Reads and writes of the hint controllers on a code editor.
#include "editors/hint_editor_io.h"

#include "editors/hint_list_widget.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <algorithm>

namespace tarvel {

HtmlKeyContext readHintKeyContext(const CodeEditor& editor, const QWidget* placed) {
    HtmlKeyContext ctx;
    ctx.caret = editor.caretPos();
    const int line = editor.lineOfPosition(ctx.caret);
    ctx.lineStart = editor.lineStartPos(line);
    ctx.lineText = utf8ToGb(editor.lineUtf8(line));
    ctx.beforeUtf8 = editor.rangeUtf8(ctx.lineStart, ctx.caret);
    ctx.before = utf8ToGb(ctx.beforeUtf8);
    if (placed) ctx.caretPoint = caretPointFor(editor, *placed);
    return ctx;
}

int characterCodeOf(const QString& text) {
    return text.size() == 1 && text.at(0).unicode() < 128 ? text.at(0).unicode() : 0;
}

int characterStartIn(const std::string& utf8, int pos) {
    pos = std::clamp(pos, 0, static_cast<int>(utf8.size()));
    while (pos > 0 && pos < static_cast<int>(utf8.size()) &&
           (static_cast<unsigned char>(utf8[static_cast<size_t>(pos)]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

void replaceRangeInEditor(CodeEditor& editor, const TextReplacement& r, bool giveFocus) {
    const std::string text = editor.utf8Text();
    const int start = characterStartIn(text, r.start);
    const int end = std::max(start, characterStartIn(text, r.end));
    if (giveFocus) editor.setFocus();
    editor.selectRange(start, end);
    editor.replaceSelectionGb(r.gb);
}

void insertInEditor(CodeEditor& editor, const TextInsertion& insertion) {
    editor.insertGbAt(characterStartIn(editor.utf8Text(), insertion.pos), insertion.gb);
}

}  // namespace tarvel
