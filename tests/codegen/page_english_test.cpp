// The English page: frame, page events, kind order, event branches and a
// mixed page, byte for byte.
#include "codegen/page_english.h"

#include "english_design.h"
#include "mixed_english_design.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvel {
namespace {

using namespace tarvel::test;

struct Design {
    PageDesign page;

    Design() { page.title = gb("无标题"); }
    void registerEvent(const std::string& owner, int index, const std::string& event) {
        addEvent(page, owner, index, event);
    }
    void add(ComponentKind kind, ComponentDesign c) { page.kind(kind).components.push_back(std::move(c)); }
    void setEventKey(ComponentKind kind, const std::string& key) { page.kind(kind).eventKey = gb(key); }
    std::string build() const { return buildPageEnglish(page); }
};

std::string stub(const std::string& name) {
    return " <script type=text/javascript> \n//<![CDATA[\n function " + name +
           "() {\n //在这里写你的调用内容，列如： alert(\"要提示的文本\")\n }\n //]]>\n</script>\n";
}

std::string styleRule(const std::string& name, const std::string& declarations) {
    return "<STYLE>\n#" + name + " {\nposition:absolute;\n" + declarations + "\n }\n</STYLE>\n";
}

std::string frame(const std::string& styles, const std::string& bodyAttributes, const std::string& body) {
    return "<HTML>\n<HEAD>\n<TITLE>无标题</TITLE>\n" + styles + "</HEAD>\n<BODY" + bodyAttributes + ">\n" + body +
           "</BODY>\n</HTML>\n";
}

TEST(PageEnglish, EmptyPage) {
    Design d;
    EXPECT_EQ(d.build(), expected("<HTML>\n<HEAD>\n<TITLE>无标题</TITLE>\n</HEAD>\n<BODY>\n</BODY>\n</HTML>\n"));
}

TEST(PageEnglish, BackgroundAttributesColourFirst) {
    Design d;
    d.page.backgroundColourAttr = gb(" 背景颜色=#FF0000");
    EXPECT_EQ(d.build(), expected(frame("", " bgcolor=#FF0000", "")));
    d.page.backgroundImageAttr = gb(" 背景图片=\"c:/a b.png\"");
    EXPECT_EQ(d.build(), expected(frame("", " bgcolor=#FF0000 background=\"c:/a b.png\"", "")));
    d.page.backgroundColourAttr.clear();
    EXPECT_EQ(d.build(), expected(frame("", " background=\"c:/a b.png\"", "")));
}

TEST(PageEnglish, PageEvents) {
    struct Case {
        const char* name;
        std::string pageEventKey;
        bool createdEntry;
        std::string bodyAttributes;
        int stubs;
    };
    const std::string both = " onclick=\"无标题()\"; 窗口创建完毕=\"无标题()\";";
    const Case cases[] = {
        {"two events, mapped and unmapped", "开发窗口_单击鼠标", false, both, 2},
        {"the chosen event marked again generates alike", "开发窗口_√ 单击鼠标", false, both, 2},
        {"项目创建完毕 entry alone is passed over", "开发窗口_单击鼠标", true, both, 2},
        {"last chosen 项目创建完毕: no page events", "开发窗口_项目创建完毕", false, "", 0},
        {"last chosen 项目创建完毕 marked: no page events", "开发窗口_√ 项目创建完毕", false, "", 0},
        {"no page key yet", "", false, "", 0},
        {"key without underscore", "开发窗口", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design d;
        d.registerEvent("开发窗口", 11, "单击鼠标");
        if (c.createdEntry) d.registerEvent("开发窗口", 1, "项目创建完毕");
        d.registerEvent("按钮1", 4, "双击鼠标");
        d.registerEvent("开发窗口1", 4, "鼠标移入");  // a caption, not the page
        d.registerEvent("开发窗口", 0, "窗口创建完毕");
        d.page.pageEventKey = gb(c.pageEventKey);
        std::string stubs;
        for (int i = 0; i < c.stubs; ++i) stubs += stub("无标题");
        EXPECT_EQ(d.build(), expected(frame("", c.bodyAttributes, stubs)));
    }
}

TEST(PageEnglish, PageStubsComeBeforeComponents) {
    Design d;
    d.registerEvent("开发窗口", 11, "单击鼠标");
    d.page.pageEventKey = gb("开发窗口_单击鼠标");
    d.add(ComponentKind::RectBar, rectBar("矩形条1", "#FFA8FF16754943", {1, 2, 3, 4}));
    EXPECT_EQ(d.build(), expected(frame(styleRule("矩形条1", "left:1px; top:2px; width:3px; height:4px; "
                                                              "background-color:#FFA8FF;"),
                                        " onclick=\"无标题()\";", stub("无标题") + "<DIV id=矩形条1>\n</DIV>\n")));
}

TEST(PageEnglish, KindsInFixedOrder) {
    Design d;
    // Added in reverse; the page still follows the fixed kind order.
    d.add(ComponentKind::RectBar, rectBar("矩形条1", "#FFFFFF"));
    d.add(ComponentKind::Button, button("按钮1", "按钮1", "普通按钮"));
    d.add(ComponentKind::Label, label("标签1", "标签1"));
    d.add(ComponentKind::EditBox, editBox("编辑框1", "单行输入", ""));
    const std::string page = gbToUtf8(d.build());
    const size_t edit = page.find("<DIV id=编辑框1>"), lab = page.find("<DIV id=标签1>");
    const size_t but = page.find("<DIV id=按钮1>"), bar = page.find("<DIV id=矩形条1>");
    EXPECT_LT(edit, lab);
    EXPECT_LT(lab, but);
    EXPECT_LT(but, bar);
    EXPECT_LT(page.find("#编辑框1 {"), page.find("#标签1 {"));
    EXPECT_LT(page.find("#按钮1 {"), page.find("#矩形条1 {"));
}

// The events of every kind: which key opens the event branch, where the
// attributes go and where the stubs follow.
TEST(PageEnglish, EventsOfEachKind) {
    struct Case {
        ComponentKind kind;
        ComponentDesign first;
        ComponentDesign second;
        std::string eventKey;
        std::string firstName;
        std::string secondName;
        bool stubsAfterLast;
    };
    const Case cases[] = {
        {ComponentKind::EditBox, editBox("编辑框1", "多行输入", ""), editBox("编辑框12", "单行输入", ""),
         "编辑框1_单击鼠标", "编辑框1", "编辑框12", false},
        {ComponentKind::Button, button("按钮1", "a", "提交按钮"), button("按钮12", "b", "普通按钮"), "按钮1_单击鼠标",
         "按钮1", "按钮12", false},
        {ComponentKind::RadioButton, checkable("单选框1", true), checkable("单选框12", false), "单选框1_单击鼠标",
         "单选框1", "单选框12", false},
        {ComponentKind::CheckBox, checkable("选择框1", false), checkable("选择框12", true), "选择框1_√ 单击鼠标",
         "选择框1", "选择框12", false},
        {ComponentKind::ComboBox, comboBox("组合框1", "t", "a|"), comboBox("组合框12", "t", "b|"), "组合框2_单击鼠标",
         "组合框1", "组合框12", false},
        {ComponentKind::TextBlock, textBlock("文本框1", "x"), textBlock("文本框12", "y"), "文本框2_单击鼠标", "文本框1",
         "文本框12", true},
        {ComponentKind::PictureBox, pictureBox("图片框1", "XXX", "XXX", "a.html"),
         pictureBox("图片框12", "XXX", "XXX", "XXX"), "图片框1_单击鼠标", "图片框1", "图片框12", false},
        {ComponentKind::Player, player("播放器1", "正常面板"), player("播放器12", "较小面板"), "播放器1_单击鼠标",
         "播放器1", "播放器12", false},
        {ComponentKind::Table, table("表格1", {{"a"}}), table("表格12", {{"b"}}), "表格1_单击鼠标", "表格1",
         "表格12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstName);
        Design d;
        d.registerEvent(c.firstName, 4, "单击鼠标");
        d.registerEvent(c.secondName + "3", 4, "单击鼠标");  // a third name sharing the prefix
        d.registerEvent(c.firstName, 2, "尺寸被改变");
        d.add(c.kind, c.first);
        d.add(c.kind, c.second);
        d.setEventKey(c.kind, c.eventKey);
        const std::string page = gbToUtf8(d.build());
        const std::string attrs = " onclick=\"" + c.firstName + "()\"; onresize=\"" + c.firstName + "()\"; >";
        EXPECT_NE(page.find(attrs), std::string::npos) << page;
        EXPECT_EQ(page.find(c.secondName + "()"), std::string::npos) << page;
        const std::string twoStubs = stub(c.firstName) + stub(c.firstName);
        const size_t stubsAt = page.find(lfToCrlf(twoStubs));
        ASSERT_NE(stubsAt, std::string::npos) << page;
        EXPECT_EQ(page.find(" function "), page.rfind(" function ") - lfToCrlf(stub(c.firstName)).size());
        const size_t secondBlock = page.find("<DIV id=" + c.secondName + ">");
        if (c.stubsAfterLast)
            EXPECT_GT(stubsAt, secondBlock);
        else
            EXPECT_LT(stubsAt, secondBlock);

        // The key of a kind decides alone: a key too short or of another kind gives the plain form.
        for (const std::string& plainKey : {std::string(""), c.firstName + "_",
                                            std::string("开发窗口_单击鼠标")}) {
            d.setEventKey(c.kind, plainKey);
            const std::string plain = gbToUtf8(d.build());
            EXPECT_EQ(plain.find("onclick"), std::string::npos) << plainKey;
            EXPECT_EQ(plain.find("<script"), std::string::npos) << plainKey;
        }
    }
}

TEST(PageEnglish, LabelsAndBarsNeverCarryEvents) {
    Design d;
    d.registerEvent("标签1", 4, "单击鼠标");
    d.registerEvent("矩形条1", 4, "单击鼠标");
    d.add(ComponentKind::Label, label("标签1", "标签1"));
    d.add(ComponentKind::RectBar, rectBar("矩形条1", "#FFFFFF"));
    d.setEventKey(ComponentKind::Label, "标签1_单击鼠标");
    d.setEventKey(ComponentKind::RectBar, "矩形条1_单击鼠标");
    const std::string page = gbToUtf8(d.build());
    EXPECT_EQ(page.find("onclick"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

TEST(PageEnglish, EditBoxFormEventsTakeTheirDomNames) {
    Design d;
    d.registerEvent("编辑框1", 12, "表单改变");
    d.registerEvent("编辑框1", 18, "松开按键");
    d.add(ComponentKind::EditBox, editBox("编辑框1", "单行输入", ""));
    d.setEventKey(ComponentKind::EditBox, "编辑框1_松开按键");
    const std::string page = gbToUtf8(d.build());
    EXPECT_NE(page.find("height:24px; onchange=\"编辑框1()\"; onkeyup=\"编辑框1()\"; >"), std::string::npos);
    EXPECT_EQ(page.find("表单改变"), std::string::npos);
}

std::string readFixture(const std::string& name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PageEnglish, MixedPageMatchesFixture) {
    const PageDesign page = mixedDesign();
    const std::string fixture = readFixture("mixed_page_english.html");
    ASSERT_FALSE(fixture.empty());
    EXPECT_EQ(gbToUtf8(buildPageEnglish(page)), lfToCrlf(fixture));
}

}  // namespace
}  // namespace tarvel
