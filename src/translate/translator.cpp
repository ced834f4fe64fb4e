// The translator's entry points and the classifier of HTML editor lines.
#include "translate/translator.h"

#include "platform/code_editor.h"
#include "platform/text.h"
#include "translate/line_translation.h"

#include <initializer_list>

namespace tarvel {
namespace {

bool holds(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}

bool holdsAny(std::string_view line, const std::vector<std::string>& markers) {
    for (const std::string& m : markers)
        if (holds(line, m)) return true;
    return false;
}

// Position of the last of the markers in the line, or npos.
size_t lastOf(std::string_view line, const std::vector<std::string>& markers) {
    size_t last = std::string_view::npos;
    for (const std::string& m : markers) {
        const size_t at = line.rfind(m);
        if (at != std::string_view::npos && (last == std::string_view::npos || at > last)) last = at;
    }
    return last;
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

// The script flag after a tag-shaped line: a start marker opens the region
// from the next line on, an end marker behind the last start closes it.
bool scriptFlagAfter(std::string_view line, bool flag, bool mayOpen) {
    const size_t start = mayOpen ? lastOf(line, scriptStarts()) : std::string_view::npos;
    const size_t end = lastOf(line, scriptEnds());
    if (end != std::string_view::npos && (start == std::string_view::npos || end > start)) return false;
    return start != std::string_view::npos || flag;
}

std::string translateText(const std::string& text, const KeywordTable& table) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const std::string& line : splitLines(text)) {
        appendTranslatedLine(out, toHalfWidth(line), table);
        out += "\r\n";
    }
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
    for (const std::string& line : splitLines(normalisedText)) {
        if (holds(line, "<") && holds(line, ">")) {
            const bool breakTag = holdsAny(line, breakTags());
            appendLine(out, line, breakTag ? TableKind::Js : TableKind::Html);
            script = scriptFlagAfter(line, script, !breakTag);
        } else if (script) {
            appendLine(out, line, TableKind::Js);
        } else if (holds(line, ":") && holds(line, ";")) {
            appendLine(out, line, TableKind::Css);
        } else {
            out += line;
        }
        out += "\r\n";
    }
    return out;
}

std::string readHtmlEditorTextNormalised(const CodeEditor& htmlEditor) {
    return toHalfWidth(straightenQuotes(htmlEditor.gbText()));
}

std::string translateHtmlEditorText(const CodeEditor& htmlEditor) {
    return translateHtmlLines(readHtmlEditorTextNormalised(htmlEditor), appendIndexed);
}

std::string translateHtmlText(const std::string& gb2312) {
    return translateHtmlLines(toHalfWidth(straightenQuotes(gb2312)), appendIndexed);
}

std::string translateJsText(const std::string& gb2312) { return translateText(gb2312, jsKeywordTable()); }
std::string translateCssText(const std::string& gb2312) { return translateText(gb2312, cssKeywordTable()); }

std::string translateJsLine(const std::string& line) { return translateLine(line, jsKeywordTable()); }
std::string translateHtmlTagLine(const std::string& line) { return translateLine(line, htmlKeywordTable()); }
std::string translateCssLine(const std::string& line) { return translateLine(line, cssKeywordTable()); }

}  // namespace tarvel
