// One implementation of the 22 property rewriters, driven by the rewrite table.
#include "codegen/property_rewriter.h"

#include "codegen/property_rewrite_table.h"
#include "codegen/rewrite_frame.h"
#include "core/attribute_value.h"
#include "platform/text.h"

namespace tarvel {
namespace {

using Lines = std::vector<std::string>;
using Change = RewriteChange;

// Gathers what one rewrite reads before walk picks the handler for the row's change. The
// references and views point at data owned by rewritePropertyText or its caller, so a Walk must
// not outlive that call. Line numbers in rule, element and textArea count from 1, so line k is
// lines[k - 1]. The handlers leave lines alone and build a new list, which lets them drop or
// insert lines without shifting the numbers they test against.
struct Walk {
    const RewriterSpec& spec;
    const RewriteRow& row;
    const Lines& lines;
    std::string_view text;  // the property text
    const GridValues& grid;
    CodeMode pageMode;  // the page's own: a label caption is rewritten by the Chinese member in either
    LineRange rule;
    ElementScan element;
    LineRange textArea;  // end may stay 0: an open text area
    size_t textAreaStart = 0;

    // A grid with too few rows gives an empty string instead of a read past its end.
    std::string cell(size_t r) const { return r < grid.size() ? grid[r] : std::string(); }
    // Neither range holds a line while its end is 0, so when the rule or element was not found
    // plainWalk copies each line as it is.
    bool inRange(size_t k) const {
        return row.range == RewriteRange::Rule ? rule.holds(k) : element.range.holds(k);
    }
    const RewriteWords& words() const { return spec.words; }
};

// The first matching row wins, so the order of the rows matters: a prefix key "ab" placed before
// "abc" also takes the text "abcd". The result points into spec.rows and belongs to that spec
// alone.
const RewriteRow* matchRow(const RewriterSpec& spec, std::string_view text) {
    for (const RewriteRow& row : spec.rows) {
        const bool match = row.whole ? text == row.key : text.substr(0, row.key.size()) == row.key;
        if (match) return &row;
    }
    return nullptr;
}

// Tells whether the line was changed. The replacers leave the line untouched when they return
// false, and applyTries relies on that to go on with another key. Attribute and EditBoxRowsCols
// quote the value again where it needs it; QuotedAttribute writes the text as it comes.
bool changeAt(std::string& line, const std::string& key, std::string_view text, Change change, CodeMode mode) {
    switch (change) {
    case Change::DeclarationToSemicolon: return replaceDeclaration(line, key, text, ";");
    case Change::Attribute: return replaceAttribute(line, key, attributeField(text, mode));
    case Change::QuotedAttribute: return replaceAttribute(line, key, text);
    case Change::EditBoxRowsCols: return replaceUpToBlank(line, key, attributeField(text, mode));
    default: return replaceDeclaration(line, key, text);
    }
}

// The first try whose key the line holds where it stands is changed: a
// caption that only mentions a key leaves the next try its turn.
void applyTries(std::string& line, const std::vector<KeyTry>& tries, std::string_view text, Change change,
                CodeMode mode) {
    // The test word is a plain search anywhere in the line and only rules a try out. Whether the
    // key stands as a real declaration or attribute is decided in changeAt, so a passed test may
    // still change nothing.
    for (const KeyTry& t : tries) {
        if (line.find(t.test) == std::string::npos) continue;
        if (t.writeKey.empty()) {
            if (changeAt(line, t.key, text, change, mode)) return;
        } else {
            // A writeKey replaces the text's own key: with writeKey "b=", the text "a=5" is
            // written as "b=5". Only the first "=" splits, and a text without one follows the
            // writeKey whole.
            const size_t eq = text.find('=');
            const std::string_view value = eq == std::string_view::npos ? text : text.substr(eq + 1);
            if (changeAt(line, t.key, t.writeKey + std::string(value), change, mode)) return;
        }
    }
}

Lines plainWalk(const Walk& w) {
    Lines out;
    bool tagLineSeen = false;
    for (size_t k = 1; k <= w.lines.size(); ++k) {
        std::string line = w.lines[k - 1];
        // A row without markers lets every line in its range be tried.
        const bool marked = w.row.lineMarkers.empty() || holdsAny(line, w.row.lineMarkers);
        // A tag-line property stops at the element's first marked line after
        // its start: the user's text and a table's cells may hold the tag too.
        const bool tagLine = w.row.tagLineOnly && k > w.element.range.start;
        if (w.inRange(k) && marked && !(tagLine && tagLineSeen)) {
            applyTries(line, w.row.tries, w.text, w.row.change, w.pageMode);
            // The first marked line uses up the turn even when no try changed it, so a later line
            // with the same tag is not touched instead.
            tagLineSeen = tagLineSeen || tagLine;
        }
        out.push_back(std::move(line));
    }
    return out;
}

// A link target of "XXX" or nothing means no link, as the generators read it.
bool meansNoLink(std::string_view text) {
    // The value after the first "=" decides, less one pair of surrounding quotes. A text without
    // "=" has no value and counts as no link, whereas quotedTargetValue takes such a text as the
    // value itself.
    const size_t eq = text.find('=');
    std::string_view value = eq == std::string_view::npos ? std::string_view() : text.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value.empty() || value == "XXX";
}

// The target's value as the link line writes it: between double quotes.
std::string quotedTargetValue(std::string_view propertyText) {
    const size_t eq = propertyText.find('=');
    std::string_view value = eq == std::string_view::npos ? propertyText : propertyText.substr(eq + 1);
    // An existing pair of quotes is taken off first so that the value is not quoted twice. The
    // size test keeps a lone quote from passing as a pair, which would make size - 2 wrap around.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return '"' + std::string(value) + '"';
}

// The key and the quoted value.
std::string quotedTarget(std::string_view propertyText) {
    const size_t eq = propertyText.find('=');
    const std::string_view key = propertyText.substr(0, eq == std::string_view::npos ? 0 : eq + 1);
    return std::string(key) + quotedTargetValue(propertyText);
}

// The recorded line of the element scan tells whether a link is there. A linked label either loses
// its link lines or gets a new target in them; an unlinked one gets an opening and a closing line.
// Lines outside the element are copied.
std::optional<Lines> labelLink(const Walk& w) {
    const RewriteWords& words = w.words();
    const LineRange& r = w.element.range;
    const bool linked = w.element.recorded != 0;
    const bool remove = meansNoLink(w.text);
    if (remove && !linked) return std::nullopt;  // no link to take away, none to add
    const std::string target = quotedTarget(w.text);
    Lines out;
    for (size_t k = 1; k <= w.lines.size(); ++k) {
        std::string line = w.lines[k - 1];
        const bool inside = r.holds(k);
        if (inside && linked && remove && (holdsAny(line, words.linkStart) || holdsAny(line, words.linkEnd))) continue;
        if (inside && linked && holdsAny(line, words.linkStart))
            applyTries(line, words.linkAttribute, target, Change::QuotedAttribute, w.pageMode);
        out.push_back(std::move(line));
        if (linked || !inside) continue;
        // The property text carries the grid's hyperlink cell as a link target.
        if (k == r.start) out.push_back(words.linkOpen + quotedTargetValue(w.text) + ">");
        if (k == r.start + 1) out.push_back(words.linkClose);
    }
    return out;
}

// Replaces the lines strictly between the element's first and last, keeping link lines so that a
// linked caption stays linked. The markers come from the Chinese spec, but escaping follows
// pageMode, because an English page takes the caption as it is.
Lines labelCaption(const Walk& w) {
    const LineRange& r = w.element.range;
    Lines out;
    for (size_t k = 1; k <= w.lines.size(); ++k) {
        const std::string& line = w.lines[k - 1];
        const bool inside = r.end != 0 && k > r.start && k < r.end;
        const bool link = holdsAny(line, w.words().linkStart) || holdsAny(line, w.words().linkEnd);
        out.push_back(inside && !link ? keptFromHalfWidthPass(w.text.substr(5), w.pageMode) : line);
    }
    return out;
}

// The tag head written anew; the rest of the line from the tailWord
// attribute on is kept.
std::string styleTail(const std::string& line, const std::string& tailWord, const std::string& none) {
    // findAttribute reads attribute names only, so a tailWord inside a quoted value does not cut
    // the line there.
    const size_t pos = findAttribute(line, tailWord);
    return pos == std::string::npos ? none : line.substr(pos);
}

// The submit type adds a form line after the element's start, and another type drops the lines
// that hold formDrop. A recorded line means that the form is already there, so asking for submit
// again changes nothing and no second form line goes in.
std::optional<Lines> buttonType(const Walk& w) {
    const RewriteWords& words = w.words();
    const bool submit = w.text == words.submitWord;
    const bool hasForm = w.element.recorded != 0;
    if (w.element.start == 0 || (submit && hasForm)) return std::nullopt;
    Lines out;
    for (size_t k = 1; k <= w.lines.size(); ++k) {
        const std::string& line = w.lines[k - 1];
        const bool inside = w.element.range.holds(k);
        if (inside && holdsAny(line, words.inputLine)) {
            // The head of the tag is built from scratch, so the caption has to come from grid row
            // 6 and be quoted for the page's mode.
            out.push_back(words.inputHead + std::string(w.text) + words.valueWord + attributeValue(w.cell(6), w.pageMode) + " " +
                          styleTail(line, words.tailWord, ">"));
        } else if (!(inside && hasForm && line.find(words.formDrop) != std::string::npos)) {
            out.push_back(line);
        }
        if (submit && k == w.element.start) out.push_back(words.formLine);
    }
    return out;
}

// Which lines of an edit box carry its size: the text area's, or the input's.
bool editBoxSizeLine(const Walk& w, size_t k, const std::string& line) {
    const RewriteWords& words = w.words();
    if (w.textAreaStart == 0) return w.element.range.holds(k) && holdsAny(line, words.inputLine);
    // An openingLineOnly row touches the one line findTextArea settled on, and only if a closing
    // line was found. Other rows accept any opening line in the element.
    if (w.row.openingLineOnly)
        return k == w.textAreaStart && w.textArea.end != 0 && holdsAny(line, words.textAreaOpen);
    return w.element.range.holds(k) && holdsAny(line, words.textAreaOpen);
}

// EditBoxInput writes an input in place of a text area or of the present input; EditBoxTextArea
// goes the other way. The remaining two changes edit values in place. A box that is already a text
// area, or rows and columns without one, ends the rewrite early.
std::optional<Lines> editBox(const Walk& w) {
    const RewriteWords& words = w.words();
    const bool hasTextArea = w.textAreaStart != 0;
    const Change c = w.row.change;
    if ((c == Change::EditBoxTextArea && hasTextArea) || (c == Change::EditBoxRowsCols && !hasTextArea))
        return std::nullopt;
    Lines out;
    for (size_t k = 1; k <= w.lines.size(); ++k) {
        std::string line = w.lines[k - 1];
        const bool inside = w.element.range.holds(k);
        // Taken before any branch changes line, since the rebuilt tags below still need the old
        // attributes.
        const std::string tail = styleTail(line, words.tailWord, line);
        if (c == Change::EditBoxSize && editBoxSizeLine(w, k, line)) {
            applyTries(line, w.row.tries, w.text, Change::Declaration, w.pageMode);
        } else if (c == Change::EditBoxRowsCols && inside && holdsAny(line, w.row.lineMarkers)) {
            applyTries(line, w.row.tries, w.text, c, w.pageMode);
        } else if (c == Change::EditBoxInput && inside) {
            // The text area's content lines go with its closing line.
            if (hasTextArea && k > w.textAreaStart &&
                (w.textArea.end != 0 ? k <= w.textArea.end : line.find(words.textAreaDrop) != std::string::npos))
                continue;
            if (holdsAny(line, hasTextArea ? words.textAreaOpen : words.inputLine))
                line = words.inputHead + std::string(w.text) + " " + tail;
        } else if (c == Change::EditBoxTextArea && inside && line.find(words.textAreaFrom) != std::string::npos) {
            // One input line becomes two: the head with rows and columns from the grid goes out
            // here, and the closing line follows through the shared push_back below.
            out.push_back(words.textAreaHead + w.cell(8) + words.colsWord + w.cell(9) + " " + tail);
            line = words.textAreaCloseLine;
        }
        out.push_back(std::move(line));
    }
    return out;
}

Lines pictureLink(const Walk& w) {
    const RewriteWords& words = w.words();
    const LineRange& r = w.element.range;
    bool linked = false;
    // Without the test on r.end, an element that was not found (0 to 0) would read lines[0 - 1].
    for (size_t k = r.start; r.end != 0 && k <= r.end; ++k) linked = linked || holdsAny(w.lines[k - 1], words.linkTest);
    const bool remove = meansNoLink(w.text);
    Lines out;
    for (size_t k = 1; k <= w.lines.size(); ++k) {
        std::string line = w.lines[k - 1];
        if (!r.holds(k) || (remove && !linked)) {
            out.push_back(std::move(line));
            continue;
        }
        const bool linkLine = holdsAny(line, words.linkStart) || holdsAny(line, words.linkEnd);
        if (remove && linkLine) continue;
        if (linked && holdsAny(line, words.linkStart))
            applyTries(line, words.linkAttribute, w.text, Change::QuotedAttribute, w.pageMode);
        // Copied and not moved, because the marker tests below still read line.
        out.push_back(line);
        if (linked || remove) continue;
        if (holdsAny(line, words.linkOpenAfter)) out.push_back(words.linkOpen + std::string(w.text) + ">");
        if (holdsAny(line, words.linkCloseAfter)) out.push_back(words.linkClose);
    }
    return out;
}

// Needs w.element, so it runs after the element scan. Until a closing line turns up, each later
// opening line in the element replaces the start, so the last one before the close counts. Kinds
// without textAreaOpen words skip the search.
void findTextArea(Walk& w) {
    if (w.words().textAreaOpen.empty()) return;
    for (size_t k = 1; k <= w.lines.size(); ++k) {
        const std::string& line = w.lines[k - 1];
        if (w.element.range.holds(k) && holdsAny(line, w.words().textAreaOpen)) w.textAreaStart = k;
        if (w.textAreaStart != 0 && holdsAny(line, w.words().textAreaClose)) {
            w.textArea = {w.textAreaStart, k};
            return;
        }
    }
}

std::optional<Lines> walk(const Walk& w) {
    switch (w.row.change) {
    case Change::LabelLink: return labelLink(w);
    case Change::LabelCaption: return labelCaption(w);
    case Change::ButtonType: return buttonType(w);
    case Change::EditBoxSize:
    case Change::EditBoxInput:
    case Change::EditBoxTextArea:
    case Change::EditBoxRowsCols: return editBox(w);
    case Change::PictureLink: return pictureLink(w);
    default: return plainWalk(w);
    }
}

}  // namespace

std::optional<std::string> rewritePropertyText(ComponentKind kind, CodeMode mode, std::string_view page,
                                               std::string_view name, std::string_view propertyText,
                                               const GridValues& grid) {
    const RewriteRow* row = matchRow(rewriterSpec(kind, mode), propertyText);
    if (!row) return std::nullopt;
    // A label's caption is rewritten by the Chinese member in either mode: its
    // markers find the plain HTML block as well as the Chinese one.
    const CodeMode pageMode = mode;
    // The switch comes after a first lookup because the row found there tells whether this is a
    // caption. The row must then be looked up again: the first one may belong to the other mode's
    // spec, and Walk needs row and spec to match.
    if (row->change == Change::LabelCaption) mode = CodeMode::Chinese;
    const RewriterSpec& spec = rewriterSpec(kind, mode);
    row = matchRow(spec, propertyText);
    if (!row) return std::nullopt;
    const Lines lines = splitLines(page);
    Walk w{spec, *row, lines, propertyText, grid, pageMode, {}, {}, {}};
    size_t selector = 0;
    w.rule = findRuleRange(lines, name, &selector);
    // Tests selector and not the rule's end, so a rule whose selector line was seen but which
    // never closes still lets the element be searched.
    if (spec.findsElement && (!spec.elementNeedsRule || selector != 0))
        w.element = findElementRange(lines, name, readDialects(mode), spec.elementEnd, spec.recordMarkers);
    findTextArea(w);
    const std::optional<Lines> out = walk(w);
    if (!out) return std::nullopt;
    std::string result = joinWithCrlf(*out);
    if (result.empty() || result == page) return std::nullopt;
    return result;
}

}  // namespace tarvel
