// The Chinese event names and the plain-HTML attributes they become.
#include "codegen/event_code.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(EnglishEventAttribute, EveryMappedEventAndTheUnmappedOnes) {
    const std::pair<const char*, const char*> rows[] = {
        {"获得焦点", " onfocus=\"按钮1()\";"},         {"失去焦点", " onblur=\"按钮1()\";"},
        {"尺寸被改变", " onresize=\"按钮1()\";"},      {"单击鼠标", " onclick=\"按钮1()\";"},
        {"双击鼠标", " ondblclick=\"按钮1()\";"},      {"鼠标被按下", " onmousedown=\"按钮1()\";"},
        {"鼠标被松开", " onmouseup=\"按钮1()\";"},     {"鼠标被移动", " onmousemove=\"按钮1()\";"},
        {"鼠标移入", " onmouseover=\"按钮1()\";"},     {"鼠标移出", " onmouseout=\"按钮1()\";"},
        {"转动鼠标滚轮", " onmousewheel=\"按钮1()\";"}, {"提交表单", " onsubmit=\"按钮1()\";"},
        {"窗口隐藏", " onpagehide=\"按钮1()\";"},      {"窗口可视", " onpageshow=\"按钮1()\";"},
        // The edit box's form and key events take the DOM events of their meaning.
        {"表单改变", " onchange=\"按钮1()\";"}, {"表单重置", " onreset=\"按钮1()\";"},
        {"表单获得用户输入", " oninput=\"按钮1()\";"}, {"元素获得用户输入", " oninput=\"按钮1()\";"},
        {"按下按键入", " onkeydown=\"按钮1()\";"}, {"按下并松开按键", " onkeypress=\"按钮1()\";"},
        {"松开按键", " onkeyup=\"按钮1()\";"},
        // No DOM name: no attribute at all (never a bare " =").
        {"窗口创建完毕", ""}, {"项目创建完毕", ""},
        // Names compare whole.
        {"单击鼠标右键", ""},
    };
    for (const auto& [event, attribute] : rows) {
        SCOPED_TRACE(event);
        EXPECT_EQ(gbToUtf8(englishEventAttribute(gb(std::string("√ ") + event), gb("按钮1"))), attribute);
    }
}

TEST(EnglishEventAttribute, OwnersCompareWhole) {
    const std::vector<std::string> keys{gb("按钮12|4"), gb("按钮1|4"), gb("按钮1|5")};
    const std::vector<std::string> labels{gb("√ 单击鼠标"), gb("√ 双击鼠标"), gb("√ 表单改变")};
    const EventIndex index({keys, labels});
    EXPECT_EQ(gbToUtf8(buildEventAttributesEnglish(index, gb("按钮1"))),
              " ondblclick=\"按钮1()\"; onchange=\"按钮1()\";");
    EXPECT_EQ(buildEventAttributesEnglish(index, gb("按钮")), "");
}

TEST(DomAttributeName, FourteenPairsAndNamesWithout) {
    const std::pair<const char*, const char*> rows[] = {
        {"获得焦点", "onfocus"},       {"失去焦点", "onblur"},         {"尺寸被改变", "onresize"},
        {"单击鼠标", "onclick"},       {"双击鼠标", "ondblclick"},     {"鼠标被按下", "onmousedown"},
        {"鼠标被松开", "onmouseup"},   {"鼠标被移动", "onmousemove"}, {"鼠标移入", "onmouseover"},
        {"鼠标移出", "onmouseout"},    {"转动鼠标滚轮", "onmousewheel"}, {"提交表单", "onsubmit"},
        {"窗口隐藏", "onpagehide"},    {"窗口可视", "onpageshow"},
        // The page's own events have no DOM name; neither has anything but a bare name.
        {"窗口创建完毕", ""}, {"项目创建完毕", ""}, {"窗口即将关闭", ""}, {"历史记录改变", ""},
        {"", ""}, {" 单击鼠标", ""}, {"√ 单击鼠标", ""}, {"单击", ""},
    };
    for (const auto& [name, attribute] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mapEventNameToDomAttribute(gb(name)), attribute);
    }
}

}  // namespace
}  // namespace tarvel
