// Table row lines.
#include "codegen/table_rows.h"

#include "codegen/rewrite_frame.h"
#include "core/attribute_value.h"
#include "platform/text.h"

#include <initializer_list>

namespace tarvel {
namespace {

// rowOpen already contains the first cell's opening, and rowClose the last cell's closing and the
// line break. A row of one cell is therefore just rowOpen, text and rowClose.
struct RowMarkers {
    std::string rowOpen, cellOpen, cellClose, rowClose;
    std::vector<std::string> elementClose, tableOpen, tableClose;
};

// The Chinese markers also find a table written in English mode.
const RowMarkers& markers(CodeMode mode) {
    static const RowMarkers chinese{gb("<表格行><表格列>"), gb("<表格列>"), gb("</表格列>"),
                                    gb("</表格列></表格行>\r\n"), gbAll({"</定义元素>", "</DIV>"}),
                                    gbAll({"<表格 ", "<TABLE "}), gbAll({"</表格>", "</TABLE>"})};
    static const RowMarkers english{"<TR><TD>", "<TD>", "</TD>", "</TD></TR>\r\n", {"</DIV"}, {"<TABLE "},
                                    {"</TABLE>"}};
    return mode == CodeMode::Chinese ? chinese : english;
}

// Line numbers from 0; npos when not found.
struct Span {
    size_t first = std::string::npos, last = std::string::npos;
    bool found() const { return last != std::string::npos; }
};

// Reads the half-open span [from, to). The last opening line before the first close is kept, and a
// table opened and closed on one line gives first == last.
Span findSpan(const std::vector<std::string>& lines, size_t from, size_t to, const std::vector<std::string>& open,
              const std::vector<std::string>& close) {
    Span s;
    for (size_t k = from; k < to; ++k) {
        const std::string& line = lines[k];
        if (holdsAny(line, open)) s.first = k;
        if (s.first != std::string::npos && holdsAny(line, close)) {
            s.last = k;
            break;
        }
    }
    return s;
}

}  // namespace

std::string tableRowsText(const std::vector<std::vector<std::string>>& cells, CodeMode mode) {
    const RowMarkers& m = markers(mode);
    std::string out;
    // A row without cells adds nothing, not even an empty row line.
    for (const std::vector<std::string>& row : cells)
        for (size_t c = 0; c < row.size(); ++c) {
            out += c == 0 ? m.rowOpen : m.cellOpen;
            out += elementText(row[c], mode);
            out += c + 1 == row.size() ? m.rowClose : m.cellClose;
        }
    return out;
}

std::string pageWithTableRows(std::string_view page, CodeMode mode, std::string_view name, std::string_view rows) {
    const std::vector<std::string> lines = splitLines(page);
    const RowMarkers& m = markers(mode);
    Span table;
    if (holdsRuleOf(lines, name)) {
        const LineRange element = findElementRange(lines, name, readDialects(mode), m.elementClose).range;
        if (element.end != 0) table = findSpan(lines, element.start - 1, element.end, m.tableOpen, m.tableClose);
    }
    // Opening and closing on the same line leave no place for rows between them, so such a page
    // gets only its line ends rewritten.
    const bool replace = table.found() && table.last > table.first;
    std::string out;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (replace && k > table.first && k < table.last) continue;
        out += lines[k] + "\r\n";
        // Goes in without a line break added, so the rows must bring their own, as those of
        // tableRowsText do.
        if (replace && k == table.first) out += rows;
    }
    return out;
}

}  // namespace tarvel
