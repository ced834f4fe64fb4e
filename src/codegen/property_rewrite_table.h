// Per kind and mode, what a property rewrite looks for: the element's
// markers and one row per property key saying which lines it rewrites and how.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <string>
#include <vector>

namespace tarvel {

enum class RewriteRange { Rule, Element };

enum class RewriteChange {
    Declaration,             // key .. "px"
    DeclarationToSemicolon,  // key .. ";" (a colour declaration)
    Attribute,               // key .. next blank or ">"
    QuotedAttribute,         // key and its quoted value
    LabelLink,               // insert the link lines, or replace the target
    LabelCaption,            // the caption line(s) inside the element
    ButtonType,              // rebuild the input line, add or drop the form line
    EditBoxSize,             // width/height on the input or text-area line
    EditBoxInput,            // to a single-line or password input
    EditBoxTextArea,         // to a multi-line text area
    EditBoxRowsCols,         // rows or columns of the text area
    PictureLink,             // insert the link lines, replace or remove the target
};

// The line must hold test; the change is made at key. With a writeKey the
// line keeps its own key: writeKey and the property text's value are written.
struct KeyTry {
    std::string test;
    std::string key;
    std::string writeKey = {};
};

struct RewriteRow {
    std::string key;     // compared with the property text's leading bytes
    bool whole = false;  // the property text must equal key (a bare word)
    RewriteRange range = RewriteRange::Rule;
    std::vector<std::string> lineMarkers;  // the line must hold one (empty: any)
    std::vector<KeyTry> tries;             // the first the line holds is changed
    RewriteChange change = RewriteChange::Declaration;
    bool openingLineOnly = false;  // edit box width: a text area's opening line alone
    bool tagLineOnly = false;      // only the element's first line holding a line marker

    RewriteRow onTagLineOnly() const {
        RewriteRow r = *this;
        r.tagLineOnly = true;
        return r;
    }

    RewriteRow openingOnly() const {
        RewriteRow r = *this;
        r.openingLineOnly = true;
        return r;
    }
};

// The words the structural changes write and look for, in one mode's markup.
struct RewriteWords {
    std::vector<std::string> linkStart, linkEnd;  // label caption skips these; link replacement
    std::vector<std::string> linkTest;            // picture box: the element has a link
    std::vector<KeyTry> linkAttribute;            // link target attribute, tried in order
    std::string linkOpen, linkClose;              // inserted link lines
    std::vector<std::string> linkOpenAfter, linkCloseAfter;  // picture box insertion anchors
    std::vector<std::string> formRecord;  // button: lines counted as its form line
    std::string formDrop, formLine;       // dropped marker and the added form line
    std::string submitWord;               // the type that adds the form line
    std::vector<std::string> inputLine;   // button and edit box input tags
    std::string inputHead, valueWord, tailWord;  // "<输入域 类型=", " 值=", "样式="
    std::vector<std::string> textAreaOpen, textAreaClose;
    std::string textAreaDrop;                  // closing line left out by the input change
    std::string textAreaFrom;                  // input marker the text-area change rebuilds
    std::string textAreaHead, colsWord, textAreaCloseLine;
};

struct RewriterSpec {
    bool findsElement = false;  // the element block is looked for, by its id
    std::vector<std::string> elementEnd;
    bool elementNeedsRule = false;
    std::vector<std::string> recordMarkers;  // label link lines, button form lines
    RewriteWords words;
    std::vector<RewriteRow> rows;
};

// GB2312 throughout; built once.
const RewriterSpec& rewriterSpec(ComponentKind kind, CodeMode mode);

}  // namespace tarvel
