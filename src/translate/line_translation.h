// The pieces the text translators share: one line translated by one table,
// and the classifier of HTML editor lines over any line translator.
#pragma once

#include "translate/keyword_table.h"
#include "translate/line_cut.h"
#include "translate/text_writer.h"

#include <functional>
#include <string>
#include <string_view>

namespace tarvel {

enum class TableKind { Html, Css, Js };
const KeywordTable& keywordTableOf(TableKind kind);

// Appends the line (no CRLF, already half-width) to out with the keywords of
// the kind's table replaced, its names (line_names.h) as written.
void appendTranslatedLine(std::string& out, std::string_view line, TableKind kind);
// The same for a line cut already.
void appendTranslatedLine(std::string& out, const CutLine& line, TableKind kind);
void appendTranslatedLine(TextWriter& out, const CutLine& line, TableKind kind);

// One line of an HTML editor text (no CRLF) as translateHtmlText translates
// it, appended to out, after lines that left the script state `script`,
// which the line then moves on; line is the scratch it is cut into.
void appendHtmlTextLine(std::string& out, std::string_view raw, bool& script, CutLine& line);

// Appends one translated line for every line of a normalised HTML editor text.
using LineAppender = std::function<void(std::string& out, std::string_view line, TableKind kind)>;
std::string translateHtmlLines(const std::string& normalisedText, const LineAppender& appendLine);

// Whether a character starts at pos when the text is read from its first byte.
bool startsCharacter(std::string_view text, size_t pos);

}  // namespace tarvel
