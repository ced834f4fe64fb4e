// Chinese element markup of the eleven kinds.
#include "codegen/element_markup_chinese.h"

#include "core/attribute_value.h"
#include "platform/text.h"

namespace tarvel {
namespace {

// Builds the Chinese markup of one component as a string of CRLF-ended lines. chineseElement picks
// a builder by kind; the builder joins the inner lines from design fields, component data and
// event text, and wrapped sets them between the opening line with the id and the closing line. The
// fixed pieces come from one shared table. Their blanks, quotes and line ends belong to the
// markup, so a change to a piece has to fit what the builders append after it.
struct Words {
    std::string elementOpen = gb("<定义元素 身份=");
    std::string elementClose = gb("</定义元素>\r\n");
    std::string input = gb("<输入域 类型=");
    std::string value = gb(" 值=");
    std::string style = gb(" 样式=");
    std::string singleLine = gb("单行输入");
    std::string password = gb("密码方式");
    std::string textAreaRows = gb("<文字区块  行数=");
    std::string textAreaCols = gb(" 列数=");
    std::string textAreaClose = gb("</文字区块>\r\n");
    std::string linkOpen = gb("<链接 超链接=\"");
    std::string linkClose = gb("</链接>\r\n");
    std::string noLink = "XXX";
    std::string submit = gb("提交按钮");
    std::string form = gb("<表单 名称=xxx 提交地址=xxx 方式=post >\r\n");
    std::string checked = " checked";
    std::string comboOpen = gb("<组合框 名称=");
    std::string option = gb("<选项 ");
    std::string comboClose = gb("</组合框>\r\n");
    std::string fontOpen = gb("<设置文字 ");
    std::string lineBreak = gb("<换行> \r\n");
    std::string fontClose = gb("</设置文字>\r\n");
    std::string imageOpen = gb("<图片 ");
    std::string path = gb("  路径=\"");
    std::string imageClose = gb("</图片>\r\n");
    std::string mediaOpen = gb("<多媒体  ");
    std::string mediaClose = gb("</多媒体>\r\n");
    std::string tableOpen = gb("<表格 ");
    std::string rowOpen = gb("<表格行>");
    std::string rowClose = gb("</表格行>\r\n");
    std::string cellOpen = gb("<表格列>");
    std::string cellClose = gb("</表格列>");
    std::string tableClose = gb("</表格>\r\n");
};

// Built on the first call and kept until the program ends, so references into it stay valid.
const Words& words() {
    static const Words w;
    return w;
}

// Passed to the text conversions here; the calls in element_markup_english.cpp omit it and get
// their default.
constexpr CodeMode kMode = CodeMode::Chinese;

// Key bytes of the fields read less their key: " 值=" 4, " 行数=" 6, " 输入方式=" 10.
constexpr size_t kShortKey = 4;
// A Chinese character takes two bytes here: blank 1, two characters 4 and the equals sign 1 make
// 6.
constexpr size_t kTwoCharKey = 6;
constexpr size_t kFourCharKey = 10;
// A colour field cut after "#RRGGBB": " 颜色=" + 7, " 边框颜色=" + 7.
constexpr size_t kTwoCharColour = 13;
constexpr size_t kFourCharColour = 17;

// The closing tag is appended straight after inner, so a non-empty inner has to end its own last
// line.
std::string wrapped(const ElementInput& in, std::string_view inner) {
    const Words& w = words();
    std::string out = w.elementOpen;
    out += attributeValue(in.fields.elementName(), kMode);
    out += ">\r\n";
    out += inner;
    out += w.elementClose;
    return out;
}

std::string sizeStyle(const DesignFields& f, int widthField, int heightField) {
    return sizeDeclaration(f.field(widthField)) + sizeDeclaration(f.field(heightField));
}

// "<输入域 类型=TYPE[ 值=VALUE] 样式=STYLE EVENTS >" CRLF
std::string inputLine(std::string_view type, const std::string* value, std::string_view style,
                      std::string_view events) {
    // A null value leaves the attribute out, while a pointer to an empty string still writes it.
    // The events follow the style with nothing between, so a non-empty text has to bring its own
    // leading blank.
    const Words& w = words();
    std::string out = w.input;
    out += type;
    if (value) out += w.value + attributeValue(*value, kMode);
    out += w.style;
    out += style;
    out += events;
    out += " >\r\n";
    return out;
}

std::string linkLine(std::string_view link) {
    std::string out = words().linkOpen;
    out += linkAttributeValue(link);
    // Closes the quote that linkOpen ends with.
    out += "\">\r\n";
    return out;
}

std::string textArea(const ElementInput& in, std::string_view content) {
    const Words& w = words();
    const DesignFields& f = in.fields;
    std::string out = w.textAreaRows;
    out += f.without(9, kTwoCharKey);
    out += w.textAreaCols;
    out += f.without(10, kTwoCharKey);
    out += w.style + sizeStyle(f, 5, 6);
    out += in.events;
    out += " >\r\n";
    for (const std::string& line : splitLines(content)) out += elementText(line, kMode) + "\r\n";
    out += w.textAreaClose;
    return out;
}

std::string checkInput(const ElementInput& in, ComponentKind kind) {
    std::string out = words().input;
    out += kindWord(kind);  // the input types are the kind words themselves
    if (in.component.checked) out += words().checked;
    out += in.events;
    out += " >\r\n";
    return out;
}

std::string tableRows(const std::vector<std::vector<std::string>>& cells) {
    const Words& w = words();
    std::string out;
    for (const auto& row : cells) {
        if (row.empty()) continue;  // a grid without columns has no row lines
        out += w.rowOpen;
        // Cells of a row share one line, as only rowClose carries a CRLF: two rows of three cells
        // give two lines.
        for (const std::string& cell : row) out += w.cellOpen + elementText(cell, kMode) + w.cellClose;
        out += w.rowClose;
    }
    return out;
}

}  // namespace

std::string chineseEditBoxElement(const ElementInput& in) {
    const Words& w = words();
    const DesignFields& f = in.fields;
    // " 输入方式=单行输入" is 18 bytes; less the 10 of the key, the 8 left are compared with the table's
    // words.
    const std::string_view mode = f.without(8, kFourCharKey);
    const std::string_view content = f.without(11, kTwoCharKey);
    // No value is passed for a password box, so content set in the design does not reach the page.
    if (mode == w.password) return wrapped(in, inputLine(mode, nullptr, sizeStyle(f, 5, 6), in.events));
    // Any word but the two known ones becomes a text area, the one form that writes every content
    // line.
    if (mode != w.singleLine) return wrapped(in, textArea(in, content));
    if (content.empty() || content == "\r\n")
        return wrapped(in, inputLine(mode, nullptr, sizeStyle(f, 5, 6), in.events));
    // "ab", CRLF, "cd" gives "ab"; without a CRLF, find returns npos and the whole content is
    // taken. The string is a named local because inputLine takes its address.
    const std::string first(content.substr(0, content.find("\r\n")));
    return wrapped(in, inputLine(mode, &first, sizeStyle(f, 5, 6), in.events));
}

std::string chineseLabelElement(const ElementInput& in) {
    const DesignFields& f = in.fields;
    const std::string_view link = f.value(10);
    std::string caption = keptFromHalfWidthPass(f.without(8, kShortKey), kMode);
    caption += "\r\n";
    // The value XXX means no link, so the caption goes out without link tags. The event text is
    // not used for a label.
    if (link == words().noLink) return wrapped(in, caption);
    return wrapped(in, linkLine(link) + caption + words().linkClose);
}

std::string chineseButtonElement(const ElementInput& in) {
    const DesignFields& f = in.fields;
    const std::string_view type = f.without(10, kFourCharKey);
    const std::string caption(f.without(8, kShortKey));
    std::string inner = type == words().submit ? words().form : std::string();
    // Width and height are fields 6 and 7 here, one further on than for the edit and combo boxes.
    inner += inputLine(type, &caption, sizeStyle(f, 6, 7), in.events);
    return wrapped(in, inner);
}

std::string chineseRadioButtonElement(const ElementInput& in) {
    return wrapped(in, checkInput(in, ComponentKind::RadioButton));
}

std::string chineseCheckBoxElement(const ElementInput& in) {
    return wrapped(in, checkInput(in, ComponentKind::CheckBox));
}

std::string chineseComboBoxElement(const ElementInput& in) {
    const Words& w = words();
    const DesignFields& f = in.fields;
    std::string inner = w.comboOpen;
    inner += attributeValue(f.value(8), kMode);
    inner += w.style + sizeStyle(f, 5, 6);
    inner += in.events;
    inner += " >\r\n";
    // The tag is the same for each item, so it is built once. An item takes two lines, the tag and
    // then its text, the same layout that rewriteComboOptionLines writes.
    std::string option = w.option;
    option += attributeField(f.field(8), kMode);
    option += " >\r\n";
    for (const std::string& item : comboBoxItems(in.component.contentBlock))
        inner += option + elementText(item, kMode) + "\r\n";
    inner += w.comboClose;
    return wrapped(in, inner);
}

std::string chineseTextBlockElement(const ElementInput& in) {
    const Words& w = words();
    const DesignFields& f = in.fields;
    std::string inner = w.fontOpen;
    // In " 颜色=#FF0000" the key takes 6 bytes and the colour 7, so the cut at 13 drops whatever
    // follows the colour.
    inner += f.head(8, kTwoCharColour);
    inner += " ";
    inner += attributeField(f.field(9), kMode);
    inner += attributeField(f.field(10), kMode);
    inner += in.events;
    inner += " >\r\n";
    for (const std::string& line : splitLines(in.component.text)) inner += elementText(line, kMode) + w.lineBreak;
    inner += w.fontClose;
    return wrapped(in, inner);
}

std::string chinesePictureBoxElement(const ElementInput& in) {
    const Words& w = words();
    const DesignFields& f = in.fields;
    const std::string_view link = f.value(10);
    // Decided once and used at both ends, so the link's opening and closing tags come as a pair
    // around the image.
    const bool linked = link != w.noLink;
    std::string inner = linked ? linkLine(link) : std::string();
    inner += w.imageOpen;
    inner += f.field(5);
    inner += "  ";
    inner += f.field(6);
    inner += " ";
    inner += attributeField(f.field(8), kMode);
    // This piece ends in an opening quote, which the quote appended after the address closes.
    inner += w.path;
    inner += urlPathValue(f.without(9, kTwoCharKey));
    inner += "\"";
    inner += in.events;
    inner += " >\r\n";
    inner += w.imageClose;
    if (linked) inner += w.linkClose;
    return wrapped(in, inner);
}

std::string chinesePlayerElement(const ElementInput& in) {
    const Words& w = words();
    const DesignFields& f = in.fields;
    std::string inner = w.mediaOpen;
    inner += f.field(5);
    inner += "  ";
    inner += f.field(6);
    inner += w.path;
    inner += urlPathValue(f.without(8, kTwoCharKey));
    inner += "\" ";
    inner += attributeField(f.field(9), kMode);
    inner += "  ";
    inner += attributeField(f.field(10), kMode);
    for (int n = 11; n <= 14; ++n) inner += " " + attributeField(f.field(n), kMode);
    inner += in.events;
    inner += " >\r\n";
    inner += w.mediaClose;
    return wrapped(in, inner);
}

std::string chineseTableElement(const ElementInput& in) {
    const Words& w = words();
    const DesignFields& f = in.fields;
    std::string inner = w.tableOpen;
    inner += f.field(5);
    inner += " ";
    inner += f.field(6);
    inner += " ";
    inner += attributeField(f.field(11), kMode);
    inner += "  ";
    inner += attributeField(f.field(12), kMode);
    inner += " ";
    inner += attributeField(f.field(13), kMode);
    // Each of the four colour fields is cut at 17 bytes, 10 of key and 7 of colour; a key of
    // another length would need another cut.
    for (int n = 14; n <= 17; ++n) inner += " " + std::string(f.head(n, kFourCharColour));
    inner += in.events;
    inner += " >\r\n";
    inner += tableRows(in.component.cells);
    inner += w.tableClose;
    return wrapped(in, inner);
}

// An empty inner leaves just the opening and closing lines; the event text is not used.
std::string chineseRectBarElement(const ElementInput& in) { return wrapped(in, {}); }

std::string chineseElement(ComponentKind kind, const ElementInput& in) {
    using Markup = std::string (*)(const ElementInput&);
    // The order has to follow kindIndex: moving an entry, or renumbering a kind, gives one kind
    // the markup of another and still compiles. Too few entries would leave null pointers at the
    // end.
    static constexpr Markup byKind[kKindCount] = {
        chineseLabelElement,       chineseButtonElement,      chineseEditBoxElement, chinesePictureBoxElement,
        chineseTableElement,       chineseRadioButtonElement, chineseCheckBoxElement, chineseComboBoxElement,
        chinesePlayerElement,      chineseTextBlockElement,   chineseRectBarElement,
    };
    return byKind[kindIndex(kind)](in);
}

}  // namespace tarvel
