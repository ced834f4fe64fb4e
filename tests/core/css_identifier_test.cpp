// Names as CSS selectors write them.
#include "core/css_identifier.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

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
        EXPECT_EQ(cssIdentifierIsName(gb(c.name)), std::string_view(c.name) == c.written);
    }
}

}  // namespace
}  // namespace tarvel
