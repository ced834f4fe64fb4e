// Plain-HTML element blocks, one function per component kind.
#include "codegen/element_markup_english.h"

#include "core/attribute_value.h"
#include "platform/text.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace tarvel {
namespace {

// Builds the plain-HTML block of a component as one string, a DIV line, the kind's own tags and
// the closing DIV. A builder reads numbered design fields, adds component data such as the checked
// state, items or cells where its kind has them, and joins the pieces in order through cat. For
// sized kinds styleTail writes the size and ends the start tag, so its callers put the style key
// directly before it. The only state kept between calls is word lists converted on first use.
constexpr std::string_view kCrlf = "\r\n";
constexpr std::string_view kNoLink = "XXX";

// The views may point at temporaries made in the argument list. Those live until the full
// expression ends, and out has copied them by then; a list kept in a variable would outlive them.
std::string cat(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (std::string_view p : pieces) out += p;
    return out;
}

std::string divOpen(const DesignFields& f) { return cat({"<DIV id=", attributeValue(f.elementName()), ">\r\n"}); }

constexpr std::string_view kDivClose = "</DIV>\r\n";

std::string quoted(std::string_view text) { return cat({"\"", text, "\""}); }

// Every line of the typed text as element text, each followed by lineEnd.
std::string linesEachEndedBy(std::string_view text, std::string_view lineEnd) {
    std::string out;
    for (const std::string& line : splitLines(text)) out += cat({elementText(line), lineEnd});
    return out;
}

// A table colour field up to the six digits after "=#"; whole without "=#".
std::string_view colourAttribute(std::string_view field) {
    // In " bgcolor=#FF0000 x" the mark is at 8, so the first 16 bytes stay. Counting from the mark
    // makes the key's length irrelevant. A field with fewer than six characters after the mark
    // also comes back whole.
    const size_t at = field.find("=#");
    if (at == std::string_view::npos || at + 8 > field.size()) return field;
    return field.substr(0, at + 8);
}

// The width and height declarations, the attributes and the tag's end.
std::string styleTail(const DesignFields& f, int widthField, std::string_view attributes) {
    // The height is the field after the width: 5 reads 5 and 6, 6 reads 6 and 7. Non-empty
    // attributes need their own leading blank, as none is added before them.
    return cat({sizeDeclaration(f.field(widthField)), sizeDeclaration(f.field(widthField + 1)), attributes, " >\r\n"});
}

std::string checkedInput(const DesignFields& f, std::string_view type, const ComponentDesign& c,
                         std::string_view attributes) {
    return cat({divOpen(f), "<INPUT type=", type, c.checked ? " checked" : "", attributes, " >\r\n", kDivClose});
}

std::string singleLineInput(const DesignFields& f, std::string_view attributes) {
    const std::string_view content = f.without(11, 6);
    // Empty content, or a lone CRLF, writes no value attribute at all.
    if (content.empty() || content == kCrlf) return "<INPUT type=Text style=" + styleTail(f, 5, attributes);
    const std::vector<std::string> lines = splitLines(f.field(11));
    // The split ran over the whole field, so its first line still holds the six key bytes: 9 bytes
    // give a value of 3, and 6 or fewer give an empty one.
    const std::string_view first = lines[0].size() > 6 ? std::string_view(lines[0]).substr(6) : std::string_view();
    return cat({"<INPUT type=Text value=", attributeValue(first), " style=", styleTail(f, 5, attributes)});
}

std::string textArea(const DesignFields& f, std::string_view attributes) {
    return cat({"<TEXTAREA  rows=", f.without(9, 6), " cols=", f.without(10, 6), " style=", styleTail(f, 5, attributes),
                linesEachEndedBy(f.without(11, 6), kCrlf), "</TEXTAREA>\r\n"});
}

}  // namespace

std::string editBoxElementEnglish(const DesignFields& f, const ComponentDesign&, std::string_view attributes) {
    // The design line holds Chinese mode words for plain-HTML pages too, so the comparison is with
    // converted Chinese text.
    static const std::string singleLine = gb("单行输入");
    static const std::string password = gb("密码方式");
    const std::string_view mode = f.without(8, 10);
    std::string element;
    if (mode == singleLine)
        element = singleLineInput(f, attributes);
    else if (mode == password)
        element = "<INPUT type=Password style=" + styleTail(f, 5, attributes);
    else
        element = textArea(f, attributes);
    return cat({divOpen(f), element, kDivClose});
}

std::string labelElementEnglish(const DesignFields& f, const ComponentDesign&, std::string_view) {
    const std::string_view link = f.value(10);
    // XXX means no link. The caption goes out as the field holds it, and the last parameter is
    // unnamed because a label writes no event attributes.
    if (link == kNoLink) return cat({divOpen(f), f.value(8), kCrlf, kDivClose});
    return cat({divOpen(f), "<A href=", quoted(linkAttributeValue(link)), ">\r\n", f.value(8), kCrlf, "</A>\r\n",
                kDivClose});
}

std::string buttonElementEnglish(const DesignFields& f, const ComponentDesign&, std::string_view attributes) {
    static const std::string submit = gb("提交按钮");
    static const std::string reset = gb("撤销按钮");
    // The part shared by all three input types, from the value to the tag's end; each branch
    // supplies the text up to "value=". A type word that is neither submit nor reset gives a plain
    // button.
    const std::string rest = cat({attributeValue(f.value(8)), " style=", styleTail(f, 6, attributes)});
    if (f.without(10, 10) == submit)
        return cat({divOpen(f), "<FORM name=xxx action=xxx method=post >\r\n<INPUT type=Submit value=", rest,
                    kDivClose});
    // A reset button is one in plain HTML too, as the panel and the keyword table write it.
    const char* type = f.without(10, 10) == reset ? "<INPUT type=Reset  value=" : "<INPUT type=Button  value=";
    return cat({divOpen(f), type, rest, kDivClose});
}

std::string radioButtonElementEnglish(const DesignFields& f, const ComponentDesign& c,
                                      std::string_view attributes) {
    return checkedInput(f, "Radio", c, attributes);
}

std::string checkBoxElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes) {
    return checkedInput(f, "Checkbox", c, attributes);
}

std::string comboBoxElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes) {
    std::string out =
        cat({divOpen(f), "<SELECT name=", attributeValue(f.value(8)), " style=", styleTail(f, 5, attributes)});
    // Built once because every item carries the same attribute from field 8. With no items the
    // SELECT is written without options.
    const std::string option = cat({"<OPTION ", attributeField(f.field(8)), " >\r\n"});
    for (const std::string& item : comboBoxItems(c.contentBlock)) out += cat({option, elementText(item), kCrlf});
    return cat({out, "</SELECT>\r\n", kDivClose});
}

std::string textBlockElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes,
                                    std::string_view lineBreak) {
    // The inner cat makes the ending that follows each text line: with the default lineBreak, "a"
    // becomes "a<BR>" and a CRLF.
    return cat({divOpen(f), "<FONT ", f.head(8, 14), " ", attributeField(f.field(9)), attributeField(f.field(10)),
                attributes, " >\r\n",
                linesEachEndedBy(c.text, cat({lineBreak, kCrlf})), "</FONT>\r\n", kDivClose});
}

std::string pictureBoxElementEnglish(const DesignFields& f, const ComponentDesign&,
                                     std::string_view attributes) {
    const std::string_view link = f.value(10);
    // One flag decides both the opening and the closing A tag, so they cannot come apart.
    const bool linked = link != kNoLink;
    return cat({divOpen(f), linked ? cat({"<A href=", quoted(linkAttributeValue(link)), ">\r\n"}) : "", "<IMG ",
                f.field(5), " ", f.field(6), " ", attributeField(f.field(8)), "  src=",
                quoted(urlPathValue(f.without(9, 5))), attributes, " >\r\n</IMG>\r\n", linked ? "</A>\r\n" : "",
                kDivClose});
}

std::string playerElementEnglish(const DesignFields& f, const ComponentDesign&, std::string_view attributes) {
    static const std::string yes = gb("真");
    // The word counts wherever it stands in the field, so the key need not be cut off; a field
    // without it, even an empty one, gives false.
    const auto flag = [&](int n) { return f.field(n).find(yes) != std::string_view::npos ? "true" : "false"; };
    return cat({divOpen(f), "<EMBED ", f.field(5), " ", f.field(6), "  src=", quoted(urlPathValue(f.without(8, 5))),
                " ", attributeField(f.field(9)), "  ", attributeField(f.field(10)),
                " controls=", playerControlsValue(f.field(11)), " autostart=", flag(12), " loop=", flag(13),
                " hidden=", flag(14), attributes, " >\r\n</EMBED>\r\n", kDivClose});
}

std::string tableElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes) {
    std::string out = cat({divOpen(f), "<TABLE ", f.field(5), " ", f.field(6), " ", attributeField(f.field(11)), "  ",
                           attributeField(f.field(12)), " ", attributeField(f.field(13))});
    for (int n = 14; n <= 17; ++n) out += cat({" ", colourAttribute(f.field(n))});
    out += cat({attributes, " >\r\n"});
    for (const auto& row : c.cells) {
        // A row without cells is skipped, so no empty TR pair is written.
        if (row.empty()) continue;
        out += "<TR>";
        for (const std::string& cell : row) out += cat({"<TD>", elementText(cell), "</TD>"});
        out += "</TR>\r\n";
    }
    return cat({out, "</TABLE>\r\n", kDivClose});
}

std::string rectBarElementEnglish(const DesignFields& f, const ComponentDesign&, std::string_view) {
    return cat({divOpen(f), kDivClose});
}

std::string playerControlsValue(std::string_view styleField) {
    static const std::array<std::pair<std::string, const char*>, 6> table{{
        {gb("正常面板"), "console"},
        {gb("较小面板"), "smallconsole"},
        {gb("播放按钮"), "playbutton"},
        {gb("暂停按钮"), "pausecutton"},
        {gb("停止按钮"), "stopbutton"},
        {gb("音量按钮"), "volumelever"},
    }};
    // The word is searched for inside the field, so a key before it does no harm. The first match
    // in table order wins.
    for (const auto& [word, value] : table)
        if (styleField.find(word) != std::string_view::npos) return value;
    return {};
}

}  // namespace tarvel
