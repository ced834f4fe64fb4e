// Attribute values and element text as page code writes and reads them.
#include "core/attribute_value.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(AttributeValue, WrittenBareOrQuoted) {
    struct Case {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"", ""},
        {"确定", "确定"},
        {"a=b;c", "a=b;c"},
        {"#FF0000", "#FF0000"},
        {"Log in", "\"Log in\""},
        {"a\tb", "\"a\tb\""},
        {"a \"b\" <c>", "\"a &quot;b&quot; &lt;c&gt;\""},
        {"it's", "\"it's\""},
        {"R&D", "\"R&amp;D\""},
        {"&amp;", "\"&amp;amp;\""},
        {"确 定", "\"确 定\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string value = gb(c.value);
        EXPECT_EQ(attributeValue(value), gb(c.written));
        EXPECT_EQ(attributeValueText(attributeValue(value)), value) << "read back whole";
    }
}

TEST(AttributeValue, FieldKeepsItsKey) {
    EXPECT_EQ(attributeField(gb(" 字体=Times New Roman")), gb(" 字体=\"Times New Roman\""));
    EXPECT_EQ(attributeField(gb(" 大小=默认")), gb(" 大小=默认"));
    EXPECT_EQ(attributeField(" alt=a=b c"), " alt=\"a=b c\"");
    EXPECT_EQ(attributeField("no key"), "no key");
}

TEST(AttributeValue, QuotedValueEnd) {
    const std::string line = "<X a=\"b c\" d=e>";
    EXPECT_EQ(quotedValueEnd(line, 5), 10u);
    EXPECT_EQ(quotedValueEnd(line, 13), std::string::npos) << "a bare value";
    EXPECT_EQ(quotedValueEnd("a=\"open", 2), std::string::npos) << "never closed";
    EXPECT_EQ(quotedValueEnd("", 0), std::string::npos);
}

TEST(AttributeValue, KeysInsideQuotedValuesAreNotFound) {
    const std::string line = gb("<输入域 值=\"宽度:1px 样式=x\" 样式=宽度:80px;>");
    const size_t style = line.find(gb(" 样式=宽度")) + 1;
    EXPECT_EQ(findOutsideQuotes(line, gb("样式=")), style);
    EXPECT_EQ(findOutsideQuotes(line, gb("宽度:")), style + gb("样式=").size());
    EXPECT_EQ(findOutsideQuotes("a=\"x\"", "x"), std::string::npos);
    // A quote that does not open a value is an ordinary character.
    EXPECT_EQ(findOutsideQuotes("v=a\"b w=1", "w="), 6u);
    EXPECT_EQ(findOutsideQuotes("v=\"open w=1", "w="), 8u) << "an unclosed quote hides nothing";
}

TEST(AttributeValue, ElementText) {
    EXPECT_EQ(elementText(gb("北京")), gb("北京"));
    EXPECT_EQ(elementText("a \"b\" 'c'"), "a \"b\" 'c'");
    EXPECT_EQ(elementText(gb("</组合框>")), gb("&lt;/组合框&gt;"));
    EXPECT_EQ(elementText("a&b<c>"), "a&amp;b&lt;c&gt;");
}

}  // namespace
}  // namespace tarvel
