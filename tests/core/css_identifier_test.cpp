// Names as CSS selectors write them.
#include "core/css_identifier.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Punctuation gets a plain backslash. A leading digit, a tab and full-width characters are written
// as a hex code point followed by a blank; the blank ends the number, so a hex digit behind it is
// not drawn in.
TEST(CssIdentifier, Names) {
    struct Case {
        const char* name;
        const char* written;
    };
    const Case cases[] = {
        {"单选框1", "单选框1"},
        {"a_b-c", "a_b-c"},
        {"选 我", "选\\ 我"},
        {"是>否", "是\\>否"},
        {"a\"b'c", "a\\\"b\\'c"},
        {"a.b#c{}", "a\\.b\\#c\\{\\}"},
        {"a\\b", "a\\\\b"},
        {"1号", "\\31 号"},
        {"-1", "\\-1"},
        {"a\tb", "a\\9 b"},
        // What the Chinese preview's half-width pass would change.
        {"ＡＢ", "\\ff21 \\ff22 "},
        {"x．y", "x\\ff0e y"},
        {"是＞否", "是\\ff1e 否"},
        {"登　录", "登\\3000 录"},
        {"“选”", "\\201c 选\\201d "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gbToUtf8(cssIdentifier(gb(c.name))), c.written);
        // The check must be true exactly when nothing needs escaping.
        EXPECT_EQ(cssIdentifierIsName(gb(c.name)), std::string_view(c.name) == c.written);
        const std::string selector = "#" + cssIdentifier(gb(c.name));
        // The scan starts at 1, behind the "#", and must stop before the blank that separates the
        // selector from "{", though not at a blank belonging to an escape.
        EXPECT_EQ(cssIdentifierEnd(selector + " {", 1), selector.size()) << "read back whole";
    }
}

// Where the selector's name written after "#" ends.
TEST(CssIdentifier, ReadBackUpToItsEnd) {
    struct Case {
        const char* text;
        const char* name;
    };
    // A hex escape takes at most six digits and one blank: in "\31  号" the second blank ends the
    // name. A backslash before a line break or at the end of the text escapes nothing, so the name
    // ends before it.
    const Case cases[] = {
        {"#按钮1{左边:1px;}", "按钮1"},
        {"#是:hover {", "是"},
        {"#甲 图片 {", "甲"},
        {"#甲\\ 图片 {", "甲\\ 图片"},
        {"#a.b", "a"},
        {"#FF0000;", "FF0000"},
        {"#\\31 号 {", "\\31 号"},
        {"#\\31  号", "\\31 "},
        {"#\\1234567 x", "\\1234567"},
        {"#\\是否", "\\是否"},
        {"#甲\\", "甲"},
        {"#甲\\\\n", "甲\\\\n"},
        {"#甲\\\n乙", "甲"},
        {"#~甲", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = gb(c.text);
        // The end is an offset into the whole text, so taking 1 off gives the length of the name
        // behind the "#".
        EXPECT_EQ(gbToUtf8(text.substr(1, cssIdentifierEnd(text, 1) - 1)), c.name);
    }
}

}  // namespace
}  // namespace tarvel
