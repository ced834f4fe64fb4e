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
        if (!lines[i].text.ends_with("\r\n")) return false;
    return true;
}

}  // namespace

std::vector<HtmlEditorTranslation::Line> HtmlEditorTranslation::keptFor(const EditorLines& now) {
    // The runs both share at the start and the end, and between them line
    // for line while the counts agree, else by stamp.
    std::vector<Line> kept(now.size());
    size_t front = 0;
    for (; front < now.size() && front < lines_.size() && lines_[front].stamp == now[front].stamp; ++front)
        kept[front] = lines_[front];
    size_t back = 0;
    for (; back < now.size() - front && back < lines_.size() - front &&
           lines_[lines_.size() - 1 - back].stamp == now[now.size() - 1 - back].stamp;
         ++back)
        kept[now.size() - 1 - back] = lines_[lines_.size() - 1 - back];
    const size_t oldEnd = lines_.size() - back;
    const size_t newEnd = now.size() - back;
    if (oldEnd - front == newEnd - front) {
        for (size_t i = front; i < newEnd; ++i)
            if (lines_[i].stamp == now[i].stamp) kept[i] = lines_[i];
        return kept;
    }
    std::unordered_map<uint64_t, size_t> byStamp;
    for (size_t i = front; i < oldEnd; ++i) byStamp.emplace(lines_[i].stamp, i);
    for (size_t i = front; i < newEnd; ++i)
        if (const auto it = byStamp.find(now[i].stamp); it != byStamp.end()) kept[i] = lines_[it->second];
    return kept;
}

std::string HtmlEditorTranslation::translate(const CodeEditor& editor) {
    const EditorLines& now = editor.gbLines();
    if (!cutAtCrlfOnly(now)) {
        lines_.clear();
        out_.clear();
        return translateHtmlEditorText(editor);
    }
    std::vector<Line> kept = keptFor(now);
    // The new translation: a line kept as it was is copied from the old one,
    // a run of them that stood together there in one piece.
    const std::string old = std::move(out_);
    out_.clear();
    out_.reserve(old.size() + old.size() / 8 + 64);
    size_t runStart = 0, runEnd = 0;
    const auto endRun = [&] {
        out_.append(old, runStart, runEnd - runStart);
        runStart = runEnd = 0;
    };
    bool script = false;
    CutLine cut;
    for (size_t i = 0; i < now.size(); ++i) {
        Line& line = kept[i];
        const bool last = i + 1 == now.size();
        const std::string_view text = std::string_view(now[i].text).substr(0, now[i].text.size() - (last ? 0 : 2));
        // The empty piece after the text's last CRLF is no line of the translator's.
        if (last && text.empty()) break;
        if (line.stamp == now[i].stamp && line.scriptBefore == script) {
            const size_t from = line.offset, to = line.offset + line.length + 2;
            if (runEnd != from || runEnd == runStart) {
                endRun();
                runStart = from;
            }
            runEnd = to;
            line.offset = out_.size() + (from - runStart);
        } else {
            endRun();
            const size_t offset = out_.size();
            bool after = script;
            appendHtmlTextLine(out_, text, after, cut);
            line = {now[i].stamp, script, after, offset, out_.size() - offset};
            out_ += "\r\n";
        }
        script = line.scriptAfter;
    }
    endRun();
    lines_ = std::move(kept);
    return out_;
}

}  // namespace tarvel
