// The keyword translator: ZivHTML, ZivCSS and ZivJavascript text (GB2312)
// becomes standard HTML, CSS and JavaScript, one result line per input line,
// each followed by CRLF.
#pragma once

#include <string>

namespace tarvel {

class CodeEditor;

// The HTML editor's text as GB2312 with curly double quotes straightened and
// full-width characters made half-width.
std::string readHtmlEditorTextNormalised(const CodeEditor& htmlEditor);
// Translates the HTML editor's text; the editor is left as it is.
std::string translateHtmlEditorText(const CodeEditor& htmlEditor);

// The same translation over a text: normalised, then every line by its class
// (tag lines by the HTML table, script lines by the JavaScript table,
// declaration lines by the CSS table, other lines as they are).
std::string translateHtmlText(const std::string& gb2312);
// Every line made half-width and translated by one table.
std::string translateJsText(const std::string& gb2312);
std::string translateCssText(const std::string& gb2312);

// One line without CRLF, already half-width.
std::string translateJsLine(const std::string& line);
std::string translateHtmlTagLine(const std::string& line);
std::string translateCssLine(const std::string& line);

}  // namespace tarvel
