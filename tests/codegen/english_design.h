// English-mode design lines written by hand for the page-writer tests, and
// expected texts written as UTF-8 with "\n" line ends.
#pragma once

#include "codegen/element_markup_english.h"
#include "platform/text.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvel::test {

using Fields = std::vector<std::pair<std::string, std::string>>;

// name "|qarnvet名称|" then "$qarnvet& key=value" per field, all UTF-8 in, GB2312 out.
inline std::string designLine(const std::string& name, const Fields& fields) {
    // The name "按钮1" with one field left=10 gives "按钮1|qarnvet名称|$qarnvet& left=10".
    std::string line = name + "|qarnvet名称|";
    // Fields follow each other without a separator, so the "$qarnvet& " prefix alone marks where
    // the next one starts. Values are not escaped and may contain CRLF, as edit box content does.
    for (const auto& [key, value] : fields) line += "$qarnvet& " + key + "=" + value;
    // Converted once, after joining. Callers must pass UTF-8, because text already in GB2312 would
    // be converted a second time.
    return gb(line);
}

// Expected page text: UTF-8 with "\n" becomes GB2312 with CRLF.
inline std::string expected(const std::string& utf8) { return gb(lfToCrlf(utf8)); }

// Takes a line already in GB2312 and fills in nothing else. A test can use it directly to supply a
// line that designLine would not build.
inline ComponentDesign fromLine(std::string line) {
    ComponentDesign c;
    c.designLine = std::move(line);
    return c;
}

// Keys and labels are parallel lists, so both must be appended together to stay paired. Owner
// "按钮1", index 4 and event "单击鼠标" give the key "按钮1|4" and the label "√ 单击鼠标". The index is only
// written into the key; it does not choose a position.
inline void addEvent(PageDesign& page, const std::string& owner, int index, const std::string& event) {
    page.eventKeys.push_back(gb(owner + "|" + std::to_string(index)));
    page.eventLabels.push_back(gb("√ " + event));
}

// The defaults let a test pass {} when the size does not matter; the matching style is then
// "width:100px;height:24px;".
struct Geometry {
    int left = 10;
    int top = 20;
    int width = 100;
    int height = 24;
};

inline Fields geometry(const Geometry& g) {
    return {{"left", std::to_string(g.left)},
            {"top", std::to_string(g.top)},
            {"width", std::to_string(g.width)},
            {"height", std::to_string(g.height)}};
}

// Takes the first list by value, so the caller's own list stays as it was unless the result is
// assigned back. Order is kept and repeated keys are not merged.
inline Fields join(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rows and cols are strings so that a test can leave them empty. The content comes last and stays
// in the design line, line breaks included.
inline ComponentDesign editBox(const std::string& name, const std::string& mode, const std::string& content,
                               Geometry g = {}, const std::string& rows = "1", const std::string& cols = "10") {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    f = join(f, {{"可视", "真"}, {"输入方式", mode}, {"rows", rows}, {"cols", cols}, {"内容", content}});
    return fromLine(designLine(name, f));
}

// The name is written twice, at the head of the line and as the 名称 field. The default link "XXX"
// stands for no link, and the comparison is exact: "xxx" does produce an <A>.
inline ComponentDesign label(const std::string& name, const std::string& caption, const std::string& link = "XXX",
                             Geometry g = {}) {
    Fields f = join({{"句柄", "7"}, {"名称", name}}, geometry(g));
    return fromLine(designLine(name, join(f, {{"值", caption}, {"可视", "真"}, {"网页地址", link}})));
}

// The type is the Chinese word that selects the input: 普通按钮 gives Button, 撤销按钮 gives Reset and
// 提交按钮 gives Submit.
inline ComponentDesign button(const std::string& name, const std::string& caption, const std::string& type,
                              Geometry g = {}) {
    Fields f = join({{"句柄", "7"}, {"名称", name}}, geometry(g));
    return fromLine(designLine(name, join(f, {{"值", caption}, {"可视", "真"}, {"按钮类型", type}})));
}

// Radio buttons and check boxes go by their caption.
inline ComponentDesign checkable(const std::string& caption, bool checked, Geometry g = {}) {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    ComponentDesign c = fromLine(designLine(caption, join(f, {{"值", caption}, {"可视", "真"}})));
    // The state is a member of the design and not a field, so parsing the line alone cannot reveal
    // it.
    c.checked = checked;
    return c;
}

inline ComponentDesign comboBox(const std::string& name, const std::string& title, const std::string& items,
                                Geometry g = {}) {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    ComponentDesign c = fromLine(designLine(name, join(f, {{"可视", "真"}, {"value", title}})));
    // The items sit between a start and an end mark, with the name before the first and after the
    // second. Both names must match the one in the design line. The title is not here but in the
    // "value" field.
    c.contentBlock = gb(name + "qarnvet开始#￥%*" + items + "qarnvet结束#￥%*" + name);
    return c;
}

inline ComponentDesign textBlock(const std::string& name, const std::string& text,
                                 const std::string& colour = "#000000", Geometry g = {},
                                 const std::string& face = "默认") {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    ComponentDesign c = fromLine(designLine(name, join(f, {{"可视", "真"}, {"color", colour}, {"face", face}, {"size", "默认"}})));
    // The typed text is kept beside the design line, which carries just the font settings and
    // geometry.
    c.text = gb(text);
    return c;
}

inline ComponentDesign pictureBox(const std::string& name, const std::string& alt, const std::string& src,
                                  const std::string& link, Geometry g = {}) {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    return fromLine(designLine(name, join(f, {{"可视", "真"}, {"alt", alt}, {"src", src}, {"网页地址", link}})));
}

// The style word goes into "controls" and is translated by the writer, as are 真 and 假, which come
// out as true and false. Loop and hidden are fixed at 假 here.
inline ComponentDesign player(const std::string& name, const std::string& style, const std::string& autoPlay = "真",
                              Geometry g = {}, const std::string& src = "媒体地址") {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    f = join(f, {{"可视", "真"}, {"src", src}, {"starttime", "1"}, {"volume", "20"}, {"controls", style}});
    return fromLine(designLine(name, join(f, {{"autostart", autoPlay}, {"loop", "假"}, {"hidden", "假"}})));
}

inline ComponentDesign table(const std::string& name, const std::vector<std::vector<std::string>>& cells,
                             const std::string& borderColour = "#000000", Geometry g = {}) {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    // 行数 and 列数 say 2 whatever cells are passed. The rows and columns a test expects follow from
    // the cells, as in the table with a single column.
    f = join(f, {{"行高", "20"}, {"列宽", "40"}, {"行数", "2"}, {"列数", "2"}, {"border", "1"},
                 {"cellspacing", "1"}, {"framespacing", "1"}, {"bordercolor", borderColour},
                 {"bordercolorlight", "#000000"}, {"bordercolordark", "#000000"}, {"bgcolor", "#FFFFFF"}});
    ComponentDesign c = fromLine(designLine(name, f));
    for (const auto& row : cells) {
        // The row is added before its cells, so an empty inner list still makes a row, and rows
        // may differ in length.
        c.cells.emplace_back();
        for (const auto& cell : row) c.cells.back().push_back(gb(cell));
    }
    return c;
}

// The colour is recorded in the design line, yet the expected element is an empty DIV without it.
inline ComponentDesign rectBar(const std::string& name, const std::string& colour, Geometry g = {}) {
    Fields f = join({{"句柄", "7"}}, geometry(g));
    return fromLine(designLine(name, join(f, {{"可视", "真"}, {"background-color", colour}})));
}

}  // namespace tarvel::test
