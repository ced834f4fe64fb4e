// The kept translation of the HTML editor, line by line.
#include "translate/editor_translation.h"

#include "platform/code_editor.h"
#include "platform/text.h"
#include "translate/line_translation.h"
#include "translate/translator.h"

#include <unordered_map>

namespace tarvel {
namespace {

using EditorLines = std::vector<CodeEditor::GbLine>;

// The translator cuts the text at CRLF only: a lone CR or LF, which the
// editor cuts at, joins what the editor shows as two lines.
bool cutAtCrlfOnly(const EditorLines& lines) {
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lineEndOf(lines[i].text) != "\r\n") return false;
    return true;
}

std::string_view withoutLineEnd(const std::string& line) {
    return std::string_view(line).substr(0, line.size() - lineEndOf(line).size());
}

}  // namespace

std::string HtmlEditorTranslation::translate(const CodeEditor& editor) {
    const EditorLines& now = editor.gbLines();
    if (!cutAtCrlfOnly(now)) {
        lines_.clear();
        return translateHtmlEditorText(editor);
    }
    // The lines kept from the last call, found by their stamps: the runs both
    // share at the start and the end, and between them line for line while
    // the counts agree, else by stamp.
    std::vector<Line> kept(now.size());
    size_t front = 0;
    for (; front < now.size() && front < lines_.size() && lines_[front].stamp == now[front].stamp; ++front)
        kept[front] = std::move(lines_[front]);
    size_t back = 0;
    for (; back < now.size() - front && back < lines_.size() - front &&
           lines_[lines_.size() - 1 - back].stamp == now[now.size() - 1 - back].stamp;
         ++back)
        kept[now.size() - 1 - back] = std::move(lines_[lines_.size() - 1 - back]);
    const size_t oldEnd = lines_.size() - back;
    const size_t newEnd = now.size() - back;
    if (oldEnd - front == newEnd - front) {
        for (size_t i = front; i < newEnd; ++i)
            if (lines_[i].stamp == now[i].stamp) kept[i] = std::move(lines_[i]);
    } else {
        std::unordered_map<uint64_t, size_t> byStamp;
        for (size_t i = front; i < oldEnd; ++i) byStamp.emplace(lines_[i].stamp, i);
        for (size_t i = front; i < newEnd; ++i)
            if (const auto it = byStamp.find(now[i].stamp); it != byStamp.end()) kept[i] = std::move(lines_[it->second]);
    }

    size_t size = 0;
    for (const CodeEditor::GbLine& line : now) size += line.text.size() + line.text.size() / 4 + 2;
    std::string out;
    out.reserve(size);
    bool script = false;
    CutLine cut;
    for (size_t i = 0; i < now.size(); ++i) {
        Line& line = kept[i];
        const std::string_view text = withoutLineEnd(now[i].text);
        if (line.stamp != now[i].stamp || line.scriptBefore != script) {
            std::string translated;
            bool after = script;
            appendHtmlTextLine(translated, text, after, cut);
            line = {now[i].stamp, script, after, std::move(translated)};
        }
        script = line.scriptAfter;
        // The empty piece after the text's last CRLF is no line of the translator's.
        if (i + 1 == now.size() && text.empty()) break;
        out += line.out;
        out += "\r\n";
    }
    lines_ = std::move(kept);
    return out;
}

}  // namespace tarvel
