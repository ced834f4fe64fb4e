// A component's code found by its identity, never by a mention of its name:
// the element block whose opening tag carries the name as its exact id, and
// the style rule whose selector is exactly "#" and the name. Every writer,
// rewriter and remover finds a component's lines through these tests.
#pragma once

#include "core/code_mode.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// The dialects whose element blocks a finder takes: "<定义元素" with 身份=,
// "<DIV" with id=.
enum class ElementDialects { Chinese, English, Both };
// An event writer's: its mode's own dialect only.
ElementDialects ownDialect(CodeMode mode);
// A rewriter's or remover's: a Chinese member reads a page written in
// English mode too.
ElementDialects readDialects(CodeMode mode);

// The id of the line's element opening tag of the dialects (Chinese tags
// first): a quoted value's text, a bare one up to a blank or ">"; empty
// when there is none.
std::string elementId(std::string_view line, ElementDialects dialects);
std::string elementId(std::string_view line, CodeMode mode);
// Whether an element opening tag of the dialects on the line has the name as
// its id: 身份=按钮1 or id=按钮1 followed by a blank or ">", or the name
// quoted whole. A tag that only mentions the name (title=按钮1, class=按钮1,
// text after the tag) is not it.
bool opensElementOf(std::string_view line, std::string_view name, ElementDialects dialects);

// Whether the line, after its leading blanks, starts with the selector "#"
// and the name followed by a blank, "{" or the line's end: "#按钮1 {", never
// "#按钮12 {", "#按钮1:hover {" or a declaration that mentions "#按钮1".
// The name stands as cssIdentifier writes it ("#选\ 我 {"), or as typed, as
// an older page wrote it.
bool startsRuleOf(std::string_view line, std::string_view name);

// The texts one of which every line holding the name's id or selector holds:
// the name as typed, as an attribute value of either mode and as a
// selector, each once.
std::vector<std::string> writtenForms(std::string_view name);

}  // namespace tarvel
