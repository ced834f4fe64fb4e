// Event attributes, handler stubs and the last-event key mark.
#include "codegen/event_code.h"

#include "core/globals.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Checks how registered events become attributes and handler stubs. The registry keeps
// "owner|number" keys beside "√ event" labels, paired by position, and an EventIndex built from
// its view answers for one owner at a time. The remaining tests call the formatting functions
// directly.
struct Registry {
    std::vector<std::string> keys;
    std::vector<std::string> labels;
    void add(const char* key, const char* label) {
        keys.push_back(gb(key));
        labels.push_back(gb(label));
    }
    EventRegistryView view() const { return {keys, labels}; }
};

TEST(EventCode, AttributeForm) {
    EXPECT_EQ(chineseEventAttribute(gb("√ 单击鼠标"), gb("编辑框1")), gb(" 单击鼠标=\"编辑框1()\";"));
    // The blank in front of an attribute is the one after the "√" in the label, so an empty label
    // yields neither name nor blank.
    EXPECT_EQ(chineseEventAttribute("", "x"), "=\"x()\";");
}

TEST(EventCode, AttributesMatchWholeOwnerNameInRegistryOrder) {
    Registry r;
    r.add("编辑框12|11", "√ 单击鼠标");
    r.add("编辑框1|12", "√ 双击鼠标");
    r.add("按钮1|11", "√ 单击鼠标");
    r.add("编辑框1|4", "√ 获得焦点");
    r.add("编辑框1|5", "√ 失去焦点");
    const EventIndex index(r.view());
    // The order is that of registration: the numbers after the bar run 12, 4, 5 and are not
    // sorted. Owners match whole, so 编辑框 finds nothing.
    EXPECT_EQ(buildEventAttributes(index, gb("编辑框1")),
              gb(" 双击鼠标=\"编辑框1()\"; 获得焦点=\"编辑框1()\"; 失去焦点=\"编辑框1()\";"));
    EXPECT_EQ(buildEventAttributes(index, gb("编辑框12")), gb(" 单击鼠标=\"编辑框12()\";"));
    EXPECT_EQ(buildEventAttributes(index, gb("编辑框")), "");
    EXPECT_EQ(buildEventAttributes(index, gb("编辑框2")), "");
}

TEST(EventCode, ChineseStubIsSevenLines) {
    const std::string expected = gb(
        " <脚本 type=text/javascript> \r\n"
        "//<![CDATA[\r\n"
        " 函数 按钮2() {\r\n"
        " //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n"
        " }\r\n"
        " //]]>\r\n"
        "</脚本>\r\n");
    EXPECT_EQ(handlerStub(gb("按钮2"), CodeMode::Chinese), expected);
}

TEST(EventCode, EnglishStubIsSevenLines) {
    const std::string expected = gb(
        " <script type=text/javascript> \r\n"
        "//<![CDATA[\r\n"
        " function 无标题() {\r\n"
        " //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n"
        " }\r\n"
        " //]]>\r\n"
        "</script>\r\n");
    // Compared with the Chinese stub, the script tags and the function keyword change; the hint
    // inside stays Chinese.
    EXPECT_EQ(handlerStub(gb("无标题"), CodeMode::English), expected);
}

TEST(EventCode, OneStubPerRegisteredEvent) {
    Registry r;
    for (const char* label : {"√ 单击鼠标", "√ 双击鼠标", "√ 鼠标移入"}) r.add("按钮1|11", label);
    r.add("按钮12|11", "√ 单击鼠标");
    const EventIndex index(r.view());
    std::string body = "x";
    appendHandlerStubs(body, index, gb("按钮1"), CodeMode::Chinese);
    const std::string stub = handlerStub(gb("按钮1"), CodeMode::Chinese);
    // Stubs are appended after the existing text, one per event. They carry the owner's name and
    // not the event's, so the three are identical.
    EXPECT_EQ(body, "x" + stub + stub + stub);
    std::string none;
    appendHandlerStubs(none, index, gb("按钮"), CodeMode::Chinese);
    EXPECT_EQ(none, "");
}

TEST(EventCode, MarkIsStrippedFromLastEventKey) {
    struct Case {
        const char* key;
        const char* expected;
    };
    // The mark goes together with the blank after it if there is one, so "性别_√" becomes "性别_".
    // Keys without a mark pass unchanged.
    const Case cases[] = {
        {"编辑框1_√ 单击鼠标", "编辑框1_单击鼠标"},
        {"开发窗口_√ 项目创建完毕", "开发窗口_项目创建完毕"},
        {"编辑框1_单击鼠标", "编辑框1_单击鼠标"},
        {"√ 单击鼠标", "单击鼠标"},
        {"", ""},
        {"性别_√", "性别_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(withoutEventMark(gb(c.key)), gb(c.expected));
    }
}

}  // namespace
}  // namespace tarvel
