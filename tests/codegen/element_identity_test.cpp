// A component's element and rule known by their id and selector, never by a
// line that only mentions the name: one row per line the user may type.
#include "codegen/element_identity.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tarvel {
namespace {

using D = ElementDialects;

TEST(ElementIdentity, OpeningLines) {
    struct Case {
        const char* what;
        const char* line;
        D dialects;
        bool opens;
    };
    const Case cases[] = {
        {"chinese block", "<定义元素 身份=标签1>", D::Chinese, true},
        {"id before a blank", "<定义元素 身份=标签1 class=x>", D::Chinese, true},
        {"english block", "<DIV id=标签1>", D::English, true},
        {"quoted id", "<DIV id=\"标签1\">", D::English, true},
        {"a valueless attribute first", "<DIV hidden id=标签1>", D::English, true},
        {"a quoted value first", "<DIV title=\"a b>\" id=标签1>", D::English, true},
        {"the second tag of the line", "<DIV class=a>x</DIV><DIV id=标签1>", D::Both, true},
        {"a longer name", "<定义元素 身份=标签12>", D::Chinese, false},
        {"named in a title", "<DIV title=标签1>", D::Both, false},
        {"named in a class", "<DIV class=按钮1>", D::Both, false},
        {"named in the text after the tag", "<DIV>见 标签1</DIV>", D::Both, false},
        {"an id in the text after the tag", "<DIV title=a>id=标签1", D::Both, false},
        {"an id inside a quoted value", "<DIV title=\"a id=标签1 b\">", D::Both, false},
        {"a key that ends in id", "<DIV grid=标签1>", D::Both, false},
        {"a value that runs off the line", "<DIV id=标签1", D::English, false},
        {"another tag", "<SPAN id=标签1>", D::Both, false},
        {"a longer tag name", "<DIVX id=标签1>", D::Both, false},
        {"chinese tag, english id", "<定义元素 id=标签1>", D::Both, false},
        {"english tag, chinese id", "<DIV 身份=标签1>", D::Both, false},
        {"english block, chinese reader only", "<DIV id=标签1>", D::Chinese, false},
        {"chinese block, english reader", "<定义元素 身份=标签1>", D::English, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* name = std::string_view(c.line).find("按钮") != std::string_view::npos ? "按钮1" : "标签1";
        EXPECT_EQ(opensElementOf(gb(c.line), gb(name), c.dialects), c.opens);
    }
}

// A radio button goes by its caption, which may hold a blank or markup.
TEST(ElementIdentity, CaptionsWithBlanksOrMarkup) {
    const std::string name = gb("选 我");
    EXPECT_TRUE(opensElementOf(gb("<定义元素 身份=选 我>"), name, D::Chinese));
    EXPECT_TRUE(opensElementOf(gb("<DIV id=\"选 我\">"), name, D::English));
    EXPECT_FALSE(opensElementOf(gb("<定义元素 身份=选>"), name, D::Chinese));
    EXPECT_FALSE(opensElementOf(gb("<定义元素 身份=选 我们>"), name, D::Chinese));
    EXPECT_FALSE(opensElementOf(gb("<DIV id=\"选 我们\">"), name, D::English));
    EXPECT_TRUE(opensElementOf(gb("<DIV id=\"a &amp; &quot;b&quot;\">"), gb("a & \"b\""), D::English));
    EXPECT_FALSE(opensElementOf(gb("<DIV id=\"a &amp; b>"), gb("a & b"), D::English));
}

TEST(ElementIdentity, IdsOfOpeningLines) {
    EXPECT_EQ(elementId(gb("<DIV class=x id=\"组合 框1\">"), D::English), gb("组合 框1"));
    EXPECT_EQ(elementId(gb("<定义元素 身份=组合框1>"), D::Both), gb("组合框1"));
    EXPECT_EQ(elementId(gb("<定义元素 title=组合框1>"), D::Both), "");
    EXPECT_EQ(elementId(gb("<DIV id=组合框1>"), CodeMode::English), gb("组合框1"));
    EXPECT_EQ(elementId(gb("<DIV id=组合框1>"), ownDialect(CodeMode::Chinese)), "");
}

TEST(ElementIdentity, RuleSelectorLines) {
    struct Case {
        const char* line;
        bool starts;
    };
    const Case cases[] = {
        {"#标签1 {", true},
        {"  #标签1{", true},
        {"#标签1", true},
        {"\t#标签1 { left:1px; }", true},
        {"#标签12 {", false},
        {"#标签1:hover {", false},
        {"#标签1, #标签2 {", false},
        {".x #标签1 {", false},
        {"a[href=\"#标签1\"] { left:0px; }", false},
        {"标签1 {", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(startsRuleOf(gb(c.line), gb("标签1")), c.starts);
    }
}

// A caption as selector is escaped; a page written before that names it as typed.
TEST(ElementIdentity, RuleSelectorsOfCaptions) {
    struct Case {
        const char* line;
        const char* name;
        bool starts;
    };
    const Case cases[] = {
        {"#选\\ 我 {", "选 我", true},
        {"#选 我 {", "选 我", true},
        {"#选\\ 我们 {", "选 我", false},
        {"#选\\ 我 {", "选", false},
        {"#是\\>否 {", "是>否", true},
        {"#\\31 号 {", "1号", true},
        {"#是\\ff1e 否 {", "是＞否", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(startsRuleOf(gb(c.line), gb(c.name)), c.starts);
    }
}

TEST(ElementIdentity, WrittenFormsOfANameEachOnce) {
    EXPECT_EQ(writtenForms(gb("单选框1")), std::vector<std::string>{gb("单选框1")});
    EXPECT_EQ(writtenForms(gb("是>否")), (std::vector<std::string>{gb("是>否"), gb("\"是&gt;否\""), gb("是\\>否")}));
    EXPECT_EQ(writtenForms(gb("是＞否")),
              (std::vector<std::string>{gb("是＞否"), gb("\"是&#65310;否\""), gb("是\\ff1e 否")}));
}

}  // namespace
}  // namespace tarvel
