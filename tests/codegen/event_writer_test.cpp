// The event code writers over page text: tag lines, handler skeletons, the
// rule and element of a page without them, whole names.
#include "codegen/event_code.h"
#include "codegen/event_writer.h"
#include "platform/text.h"
#include "design_line_fixtures.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using test::pageText;

// Two buttons, 按钮12 first: a substring search for 按钮1 would hit it.
const char* const kTwoButtons =
    "<文件声明>\n<开头>\n<标题>无标题</标题>\n"
    "<样式表>\n#按钮12 {\n定位:绝对定位;\n左边:10px; 上边:80px; }\n</样式表>\n"
    "<样式表>\n#按钮1 {\n定位:绝对定位;\n左边:10px; 上边:20px; }\n</样式表>\n"
    "</开头>\n<内容>\n"
    "<定义元素 身份=按钮12>\n<输入域 类型=普通按钮 值=按钮12 样式=宽度:80px;高度:30px; >\n</定义元素>\n"
    "<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:30px;%s >\n</定义元素>\n%s"
    "</内容>\n</文件声明>\n";

// The first %s is the end of 按钮1's input tag, the second the place right after its closing 定义元素
// line. Both searches start at the front of the string, so the attributes have to go in before the
// stubs, and attributes that held a %s themselves would catch the stubs.
std::string twoButtons(const std::string& attributes, const std::string& stubs) {
    std::string s = kTwoButtons;
    s.replace(s.find("%s"), 2, attributes);
    s.replace(s.find("%s"), 2, stubs);
    return pageText(s.c_str());
}

// The text has plain line feeds and UTF-8, so it must go through pageText with the rest of a page
// before it can be compared with the writer's output. The prompt line inside is part of the
// expected bytes.
std::string chineseStub(const char* name) {
    return std::string("<脚本 type=text/javascript> \n//<![CDATA[\n函数 ") + name +
           "() {\n //在这里写你的调用内容，列如： alert(\"要提示的文本\")\n }\n //]]>\n</脚本>\n";
}

// Only the tag and the function keyword differ from the Chinese stub; the prompt line stays
// Chinese in English mode too.
std::string englishStub(const char* name) {
    return std::string("<SCRIPT type=text/javascript> \n//<![CDATA[\nfunction ") + name +
           "() {\n //在这里写你的调用内容，列如： alert(\"要提示的文本\")\n }\n //]]>\n</SCRIPT>\n";
}

// Owns the encoded label strings. The views handed to the writer point into it, so an object of
// this type has to outlive the call that uses them.
struct Labels {
    std::vector<std::string> gbLabels;
    // Puts the mark and a blank before the event name, so 单击鼠标 goes in as "√ 单击鼠标". The expected
    // attributes carry the bare name, which means the writer has to strip the mark.
    explicit Labels(std::initializer_list<const char*> events) {
        for (const char* e : events) gbLabels.push_back(gb(std::string("√ ") + e));
    }
    // Built anew at each call, so a copied Labels yields views of its own strings and not of the
    // ones it was copied from.
    std::vector<std::string_view> views() const { return {gbLabels.begin(), gbLabels.end()}; }
};

// Uses one name as element id and as handler name, which fits components whose id can serve as a
// function name. A test where the two differ fills EventCodeInput itself. The design is needed
// only where the writer has to generate a rule or element that the page lacks.
std::string write(std::string_view page, ComponentKind kind, CodeMode mode, const char* name, const Labels& labels,
                  const ComponentDesign* design = nullptr) {
    const std::string gbName = gb(name);
    EventCodeInput in;
    in.kind = kind;
    in.mode = mode;
    in.elementName = gbName;
    in.handler = gbName;
    in.labels = labels.views();
    in.design = design;
    return pageWithEventCode(page, in);
}

// The leading blank and the closing semicolon belong to the attribute: put after 高度:30px; they
// leave the tag ending in 高度:30px; 单击鼠标="按钮1()"; and then the blank and the bracket.
const char* const kClick = " 单击鼠标=\"按钮1()\";";
const char* const kDouble = " 双击鼠标=\"按钮1()\";";

// The expected page comes from the same builder as the input, with only the attributes and the
// number of stubs changed. Comparing whole pages therefore also catches an edit to 按钮12 or to a
// rule.
TEST(EventWriter, ButtonEventsChinese) {
    struct Case {
        const char* name;
        std::string attributesBefore;
        Labels labels;
        std::string attributesAfter;
        // The count after the call is given first: 2, 1 means that the page starts with one stub
        // and must end with two.
        int stubsAfter;
        int stubsBefore;
    };
    const Case cases[] = {
        {"first event: before the tag's closing, 按钮12 untouched", "", Labels{"单击鼠标"}, kClick, 1, 0},
        {"second event: the set replaced, one stub more", kClick, Labels{"单击鼠标", "双击鼠标"},
         std::string(kClick) + kDouble, 2, 1},
        {"an event already on the tag: nothing new", std::string(kClick) + kDouble,
         Labels{"单击鼠标", "双击鼠标"}, std::string(kClick) + kDouble, 2, 2},
        {"no entry of its own: the tag stays", "", Labels{}, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stubsBefore, stubsAfter;
        // The stubs need no event name, because both events call the same handler: a second event
        // adds a second, identical 按钮1 function.
        for (int i = 0; i < c.stubsBefore; ++i) stubsBefore += chineseStub("按钮1");
        for (int i = 0; i < c.stubsAfter; ++i) stubsAfter += chineseStub("按钮1");
        const std::string page = twoButtons(c.attributesBefore, stubsBefore);
        // Both sides are turned back to UTF-8 so that a failure prints readable text.
        EXPECT_EQ(gbToUtf8(write(page, ComponentKind::Button, CodeMode::Chinese, "按钮1", c.labels)),
                  gbToUtf8(twoButtons(c.attributesAfter, stubsAfter)));
    }
}

// Of the three labels only 单击鼠标 and 提交表单 have a DOM name, onclick and onsubmit. So two attributes
// and two stubs are expected, and 窗口创建完毕 leaves no trace between them.
TEST(EventWriter, ButtonEventsEnglishWholeNames) {
    const std::string page = pageText(
        "<HTML>\n<HEAD>\n<TITLE>t</TITLE>\n<STYLE>\n#按钮12 {\nposition:absolute;\n }\n</STYLE>\n"
        "<STYLE>\n#按钮1 {\nposition:absolute;\n }\n</STYLE>\n</HEAD>\n<BODY>\n"
        "<DIV id=按钮12>\n<INPUT type=Button  value=按钮12 style=width:80px;height:30px; >\n</DIV>\n"
        "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:80px;height:30px; >\n</DIV>\n</BODY>\n</HTML>\n");
    const std::string out = write(page, ComponentKind::Button, CodeMode::English, "按钮1",
                                  Labels{"单击鼠标", "窗口创建完毕", "提交表单"});
    EXPECT_EQ(gbToUtf8(out),
              gbToUtf8(pageText(("<HTML>\n<HEAD>\n<TITLE>t</TITLE>\n<STYLE>\n#按钮12 {\nposition:absolute;\n }\n"
                                 "</STYLE>\n<STYLE>\n#按钮1 {\nposition:absolute;\n }\n</STYLE>\n</HEAD>\n<BODY>\n"
                                 "<DIV id=按钮12>\n<INPUT type=Button  value=按钮12 style=width:80px;height:30px; >\n"
                                 "</DIV>\n<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:80px;"
                                 "height:30px; onclick=\"按钮1()\"; onsubmit=\"按钮1()\"; >\n</DIV>\n" +
                                 englishStub("按钮1") + englishStub("按钮1") + "</BODY>\n</HTML>\n")
                                    .c_str())));
    // An event without a DOM name writes nothing at all.
    const std::string none = write(page, ComponentKind::Button, CodeMode::English, "按钮1", Labels{"窗口创建完毕"});
    // Compared as raw bytes against the input, so a changed line end would fail as well.
    EXPECT_EQ(none, page);
}

struct TagCase {
    const char* name;
    const char* line;
    const char* expected;
};

// Works on the line function alone. A new set goes before the closing bracket, and before the
// blank in front of it if there is one. If events are already there, the full set takes the place
// of the first one found and the others are removed, so the result follows the order of the given
// set.
TEST(EventWriter, TagLines) {
    // Each marker includes the blank before the name and the equals sign after it, which is the
    // form an attribute has inside a tag.
    const std::vector<std::string> markers{gb(" 单击鼠标="), gb(" 双击鼠标=")};
    const std::string attributes = gb(" 单击鼠标=\"a()\"; 双击鼠标=\"a()\";");
    const TagCase cases[] = {
        {"every attribute of the tag kept", "<输入域 类型=提交按钮 值=确定 名称=x checked >",
         "<输入域 类型=提交按钮 值=确定 名称=x checked 单击鼠标=\"a()\"; 双击鼠标=\"a()\"; >"},
        {"no blank before the closing", "<图片 宽度=1>",
         "<图片 宽度=1 单击鼠标=\"a()\"; 双击鼠标=\"a()\";>"},
        {"a quoted '>' is not the closing", "<图片 路径=\"a>b.png\" >",
         "<图片 路径=\"a>b.png\" 单击鼠标=\"a()\"; 双击鼠标=\"a()\"; >"},
        {"a caption holding '>' and an event name is passed whole",
         "<输入域 值=\"a 单击鼠标=x; >\" 样式=宽度:1px; >",
         "<输入域 值=\"a 单击鼠标=x; >\" 样式=宽度:1px; 单击鼠标=\"a()\"; 双击鼠标=\"a()\"; >"},
        {"a stray quote inside a bare value hides nothing", "<输入域 值=a\"b 样式=宽度:1px; >",
         "<输入域 值=a\"b 样式=宽度:1px; 单击鼠标=\"a()\"; 双击鼠标=\"a()\"; >"},
        {"what stands between found attributes stays", "<输入域 单击鼠标=\"a()\"; 值=3 >",
         "<输入域 单击鼠标=\"a()\"; 双击鼠标=\"a()\"; 值=3 >"},
        {"found in another order", "<输入域 双击鼠标=\"a()\"; 单击鼠标=\"a()\"; >",
         "<输入域 单击鼠标=\"a()\"; 双击鼠标=\"a()\"; >"},
        {"a found attribute without its ';' leaves the line", "<输入域 单击鼠标=\"a()\" >",
         "<输入域 单击鼠标=\"a()\" >"},
        {"a tag without its '>' is left alone", "<输入域 类型=普通按钮", "<输入域 类型=普通按钮"},
        {"the text before the tag is not searched", " 单击鼠标=x; <输入域 >",
         " 单击鼠标=x; <输入域 单击鼠标=\"a()\"; 双击鼠标=\"a()\"; >"},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = gb(c.line);
        // In GBK the second byte of a character is 0x40 or higher, so this byte search for 0x3C
        // cannot stop inside a Chinese character. The last case has text before the tag and so
        // passes an offset above zero.
        const size_t tagAt = line.find('<');
        EXPECT_EQ(gbToUtf8(lineWithEventAttributes(line, tagAt, attributes, markers)), c.expected);
    }
}

// The rule and the opening tag are there, but no closing 定义元素 line after which stubs could go. The
// writer must then drop the attribute too, or the tag would call a handler that was never written.
TEST(EventWriter, UnclosedElementLeavesThePage) {
    const std::string page = pageText(
        "<标题>t</标题>\n<样式表>\n#按钮1 {\n }\n</样式表>\n<内容>\n<定义元素 身份=按钮1>\n<输入域 值=1 >\n</内容>\n");
    EXPECT_EQ(write(page, ComponentKind::Button, CodeMode::Chinese, "按钮1", Labels{"单击鼠标"}), page);
}

TEST(EventWriter, MissingRuleIsInsertedAloneAndTheElementEdited) {
    const ComponentDesign design = test::component(test::buttonLine("按钮1", "按钮1", "普通按钮"));
    const std::string page = pageText(
        "<标题>t</标题>\n<内容>\n<定义元素 身份=按钮1>\n<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:30px; >\n"
        "</定义元素>\n</内容>\n");
    const std::string out = write(page, ComponentKind::Button, CodeMode::Chinese, "按钮1", Labels{"单击鼠标"}, &design);
    const std::string utf8 = gbToUtf8(out);
    // Position zero pins the new rule to the line right after the title, with nothing put before
    // it.
    EXPECT_EQ(utf8.find("<标题>t</标题>\r\n<样式表>\r\n#按钮1 {"), 0u) << utf8;
    // A closing tag has a slash after its bracket and is not hit, so equal first and last
    // positions rule out two opening tags.
    EXPECT_EQ(utf8.find("<定义元素"), utf8.rfind("<定义元素"));  // no second element
    EXPECT_NE(utf8.find(std::string("高度:30px;") + kClick + " >\r\n</定义元素>\r\n<脚本"), std::string::npos);
}

// Rule, element and stubs are all generated here. A submit button is wrapped in a form, and the
// events must land on the input line, not on the form line above it. The caption 确定 appears only
// as the value, while id and handler are 按钮3.
TEST(EventWriter, PageWithoutTheComponentGetsRuleElementAndStubs) {
    const ComponentDesign submit = test::component(test::buttonLine("按钮3", "确定", "提交按钮"));
    const std::string page = pageText("<标题>t</标题>\n<内容>\n</内容>\n");
    const std::string out =
        write(page, ComponentKind::Button, CodeMode::Chinese, "按钮3", Labels{"单击鼠标", "双击鼠标"}, &submit);
    const std::string utf8 = gbToUtf8(out);
    EXPECT_NE(utf8.find("<标题>t</标题>\r\n<样式表>\r\n#按钮3 {\r\n"), std::string::npos) << utf8;
    const std::string element = gbToUtf8(pageText(
        ("<内容>\n<定义元素 身份=按钮3>\n<表单 名称=xxx 提交地址=xxx 方式=post >\n"
         "<输入域 类型=提交按钮 值=确定 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮3()\"; 双击鼠标=\"按钮3()\"; >\n"
         "</表单>\n</定义元素>\n" + chineseStub("按钮3") + chineseStub("按钮3") + "</内容>\n").c_str()));
    EXPECT_NE(utf8.find(element), std::string::npos) << utf8;
}

// Moves on by one byte after a hit, so overlapping hits count: "aa" is found twice in "aaa".
size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A caption as id and selector: the writer finds the element and the rule
// the generators wrote and adds neither again.
TEST(EventWriter, ACaptionWithABlankNamesTheElementAndTheRule) {
    const ComponentDesign design = test::component(test::checkLine("选 我"));
    const std::string page = pageText(
        "<标题>t</标题>\n<样式表>\n#选\\ 我 {\n定位:绝对定位;\n左边:20px; 上边:120px; 宽度:59px; 高度:24px;\n }\n"
        "</样式表>\n<内容>\n<定义元素 身份=\"选 我\">\n<输入域 类型=单选框 >\n</定义元素>\n</内容>\n");
    // A name with a blank cannot be a function name, so the handler differs from the element name
    // here and the write helper, which sets both alike, does not fit.
    const std::string name = gb("选 我"), handler = gb("单选框1");
    const Labels labels{"单击鼠标"};
    EventCodeInput in;
    in.kind = ComponentKind::RadioButton;
    in.mode = CodeMode::Chinese;
    in.elementName = name;
    in.handler = handler;
    in.labels = labels.views();
    in.design = &design;
    const std::string out = gbToUtf8(pageWithEventCode(page, in));
    // The design is supplied, so a failed lookup of the quoted id or the escaped selector would
    // show up as a second rule or element. The counts of one exclude that.
    EXPECT_EQ(countOf(out, "<样式表>"), 1u) << out;
    EXPECT_EQ(countOf(out, "#选\\ 我 {"), 1u) << out;
    EXPECT_EQ(countOf(out, "<定义元素"), 1u) << out;
    EXPECT_NE(out.find("<输入域 类型=单选框 单击鼠标=\"单选框1()\"; >\r\n</定义元素>\r\n<脚本"), std::string::npos) << out;
}

// A block written in the other mode is not the writer's: it stays as it is,
// and no block of the writer's own dialect is put beside it.
TEST(EventWriter, ABlockOfTheOtherDialectIsLeftAlone) {
    const ComponentDesign design = test::component(test::buttonLine("按钮1", "按钮1", "普通按钮"));
    const char* const englishBlock =
        "<DIV id=按钮1>\n<INPUT type=Button  value=按钮1 style=width:80px;height:30px; >\n</DIV>\n</BODY>\n</HTML>\n";
    const std::string english = pageText(
        (std::string("<HTML>\n<HEAD>\n<TITLE>t</TITLE>\n<STYLE>\n#按钮1 {\nposition:absolute;\n }\n</STYLE>\n"
                     "</HEAD>\n<BODY>\n") + englishBlock).c_str());
    // Keeps the Chinese title and 内容 lines as places where a Chinese writer could insert. With the
    // design at hand, only the English block that already carries the id stands in the way of a
    // new rule and element.
    const std::string englishWithoutRule =
        pageText((std::string("<HTML>\n<HEAD>\n<TITLE>t</TITLE>\n<标题>t</标题>\n</HEAD>\n<BODY>\n<内容>\n") +
                  englishBlock).c_str());
    const std::string chinese = pageText(
        "<标题>t</标题>\n<样式表>\n#按钮1 {\n定位:绝对定位;\n }\n</样式表>\n<内容>\n<定义元素 身份=按钮1>\n"
        "<输入域 类型=普通按钮 值=按钮1 样式=宽度:80px;高度:30px; >\n</定义元素>\n</内容>\n");
    struct Case {
        const char* what;
        // A reference to one of the strings above, which have to be declared before the table and
        // live as long as it.
        const std::string& page;
        CodeMode mode;
        const ComponentDesign* design;
    };
    const Case cases[] = {
        {"english block, chinese writer", english, CodeMode::Chinese, nullptr},
        {"english block, chinese writer with the design", english, CodeMode::Chinese, &design},
        {"english block without its rule, chinese writer", englishWithoutRule, CodeMode::Chinese, &design},
        {"chinese block, english writer", chinese, CodeMode::English, &design},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gbToUtf8(write(c.page, ComponentKind::Button, c.mode, "按钮1", Labels{"单击鼠标"}, c.design)),
                  gbToUtf8(c.page));
    }
}

// 松开按键 becomes onkeyup, set after the inline style. The type stays Password, which shows that the
// existing tag is edited and not written again.
TEST(EventWriter, EditBoxPasswordKeepsItsMode) {
    const std::string page = pageText(
        "<STYLE>\n#编辑框1 {\n }\n</STYLE>\n<DIV id=编辑框1>\n<INPUT type=Password style=width:100px;height:20px; >\n"
        "</DIV>\n");
    const std::string out = write(page, ComponentKind::EditBox, CodeMode::English, "编辑框1", Labels{"松开按键"});
    EXPECT_NE(gbToUtf8(out).find("<INPUT type=Password style=width:100px;height:20px; onkeyup=\"编辑框1()\"; >\r\n"
                                 "</DIV>\r\n<SCRIPT"),
              std::string::npos)
        << gbToUtf8(out);
}

}  // namespace
}  // namespace tarvel
