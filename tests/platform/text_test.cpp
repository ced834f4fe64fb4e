// GB2312 conversion, the CRLF splitter and the width helpers.
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(Text, Gb2312RoundTrip) {
    const std::string cases[] = {"", "abc <BR>", "定义元素 身份=按钮1", "价格 €5 😀", "混合 mixed\r\n行"};
    for (const std::string& utf8 : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(gbToUtf8(utf8ToGb(utf8)), utf8);
        EXPECT_EQ(fromGb(toGb(QString::fromUtf8(utf8.c_str()))).toStdString(), utf8);
    }
    // GB2312 characters keep their two-byte GB2312 codes.
    EXPECT_EQ(gb("标签"), std::string("\xB1\xEA\xC7\xA9"));
    EXPECT_EQ(gb("标签").size(), 4u);
}

TEST(Text, SplitJoinIdentity) {
    struct Case { std::string text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"x\ny\r\nz", {"x\ny", "z"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SplitText s = splitText(c.text);
        EXPECT_EQ(s.lines, c.lines);
        EXPECT_EQ(s.join(), c.text);
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

TEST(Text, HalfWidthAndQuotes) {
    EXPECT_EQ(toHalfWidth(gb("＜＝：；　")), "<=:; ");
    EXPECT_EQ(toHalfWidth(gb("标签＜Ａ")), gb("标签") + "<A");
    EXPECT_EQ(straightenQuotes(gb("“你好”")), "\"" + gb("你好") + "\"");
    // A character whose trail byte looks like A3 is left alone.
    EXPECT_EQ(toHalfWidth(gb("市")), gb("市"));
    for (const char* utf8 : {"", "“＜Ａ”　市", "ab“", "＂“＂", "中文 text"}) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(straightenQuotesToHalfWidth(gb(utf8)), toHalfWidth(straightenQuotes(gb(utf8))));
    }
    // Bytes that are no whole character pass through as they are.
    EXPECT_EQ(straightenQuotesToHalfWidth("\xA1\xB0\xA3"), "\"\xA3");
}

TEST(Text, CharLength) {
    const std::string s = "a" + gb("中") + utf8ToGb("😀");
    EXPECT_EQ(gbCharLength(s, 0), 1);
    EXPECT_EQ(gbCharLength(s, 1), 2);
    EXPECT_EQ(gbCharLength(s, 3), 4);
}

// The characters the translator's half-width pass turns into ASCII, and only
// those, become references that the pass keeps and the browser decodes.
TEST(Text, HalfWidthPassCharactersAsReferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"登　录", "登&#12288;录"},
        {"下一页＞", "下一页&#65310;"},
        {"“登 录”", "&#8220;登 录&#8221;"},
        {"ａ＝１；", "&#65345;&#65309;&#65297;&#65307;"},
        {"确定 <a>", "确定 <a>"},
        {"‘单’、，。", "‘单’、&#65292;。"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const std::string written = halfWidthPassCharactersAsReferences(gb(text));
        EXPECT_EQ(written, gb(expected));
        EXPECT_EQ(straightenQuotesToHalfWidth(written), written) << "the pass leaves the written text alone";
        EXPECT_EQ(holdsHalfWidthPassCharacter(gb(text)), written != gb(text));
    }
}

TEST(Text, EveryLineEndBecomesCrlf) {
    struct Case { const char* text; const char* crlf; };
    const Case cases[] = {
        {"", ""},
        {"a\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"\n\n", "\r\n\r\n"},
        {"\r\r\n", "\r\n\r\n"},
        {"\n\r", "\r\n\r\n"},
        {"end\r", "end\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(withCrlfLineEnds(c.text), c.crlf);
    }
    const std::string chinese = gb("<按钮1>\n行");  // GB2312 trail bytes are never line ends
    EXPECT_EQ(withCrlfLineEnds(chinese), gb("<按钮1>\r\n行"));
}

TEST(Text, CrlfPairsAsAnotherLineEnd) {
    struct Case { const char* text; const char* lf; const char* cr; };
    const Case cases[] = {
        {"", "", ""},
        {"a\r\nb\r\n", "a\nb\n", "a\rb\r"},
        {"\r\n\r\n", "\n\n", "\r\r"},
        {"lone\rcr\nlf", "lone\rcr\nlf", "lone\rcr\nlf"},  // only pairs change
        {"\r\r\n\n", "\r\n\n", "\r\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(crlfAs(c.text, "\n"), c.lf);
        EXPECT_EQ(crlfAs(c.text, "\r"), c.cr);
    }
    EXPECT_EQ(crlfAs(gb("行一\r\n行二"), "\n"), gb("行一\n行二"));
}

TEST(Text, ControlBytes) {
    struct Case { std::string text; const char* allowed; bool holds; };
    const Case cases[] = {
        {"plain text", "", false},
        {"a\tb", "", true},
        {"a\tb\r\n", "\t\r\n", false},
        {std::string("a\0b", 3), "\t\r\n", true},
        {"\x1a", "\t\r\n", true},
        {"\x7f", "\t\r\n", true},
        {"\x0c", "\t\r\n", true},
        {gb("中文路径/文件.ZivHTML"), "", false},  // GB2312 bytes are never control bytes
        {"\x80\xff", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gbToUtf8(c.text));
        EXPECT_EQ(holdsControlByte(c.text, c.allowed), c.holds);
    }
}

}  // namespace
}  // namespace tarvel
