// The translator's entry points and the classifier of HTML editor lines.
#include "translate/translator.h"

#include "platform/code_editor.h"
#include "platform/text.h"
#include "translate/line_translation.h"

#include <array>

namespace tarvel {
namespace {

bool holds(std::string_view line, char what) { return line.find(what) != std::string_view::npos; }

bool startsWithAny(std::string_view text, const std::vector<std::string>& markers) {
    for (const std::string& m : markers)
        if (text.starts_with(m)) return true;
    return false;
}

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

// Bytes that follow "<" in some marker: most "<" signs are ruled out by one test.
const std::array<bool, 256>& markerSecondBytes() {
    static const std::array<bool, 256> bytes = [] {
        std::array<bool, 256> b{};
        for (const auto* list : {&breakTags(), &scriptStarts(), &scriptEnds()})
            for (const std::string& m : *list) b[static_cast<unsigned char>(m[1])] = true;
        return b;
    }();
    return bytes;
}

TagMarks tagMarks(std::string_view line) {
    TagMarks marks;
    const std::array<bool, 256>& second = markerSecondBytes();
    for (size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
        const std::string_view rest = line.substr(at);
        if (rest.size() < 2 || !second[static_cast<unsigned char>(rest[1])]) continue;
        if (startsWithAny(rest, breakTags())) marks.breakTag = true;
        if (startsWithAny(rest, scriptStarts())) marks.lastScriptStart = at;
        if (startsWithAny(rest, scriptEnds())) marks.lastScriptEnd = at;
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

std::string translateText(const std::string& text, const KeywordTable& table) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    forEachLine(text, [&](std::string_view line) {
        appendTranslatedLine(out, toHalfWidth(line), table);
        out += "\r\n";
    });
    return out;
}

void appendIndexed(std::string& out, std::string_view line, TableKind kind) {
    appendTranslatedLine(out, line, keywordTableOf(kind));
}

std::string translateLine(const std::string& line, const KeywordTable& table) {
    std::string out;
    appendTranslatedLine(out, line, table);
    return out;
}

}  // namespace

std::string translateHtmlLines(const std::string& normalisedText, const LineAppender& appendLine) {
    std::string out;
    out.reserve(normalisedText.size() + normalisedText.size() / 4 + 2);
    bool script = false;
    forEachLine(normalisedText, [&](std::string_view line) {
        if (holds(line, '<') && holds(line, '>')) {
            const TagMarks marks = tagMarks(line);
            appendLine(out, line, marks.breakTag ? TableKind::Js : TableKind::Html);
            script = scriptFlagAfter(marks, script);
        } else if (script) {
            appendLine(out, line, TableKind::Js);
        } else if (holds(line, ':') && holds(line, ';')) {
            appendLine(out, line, TableKind::Css);
        } else {
            out += line;
        }
        out += "\r\n";
    });
    return out;
}

std::string readHtmlEditorTextNormalised(const CodeEditor& htmlEditor) {
    return straightenQuotesToHalfWidth(htmlEditor.gbText());
}

std::string translateHtmlEditorText(const CodeEditor& htmlEditor) {
    return translateHtmlLines(readHtmlEditorTextNormalised(htmlEditor), appendIndexed);
}

std::string translateHtmlText(const std::string& gb2312) {
    return translateHtmlLines(straightenQuotesToHalfWidth(gb2312), appendIndexed);
}

std::string translateJsText(const std::string& gb2312) { return translateText(gb2312, jsKeywordTable()); }
std::string translateCssText(const std::string& gb2312) { return translateText(gb2312, cssKeywordTable()); }

std::string translateJsLine(const std::string& line) { return translateLine(line, jsKeywordTable()); }
std::string translateHtmlTagLine(const std::string& line) { return translateLine(line, htmlKeywordTable()); }
std::string translateCssLine(const std::string& line) { return translateLine(line, cssKeywordTable()); }

}  // namespace tarvel
