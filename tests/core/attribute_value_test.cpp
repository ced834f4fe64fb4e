// Attribute values and element text as page code writes and reads them.
#include "core/attribute_value.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// A value is written bare until it holds a blank, a tab, a quote, an ampersand or an angle
// bracket. Inside the quotes &, ", < and > become references, while an apostrophe asks for quotes
// but stays as it is. "=" and ";" do not force quotes.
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
        // Writing and reading must be inverse. That is why "&amp;" typed by the user is written as
        // "&amp;amp;": one decoding step gives back what was typed.
        EXPECT_EQ(attributeValueText(attributeValue(value)), value) << "read back whole";
    }
}

// The field is split at its first "=". The part before it, leading blank included, is kept, and
// the rest goes through the quoting rule, so " alt=a=b c" has the value "a=b c". Text without "="
// comes back unchanged.
TEST(AttributeValue, FieldKeepsItsKey) {
    EXPECT_EQ(attributeField(gb(" 字体=Times New Roman")), gb(" 字体=\"Times New Roman\""));
    EXPECT_EQ(attributeField(gb(" 大小=默认")), gb(" 大小=默认"));
    EXPECT_EQ(attributeField(" alt=a=b c"), " alt=\"a=b c\"");
    EXPECT_EQ(attributeField("no key"), "no key");
}

TEST(AttributeValue, QuotedValueEnd) {
    const std::string line = "<X a=\"b c\" d=e>";
    // The position passed in is that of the opening quote, and the result is one past the closing
    // quote: the value opens at 5, closes at 9 and gives 10.
    EXPECT_EQ(quotedValueEnd(line, 5), 10u);
    EXPECT_EQ(quotedValueEnd(line, 13), std::string::npos) << "a bare value";
    EXPECT_EQ(quotedValueEnd("a=\"open", 2), std::string::npos) << "never closed";
    EXPECT_EQ(quotedValueEnd("", 0), std::string::npos);
}

TEST(AttributeValue, KeysInsideQuotedValuesAreNotFound) {
    const std::string line = gb("<输入域 值=\"宽度:1px 样式=x\" 样式=宽度:80px;>");
    // The leading blank and the following 宽度 make this search skip the copy inside the quoted
    // caption; adding 1 steps over the blank to the key itself.
    const size_t style = line.find(gb(" 样式=宽度")) + 1;
    EXPECT_EQ(findOutsideQuotes(line, gb("样式=")), style);
    // 宽度: stands in the caption as well, so the expected hit is the one right behind the real 样式=
    // key.
    EXPECT_EQ(findOutsideQuotes(line, gb("宽度:")), style + gb("样式=").size());
    EXPECT_EQ(findOutsideQuotes("a=\"x\"", "x"), std::string::npos);
    // A quote that does not open a value is an ordinary character.
    EXPECT_EQ(findOutsideQuotes("v=a\"b w=1", "w="), 6u);
    // The quote at 2 has no partner, so the search goes on through the text behind it and finds
    // the key at 8.
    EXPECT_EQ(findOutsideQuotes("v=\"open w=1", "w="), 8u) << "an unclosed quote hides nothing";
}

// In Chinese mode the translator's half-width pass runs over the written page:
// a value it would change is quoted, the characters as references; English
// pages are not translated and keep the characters.
TEST(AttributeValue, ChineseModeKeepsFullWidthCharactersFromTheHalfWidthPass) {
    struct Case {
        const char* value;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {"登　录", "\"登&#12288;录\"", "登　录"},
        {"下一页＞", "\"下一页&#65310;\"", "下一页＞"},
        {"“登 录”", "\"&#8220;登 录&#8221;\"", "\"“登 录”\""},
        {"Ａ&\"　", "\"&#65313;&amp;&quot;&#12288;\"", "\"Ａ&amp;&quot;　\""},
        {"确定", "确定", "确定"},
        {"确 定", "\"确 定\"", "\"确 定\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string value = gb(c.value);
        const std::string chinese = attributeValue(value, CodeMode::Chinese);
        EXPECT_EQ(chinese, gb(c.chinese));
        EXPECT_EQ(attributeValue(value, CodeMode::English), gb(c.english));
        // References must decode to the original characters, or each save and load would alter the
        // caption.
        EXPECT_EQ(attributeValueText(chinese), value) << "read back whole";
        // This runs the pass itself over the written value, so the test also fails if the pass
        // starts to change more characters than the writer replaces.
        EXPECT_EQ(straightenQuotesToHalfWidth(chinese), chinese) << "the pass changes nothing";
    }
    EXPECT_EQ(attributeField(gb(" 说明=登　录"), CodeMode::Chinese), gb(" 说明=\"登&#12288;录\""));
    // Decoding happens once: "&amp;" turns into "&", and the "&#65;" this produces is not read
    // again as "A".
    EXPECT_EQ(attributeValueText("\"&amp;#65;\""), "&#65;") << "a typed reference stays typed";
    // Element text uses the same references but takes no quotes around it.
    EXPECT_EQ(elementText(gb("＜北京＞"), CodeMode::Chinese), "&#65308;" + gb("北京") + "&#65310;");
    EXPECT_EQ(elementText(gb("＜北京＞"), CodeMode::English), gb("＜北京＞"));
    // This helper leaves existing markup alone: the ASCII tags stay and the full-width blank
    // becomes a reference.
    EXPECT_EQ(keptFromHalfWidthPass(gb("<b>登　录</b>"), CodeMode::Chinese), gb("<b>登&#12288;录</b>"));
}

// A link stays one attribute value and otherwise as typed.
TEST(AttributeValue, LinkValue) {
    // Characters that could end the value or open a tag are percent-encoded: the quote as %22, the
    // blank as %20, the tab as %09. A "%" already in the link is left alone, so %E4 does not turn
    // into %25E4, and Chinese characters stay as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"x.html\" onclick=\"alert(1)", "x.html%22%20onclick=%22alert(1)"},
        {"http://a.com/b?c=1&d=%E4#top", "http://a.com/b?c=1&d=%E4#top"},
        {"<a>\t", "%3Ca%3E%09"},
        {"页面.html", "页面.html"},
        {"XXX", "XXX"},
    };
    for (const auto& [link, expected] : cases) EXPECT_EQ(linkAttributeValue(gb(link)), gb(expected)) << link;
}

// A chosen file's path names that file: its UTF-8 bytes, all but the
// unreserved characters and '/' percent-encoded.
TEST(AttributeValue, UrlPathValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/pics/a-b_c.d~1.png", "/home/u/pics/a-b_c.d~1.png"},
        {"/a b/c.png", "/a%20b/c.png"},
        {"照片#1.png", "%E7%85%A7%E7%89%87%231.png"},
        {"a?b.png", "a%3Fb.png"},
        {"a%41b.png", "a%2541b.png"},
        {"/图片/视频.avi", "/%E5%9B%BE%E7%89%87/%E8%A7%86%E9%A2%91.avi"},
        {"x\" onerror=\"alert(1)<b>.png", "x%22%20onerror%3D%22alert%281%29%3Cb%3E.png"},
        {"it's&a:b;c.png", "it%27s%26a%3Ab%3Bc.png"},
        {"C:\\pic.png", "C%3A%5Cpic.png"},
        {"http://example.com/a b.png?x=1#f", "http://example.com/a%20b.png?x=1#f"},
        {"XXX", "XXX"},
        {"媒体地址", "媒体地址"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(urlPathValue(gb(path)), gb(expected)) << path;
    // The exemption holds for the whole value 媒体地址; a file whose name merely starts with it is
    // encoded like others.
    EXPECT_EQ(urlPathValue(gb("媒体地址.avi")), "%E5%AA%92%E4%BD%93%E5%9C%B0%E5%9D%80.avi");
}

// What the line holds from the found key on; "" when nothing is found.
std::string from(const std::string& line, size_t at) { return at == std::string::npos ? "" : gbToUtf8(line.substr(at)); }

// The key has to begin an attribute inside a tag. Captions can hold the same text, quoted or bare,
// and a longer attribute name can end in it, so a plain text search would hit the wrong place.
TEST(AttributeValue, AttributesAreFoundWhereTheyStand) {
    struct Case {
        const char* name;
        const char* line;
        const char* key;
        const char* found;
    };
    // The found column holds the line from the hit to its end, which tells apart two places where
    // the same key occurs. A key written with its leading blank gives the blank's position.
    const Case cases[] = {
        {"a quoted caption holding the key", "<输入域 类型=按钮 值=\"a 样式=b\" 样式=宽度:80px;>", "样式=", "样式=宽度:80px;>"},
        {"a bare caption holding the key", "<输入域 类型=按钮 值=样式=b 样式=宽度:80px;>", "样式=", "样式=宽度:80px;>"},
        {"English", "<INPUT type=Button value=style=x style=width:80px;>", "style=", "style=width:80px;>"},
        {"the blank before it taken along", "<输入域 类型=单行输入 值=x 样式=y >", " 值=", " 值=x 样式=y >"},
        {"a longer name ending in the key", "<表格 背景颜色=#FFFFFF 颜色=#000000>", "颜色=", "颜色=#000000>"},
        {"text between tags is no attribute", "样式=a <b 样式=c>", "样式=", "样式=c>"},
        {"a later tag of the line", "<A href=\"宽度=1\"><IMG 宽度=3>", "宽度=", "宽度=3>"},
        {"a quote left open", "<X v=\"open 样式=1", "样式=", ""},
        {"none", "<X v=1>", "w=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = gb(c.line);
        // The line is searched as GB bytes, and from() turns the rest back into UTF-8, so the
        // table's text is compared without conversion.
        EXPECT_EQ(from(line, findAttribute(line, gb(c.key))), c.found);
    }
}

// The predicate receives the attribute's whole name, which is why xid is not taken for id.
bool isId(std::string_view name) { return name == "id"; }

TEST(AttributeValue, ValuesOfAnAttributeInEveryTag) {
    struct Case {
        const char* line;
        std::vector<std::string> values;
        // The highest position at which an "=" still counts; the default sets no limit. In the
        // last case the first id has its "=" at 5 and the second at 14, so a limit of 5 keeps just
        // the first.
        size_t lastEquals = std::string_view::npos;
    };
    // A span keeps the quotes of its value, an attribute with nothing behind "=" gives an empty
    // span, and an unclosed quote runs to the line's end. Text outside tags gives nothing, such as
    // id=e after the last ">".
    const Case cases[] = {
        {"<A id=a><B title=\"id=b\" id=\"c d\">id=e", {"a", "\"c d\""}},
        {"<A id=a b=1 xid=2 id=>", {"a", ""}},
        {"<A id=\"open", {"\"open"}},
        {"text id=a", {}},
        {"<A id=a b=1 id=c>", {"a"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ValueSpan> spans;
        attributeValuesOf(c.line, isId, spans, c.lastEquals);
        std::vector<std::string> values;
        // Each span is a pair of offsets into the line, with end one past the last character.
        for (const ValueSpan v : spans) values.emplace_back(std::string_view(c.line).substr(v.start, v.end - v.start));
        EXPECT_EQ(values, c.values);
    }
}

// In a tag, a declaration counts inside the style attribute; a line that is no tag is read as CSS.
// The property name must begin at the key, so "left:" is not found within "margin-left:".
TEST(AttributeValue, DeclarationsAreFoundWhereTheyStand) {
    struct Case {
        const char* name;
        const char* line;
        const char* key;
        const char* found;
    };
    const Case cases[] = {
        {"a bare caption holding the key", "<输入域 类型=按钮 值=宽度:5px; 样式=宽度:80px;高度:20px; >", "宽度:",
         "宽度:80px;高度:20px; >"},
        {"after a declaration", "<输入域 类型=按钮 值=宽度:5px; 样式=宽度:80px;高度:20px; >", "高度:", "高度:20px; >"},
        {"English", "<INPUT type=Button value=width:5px; style=width:80px;height:20px; >", "width:",
         "width:80px;height:20px; >"},
        {"a quoted style", "<X value=\"width:2\" style=\"width:1px;\">", "width:", "width:1px;\">"},
        {"a tag without a style", "<输入域 值=宽度:5px; >", "宽度:", ""},
        {"a rule's line", "左边:10px; 上边:20px; 宽度:80px;", "宽度:", "宽度:80px;"},
        {"inside another property's name", "margin-left:1px; left:2px;", "left:", "left:2px;"},
        {"a rule on one line", "#a { left:1px; }", "left:", "left:1px; }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = gb(c.line);
        EXPECT_EQ(from(line, findDeclaration(line, gb(c.key))), c.found);
    }
}

// Only &, < and > are escaped, since a quote has no special meaning between tags.
TEST(AttributeValue, ElementText) {
    EXPECT_EQ(elementText(gb("北京")), gb("北京"));
    EXPECT_EQ(elementText("a \"b\" 'c'"), "a \"b\" 'c'");
    EXPECT_EQ(elementText(gb("</组合框>")), gb("&lt;/组合框&gt;"));
    EXPECT_EQ(elementText("a&b<c>"), "a&amp;b&lt;c&gt;");
}

}  // namespace
}  // namespace tarvel
