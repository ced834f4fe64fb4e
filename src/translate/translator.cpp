// The translator's entry points and the classifier of HTML editor lines.
#include "translate/translator.h"

#include "platform/code_editor.h"
#include "platform/text.h"
#include "translate/line_translation.h"

#include <array>
#include <optional>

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

TagMarks tagMarks(std::string_view line) {
    TagMarks marks;
    const MarkIndex& index = markIndex();
    for (size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
        if (at + 3 > line.size() || !index.pairs[MarkIndex::pairAt(line, at)]) continue;
        const std::string_view rest = line.substr(at);
        for (const Mark& m : index.marks) {
            if (!rest.starts_with(m.text)) continue;
            if (m.kind == MarkKind::Break) marks.breakTag = true;
            else if (m.kind == MarkKind::ScriptStart) marks.lastScriptStart = at;
            else marks.lastScriptEnd = at;
        }
    }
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

// The table a line of the HTML editor text goes to, nothing for a plain
// line; the script flag follows the line.
std::optional<TableKind> tableOfLine(const CutLine& line, bool& script) {
    if (line.holds(CutLine::kLess) && line.holds(CutLine::kGreater)) {
        const TagMarks marks = tagMarks(line.text);
        script = scriptFlagAfter(marks, script);
        return marks.breakTag ? TableKind::Js : TableKind::Html;
    }
    if (script) return TableKind::Js;
    if (line.holds(CutLine::kColon) && line.holds(CutLine::kSemicolon)) return TableKind::Css;
    return std::nullopt;
}

// Every line of the text by its class, each followed by CRLF.
template <typename Append>
std::string translateByClass(std::string_view text, Normalise how, Append append) {
    std::string out;
    out.reserve(text.size() + text.size() / 4 + 2);
    CutLine line;
    bool script = false;
    forEachLine(text, [&](std::string_view raw) {
        cutLine(raw, how, line);
        if (const std::optional<TableKind> kind = tableOfLine(line, script)) append(out, line, *kind);
        else out += line.text;
        out += "\r\n";
    });
    return out;
}

void appendIndexed(std::string& out, const CutLine& line, TableKind kind) { appendTranslatedLine(out, line, kind); }

std::string translateText(const std::string& text, TableKind kind) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    CutLine line;
    forEachLine(text, [&](std::string_view raw) {
        cutLine(raw, Normalise::HalfWidth, line);
        appendTranslatedLine(out, line, kind);
        out += "\r\n";
    });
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
    if (const std::optional<TableKind> kind = tableOfLine(line, script)) appendIndexed(out, line, *kind);
    else out += line.text;
}

std::string translateHtmlLines(const std::string& normalisedText, const LineAppender& appendLine) {
    return translateByClass(normalisedText, Normalise::None, [&](std::string& out, const CutLine& line, TableKind kind) {
        appendLine(out, line.text, kind);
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
