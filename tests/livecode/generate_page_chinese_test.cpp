// generatePageChinese on live components: the designer's builders, the
// controls' own state and the write into HTML_代码编辑框.
#include "codegen/page_chinese.h"

#include "app/main_window.h"
#include "codegen/design_line_fixtures.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "livecode/live_generators.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel {
namespace {

using namespace tarvel::test;
using test::MainWindowTest;
using K = ComponentKind;

// Runs generatePageChinese against real widgets on the designer's canvas and compares the text it
// leaves in the code editor. Each test registers widgets through place, fills the shared globals
// with records, item lists and events, then generates. Because the globals belong to the whole
// process and not to the window, they are initialised before the window starts and again after it
// is torn down.
class GeneratePageChinese : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        initGlobals();
        start();
        designer = window().designerWindow();
        designer->setCaption(QStringLiteral("我的页面"));
        editor = window().HTML_代码编辑框;
        // The expected page holds no "old", so the generated text has to replace what the editor
        // held.
        editor->setGbText("old");
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        initGlobals();
    }

    // The canvas becomes the parent and so owns the widget. Tag and handle are set before the
    // control is listed under its kind, where the generator looks for components.
    template <typename W>
    W* place(K kind, const char* tag, QRect geometry) {
        auto* w = new W(designer->窗口画板);
        w->setGeometry(geometry);
        setTag(w, tag);
        setHandle(w, newWindowHandle());
        globals().kind(kind).controls.push_back(registerControl(w, 2));
        return w;
    }

    DesignerWindow* designer = nullptr;
    CodeEditor* editor = nullptr;
};

TEST_F(GeneratePageChinese, EmptyDesignWritesTheSkeletonWithTheCaption) {
    // Both windows start hidden, so the checks after the call prove that the generator itself
    // shows them.
    EXPECT_TRUE(designer->isHidden());
    EXPECT_TRUE(editor->isHidden());
    generatePageChinese();
    EXPECT_EQ(editor->gbText(),
              pageText("<文件声明>\n<开头>\n<标题>我的页面</标题>\n</开头>\n<内容>\n</内容>\n</文件声明>\n"));
    EXPECT_FALSE(editor->isHidden());
    EXPECT_FALSE(designer->isHidden());
}

TEST_F(GeneratePageChinese, LiveComponentsAndAnEventChosenAgain) {
    auto* button = place<QPushButton>(K::Button, "1", {10, 20, 80, 30});
    button->setText(QStringLiteral("确定"));
    // The second field is the live widget's handle, which ties the record to it. The last field,
    // 提交按钮, comes back as the element's 类型, a thing the other components here do without.
    globals().kind(K::Button).records.push_back(
        gb("按钮1|") + std::to_string(handleOf(button)) + gb("|按钮|10|20|80|30|确定|真|提交按钮"));
    auto* radio = place<QRadioButton>(K::RadioButton, "1", {30, 60, 59, 24});
    radio->setText(QStringLiteral("男"));
    radio->setChecked(true);
    place<QComboBox>(K::ComboBox, "1", {5, 100, 100, 20});
    // The first field names the combo box and the rest are its items. The closing bar adds no
    // third option: the page has 北京 and 上海 alone.
    globals().comboBoxItemLists.push_back(gb("组合框1|北京|上海|"));
    place<QPlainTextEdit>(K::TextBlock, "1", {200, 10, 45, 48})->setPlainText(QStringLiteral("甲\n乙"));
    auto* grid = place<CanvasTable>(K::Table, "1", {5, 200, 128, 96});
    grid->setRowCount(1);
    grid->setColumnCount(2);
    grid->setText(0, 0, QStringLiteral("a"));
    grid->setText(0, 1, QStringLiteral("b"));
    // The event key already carries the √ mark, as for an event picked a second time. The page
    // must still get a single handler attribute and a single script for 按钮1.
    globals().kind(K::Button).eventKey = gb("按钮1_√ 单击鼠标");
    globals().eventRegistryKeys = {gb("按钮1|11")};
    globals().eventRegistryLabels = {gb("√ 单击鼠标")};

    generatePageChinese();
    const std::string page = editor->gbText();
    // The body is compared in full from <内容> on; of the style rules before it, one is checked
    // below.
    const std::string body = page.substr(page.find(gb("<内容>")));
    EXPECT_EQ(body,
              pageText("<内容>\n<定义元素 身份=按钮1>\n<表单 名称=xxx 提交地址=xxx 方式=post >\n"
                       "<输入域 类型=提交按钮 值=确定 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1()\"; >\n</定义元素>\n") +
                  pageText(" <脚本 type=text/javascript> \n//<![CDATA[\n 函数 按钮1() {\n"
                           " //在这里写你的调用内容，列如： alert(\"要提示的文本\")\n }\n //]]>\n</脚本>\n") +
                  pageText("<定义元素 身份=男>\n<输入域 类型=单选框 checked >\n</定义元素>\n"
                           "<定义元素 身份=组合框1>\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\n"
                           "<选项  值=无标题 >\n北京\n<选项  值=无标题 >\n上海\n</组合框>\n</定义元素>\n"
                           "<定义元素 身份=文本框1>\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\n甲<换行> \n乙<换行> \n"
                           "</设置文字>\n</定义元素>\n"
                           "<定义元素 身份=表格1>\n<表格  宽度=128  高度=96  边框=1   间距=1  距离=1  边框颜色=#000000  "
                           "左上颜色=#000000  右下颜色=#000000  背景颜色=#FFFFFF >\n"
                           "<表格行><表格列>a</表格列><表格列>b</表格列></表格行>\n</表格>\n</定义元素>\n"
                           "</内容>\n</文件声明>\n"));
    // The radio button goes by its caption, so its rule is #男 and not #单选框1, in step with 身份=男 in
    // the body.
    EXPECT_NE(page.find(pageText("<样式表>\n#男 {\n定位:绝对定位;\n左边:30px; 上边:60px; 宽度:59px; 高度:24px;\n }\n")),
              std::string::npos);
    // Design lines are working data of one run; any left over would be there when the next page is
    // generated.
    for (const KindModel& k : globals().kinds) EXPECT_TRUE(k.designLines.empty());
}

}  // namespace
}  // namespace tarvel
