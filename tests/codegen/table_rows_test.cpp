// A table's row lines rebuilt from its cells.
#include "codegen/table_rows.h"

#include "page_lines.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using M = CodeMode;

// Each row becomes one line ending in CR LF, and the mode picks the tag words. Text with Chinese
// in it goes through gb(), because the functions under test work on GB bytes while these sources
// are UTF-8; plain ASCII cells need no conversion.
TEST(TableRows, RowsText) {
    // The empty second cell of row two still gets its pair of tags, so both rows keep two columns.
    EXPECT_EQ(tableRowsText({{"a", "b"}, {"c", ""}}, M::Chinese),
              gb("<表格行><表格列>a</表格列><表格列>b</表格列></表格行>\r\n<表格行><表格列>c</表格列><表格列></表格列></表格行>\r\n"));
    // Angle brackets are escaped in whatever language the tag is, which keeps a cell reading
    // "</表格>" from looking like the table's end.
    EXPECT_EQ(tableRowsText({{"<x"}, {gb("</表格>")}}, M::English), gb("<TR><TD>&lt;x</TD></TR>\r\n<TR><TD>&lt;/表格&gt;</TD></TR>\r\n"));
    // No rows give an empty string, not an empty line.
    EXPECT_EQ(tableRowsText({}, M::Chinese), "");
}

// Every line outside the named table must come back byte for byte, so the expected pages are
// written out whole.
TEST(TableRows, OnlyTheNamedTablesRowsChange) {
    // The text brings its own line end, so it stands in the page as a complete line and the
    // closing tag stays on the next one.
    const std::string rows = gb("<表格行><表格列>新</表格列></表格行>\r\n");
    struct Case {
        const char* name;
        M mode;
        std::string in, expected;
    };
    const Case cases[] = {
        {"the table beside a longer name", M::Chinese,
         page({"#表格12 {", "#表格1 {", "<定义元素 身份=表格12>", "<表格 >", "<表格行>12</表格行>", "</表格>",
               "</定义元素>", "<定义元素 身份=表格1>", "x", "<表格 >", "<表格行>old</表格行>", "</表格>", "y",
               "</定义元素>"}),
         page({"#表格12 {", "#表格1 {", "<定义元素 身份=表格12>", "<表格 >", "<表格行>12</表格行>", "</表格>",
               "</定义元素>", "<定义元素 身份=表格1>", "x", "<表格 >", "<表格行><表格列>新</表格列></表格行>",
               "</表格>", "y", "</定义元素>"})},
        {"a block titled with the table's name keeps its rows", M::Chinese,
         page({"#表格1 {", "<DIV title=表格1>", "<TABLE >", "<TR>mine</TR>", "</TABLE>", "</DIV>",
               "<定义元素 身份=表格1>", "<表格 >", "old", "</表格>", "</定义元素>"}),
         page({"#表格1 {", "<DIV title=表格1>", "<TABLE >", "<TR>mine</TR>", "</TABLE>", "</DIV>",
               "<定义元素 身份=表格1>", "<表格 >", "<表格行><表格列>新</表格列></表格行>", "</表格>", "</定义元素>"})},
        {"no rule, no rows", M::Chinese,
         page({"<定义元素 身份=表格1>", "<表格 >", "old", "</表格>", "</定义元素>"}),
         page({"<定义元素 身份=表格1>", "<表格 >", "old", "</表格>", "</定义元素>"})},
        {"a table without rows gets them", M::Chinese,
         page({"#表格1 {", "<定义元素 身份=表格1>", "<表格 >", "</表格>", "</定义元素>"}),
         page({"#表格1 {", "<定义元素 身份=表格1>", "<表格 >", "<表格行><表格列>新</表格列></表格行>", "</表格>",
               "</定义元素>"})},
        {"a table opened and closed on one line stays", M::Chinese,
         page({"#表格1 {", "<定义元素 身份=表格1>", "<表格 ></表格>", "</定义元素>"}),
         page({"#表格1 {", "<定义元素 身份=表格1>", "<表格 ></表格>", "</定义元素>"})},
        {"English member leaves a Chinese page", M::English,
         page({"#表格1 {", "<定义元素 身份=表格1>", "<表格 >", "old", "</表格>", "</定义元素>"}),
         page({"#表格1 {", "<定义元素 身份=表格1>", "<表格 >", "old", "</表格>", "</定义元素>"})},
    };
    // The table's name is also the start of 表格12, and the first case puts that longer name first,
    // so a prefix match would change the wrong rows.
    for (const Case& c : cases) EXPECT_EQ(pageWithTableRows(c.in, c.mode, gb("表格1"), rows), c.expected) << c.name;
    // English rows into an English page.
    const std::string english = page({"#表格1 {", "<DIV id=表格1>", "<TABLE border=1>", "<TR>old</TR>", "</TABLE>", "</DIV>"});
    // The opening tag carries an attribute here and must survive; the lines after it, up to the
    // closing tag, are what gets replaced.
    EXPECT_EQ(pageWithTableRows(english, M::English, gb("表格1"), "<TR><TD>n</TD></TR>\r\n"),
              page({"#表格1 {", "<DIV id=表格1>", "<TABLE border=1>", "<TR><TD>n</TD></TR>", "</TABLE>", "</DIV>"}));
}

// A cell that reads like the table's closing line is text, so the next
// edit still finds the table's own rows, in both modes.
TEST(TableRows, ACellHoldingTheClosingTagKeepsTheTableUpdatable) {
    // The markup differs by mode, while the steps below are the same for both.
    struct Case {
        M mode;
        const char* element;
        const char* open;
        const char* cell;
        const char* close;
    };
    const Case cases[] = {{M::Chinese, "<定义元素 身份=表格1>", "<表格 >", "</表格>", "</表格>"},
                          {M::English, "<DIV id=表格1>", "<TABLE >", "</TABLE>", "</TABLE>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::string start = page({"#表格1 {", c.element, c.open, "old", c.close, "</DIV>"});
        // The cell is handed over raw. tableRowsText writes it as "&lt;/表格&gt;", so the page still
        // holds one real closing line for the search to stop at.
        const std::string once = pageWithTableRows(start, c.mode, gb("表格1"), tableRowsText({{gb(c.cell)}}, c.mode));
        // The second edit starts from the first one's result, where a wrongly found end would
        // leave remains of the old row behind.
        const std::string twice = pageWithTableRows(once, c.mode, gb("表格1"), tableRowsText({{"new"}}, c.mode));
        // Without this check, a first edit that did nothing would pass the comparison below.
        EXPECT_NE(once, start);
        EXPECT_EQ(twice, pageWithTableRows(start, c.mode, gb("表格1"), tableRowsText({{"new"}}, c.mode)));
        // This rules out that both sides of the comparison are equal merely because no edit took
        // place.
        EXPECT_NE(twice.find("new"), std::string::npos);
    }
}

}  // namespace
}  // namespace tarvel::test
