// Per-dialect editor colours as one table.
#include "project/dialect_styling.h"

#include "platform/code_editor.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvel {
namespace {

// Colours are 0x00BBGGRR.
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kBlue = 0xFF0000;
constexpr unsigned kGreen = 0x00800C;
constexpr unsigned kYellow = 0x00FFFF;

struct DialectColours {
    const char* dialect;
    std::vector<std::pair<int, unsigned>> styles;  // style number, foreground
};

const std::array<DialectColours, 5>& dialectColours() {
    static const std::array<DialectColours, 5> table{{
        {"CSS", {{0, kBlue}, {10, kRed}}},
        {"JS", {{41, kRed}, {42, kBlue}, {45, kRed}, {43, kRed}, {47, kRed}, {46, kRed}, {51, kRed}}},
        {"ASP", {{80, kRed}, {81, kBlue}, {83, kGreen}}},
        {"VS", {{71, kRed}, {73, kBlue}}},
        {"PHP", {{118, kRed}, {122, kBlue}, {123, kGreen}, {124, kYellow}}},
    }};
    return table;
}

}  // namespace

void styleDialectEditor(CodeEditor& editor, const std::string& dialect) {
    for (const DialectColours& d : dialectColours()) {
        if (dialect != d.dialect) continue;
        editor.setMarginType(0, QsciScintilla::NumberMargin);
        editor.setMarginWidth(0, 25);
        editor.setLexerNumber(4);
        for (const auto& [style, colour] : d.styles) editor.setStyleForeground(style, colour);
        return;
    }
}

}  // namespace tarvel
