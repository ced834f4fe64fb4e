// The translator's entry points and the classifier of HTML editor lines.
#include "translate/translator.h"

#include "platform/code_editor.h"
#include "platform/text.h"
#include "translate/line_translation.h"

#include <array>

namespace tarvel {
namespace {

const std::vector<std::string>& breakTags() {
    static const std::vector<std::string> tags{"<br/>", "<BR/>", gb("<换行/>")};
    return tags;
}

const std::vector<std::string>& scriptStarts() {
    static const std::vector<std::string> tags{gb("<脚本"), "<SCRIPT", "<script"};
    return tags;
}

const std::vector<std::string>& scriptEnds() {
    static const std::vector<std::string> tags{gb("</脚本"), "</SCRIPT", "</script"};
    return tags;
}

// The markers of a tag-shaped line, found in one pass over its "<" signs.
struct TagMarks {
    static constexpr size_t none = std::string_view::npos;
    bool breakTag = false;
    size_t lastScriptStart = none;
    size_t lastScriptEnd = none;
};

enum class MarkKind { Break, ScriptStart, ScriptEnd };
struct Mark {
    std::string text;
    MarkKind kind;
};

// Every marker, and which two bytes after "<" some marker holds: most "<"
// signs are ruled out by one test.
struct MarkIndex {
    std::vector<Mark> marks;
    std::vector<bool> pairs = std::vector<bool>(65536);
    static size_t pairAt(std::string_view text, size_t at) {
        return static_cast<unsigned char>(text[at + 1]) << 8 | static_cast<unsigned char>(text[at + 2]);
    }
};

const MarkIndex& markIndex() {
    static const MarkIndex index = [] {
        MarkIndex x;
        const std::pair<const std::vector<std::string>*, MarkKind> lists[] = {
            {&breakTags(), MarkKind::Break}, {&scriptStarts(), MarkKind::ScriptStart}, {&scriptEnds(), MarkKind::ScriptEnd}};
        for (const auto& [list, kind] : lists)
            for (const std::string& m : *list) {
                x.marks.push_back({m, kind});
                x.pairs[MarkIndex::pairAt(m, 0)] = true;
            }
        return x;
    }();
    return index;
}

TagMarks tagMarks(const CutLine& line) {
    TagMarks marks;
    const MarkIndex& index = markIndex();
    line.forEachMark('<', [&](size_t at) {
        if (at + 3 > line.text.size()) return true;
        const size_t pair = MarkIndex::pairAt(line.text, at);
        if (!index.pairs[pair]) return true;
        const std::string_view rest = line.text.substr(at);
        for (const Mark& m : index.marks) {
            if (MarkIndex::pairAt(m.text, 0) != pair || !rest.starts_with(m.text)) continue;
            if (m.kind == MarkKind::Break) marks.breakTag = true;
            else if (m.kind == MarkKind::ScriptStart) marks.lastScriptStart = at;
            else marks.lastScriptEnd = at;
        }
        return true;
    });
    return marks;
}

// The script flag after a tag-shaped line: a start marker opens the region
// from the next line on (a break-tag line opens none), an end marker behind
// the last start closes it.
bool scriptFlagAfter(const TagMarks& marks, bool flag) {
    const size_t start = marks.breakTag ? TagMarks::none : marks.lastScriptStart;
    const size_t end = marks.lastScriptEnd;
    if (end != TagMarks::none && (start == TagMarks::none || end > start)) return false;
    return start != TagMarks::none || flag;
}

// The table a line of the HTML editor text goes to, false for a plain
// line; the script flag follows the line. (A std::optional returned here
// cost each caller a stalled load of it.)
bool tableOfLine(const CutLine& line, bool& script, TableKind& kind) {
    if (line.holds(CutLine::kLess) && line.holds(CutLine::kGreater)) {
        const TagMarks marks = tagMarks(line);
        script = scriptFlagAfter(marks, script);
        kind = marks.breakTag ? TableKind::Js : TableKind::Html;
        return true;
    }
    kind = script ? TableKind::Js : TableKind::Css;
    return script || (line.holds(CutLine::kColon) && line.holds(CutLine::kSemicolon));
}

// Every line of the text by its class, each followed by CRLF.
template <typename Append>
std::string translateByClass(std::string_view text, Normalise how, Append append) {
    std::string out;
    {
        TextWriter writer(out, text.size() + text.size() / 4 + 2);
        bool script = false;
        PageCut(text, how).forEachLine([&](const CutLine& line) {
            if (TableKind kind; tableOfLine(line, script, kind)) append(writer, line, kind);
            else writer.put(line.text, line.readable);
            writer.put("\r\n");
        });
    }
    return out;
}

void appendIndexed(TextWriter& out, const CutLine& line, TableKind kind) { appendTranslatedLine(out, line, kind); }

std::string translateText(const std::string& text, TableKind kind) {
    std::string out;
    {
        TextWriter writer(out, text.size() + text.size() / 4 + 2);
        PageCut(text, Normalise::HalfWidth).forEachLine([&](const CutLine& line) {
            appendTranslatedLine(writer, line, kind);
            writer.put("\r\n");
        });
    }
    return out;
}

std::string translateLine(const std::string& line, TableKind kind) {
    std::string out;
    appendTranslatedLine(out, line, kind);
    return out;
}

}  // namespace

void appendHtmlTextLine(std::string& out, std::string_view raw, bool& script, CutLine& line) {
    cutLine(raw, Normalise::QuotesAndHalfWidth, line);
    if (TableKind kind; tableOfLine(line, script, kind)) appendTranslatedLine(out, line, kind);
    else out += line.text;
}

std::string translateHtmlLines(const std::string& normalisedText, const LineAppender& appendLine) {
    std::string translated;
    return translateByClass(normalisedText, Normalise::None, [&](TextWriter& out, const CutLine& line, TableKind kind) {
        translated.clear();
        appendLine(translated, line.text, kind);
        out.put(translated);
    });
}

std::string readHtmlEditorTextNormalised(const CodeEditor& htmlEditor) {
    return straightenQuotesToHalfWidth(htmlEditor.gbText());
}

std::string translateHtmlEditorText(const CodeEditor& htmlEditor) { return translateHtmlText(htmlEditor.gbText()); }

// Each line is normalised as it is translated: the same bytes as the whole
// text normalised first, since every line starts a character.
std::string translateHtmlText(const std::string& gb2312) {
    return translateByClass(gb2312, Normalise::QuotesAndHalfWidth, appendIndexed);
}

std::string translateJsText(const std::string& gb2312) { return translateText(gb2312, TableKind::Js); }
std::string translateCssText(const std::string& gb2312) { return translateText(gb2312, TableKind::Css); }

std::string translateJsLine(const std::string& line) { return translateLine(line, TableKind::Js); }
std::string translateHtmlTagLine(const std::string& line) { return translateLine(line, TableKind::Html); }
std::string translateCssLine(const std::string& line) { return translateLine(line, TableKind::Css); }

}  // namespace tarvel
