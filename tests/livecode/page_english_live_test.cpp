// The English generator on a started main window: what it reads from the
// designer's live controls and what it leaves in HTML_代码编辑框 and the globals.
#include "codegen/page_english.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "livecode/live_generators.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Takes a finished widget, so the caller can pick the constructor and its parent. Tag, handle and
// geometry are set before the control joins its kind's list, and the widget is returned so that
// more state can be set in the same statement.
template <typename W>
W* place(ComponentKind kind, W* w, const char* tag, QRect geometry) {
    setTag(w, tag);
    setHandle(w, newWindowHandle());
    w->setGeometry(geometry);
    globals().kind(kind).controls.push_back(registerControl(w));
    return w;
}

// Checks the English page generator against a started window in English mode. The test puts
// widgets on the designer's canvas, lists them in the globals together with item lists and event
// data, runs the generator and compares the whole editor text. The mode is switched by clicking
// the window's own box, which is possible only after start. Globals are initialised before and
// after, since they outlast the window.
class PageEnglishLive : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        initGlobals();
        start();
        window().英文模式_选择框->click();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        initGlobals();
    }
};

TEST_F(PageEnglishLive, WritesTheLiveDesignIntoTheEditor) {
    Globals& g = globals();
    DesignerWindow& designer = *window().designerWindow();
    designer.setCaption(QString::fromUtf8("测试页"));
    QWidget* canvas = designer.窗口画板;

    // A control destroyed since it was listed is left out without shifting the others.
    auto* gone = new QRadioButton(canvas);
    // The list keeps its entry for the deleted control, so the two live buttons sit at places 1
    // and 2, not 0 and 1. Each must still come out with its own name, position and state.
    g.kind(ComponentKind::RadioButton).controls.push_back(registerControl(gone));
    delete gone;
    place(ComponentKind::RadioButton, new QRadioButton(QString::fromUtf8("单选框1"), canvas), "1", {200, 20, 80, 20})
        ->setChecked(true);
    place(ComponentKind::RadioButton, new QRadioButton(QString::fromUtf8("单选框2"), canvas), "2", {200, 50, 80, 20});
    place(ComponentKind::ComboBox, new QComboBox(canvas), "1", {10, 10, 120, 20});
    g.comboBoxItemLists.push_back(gb("组合框1|红|绿|"));
    place(ComponentKind::TextBlock, new QPlainTextEdit(QString::fromUtf8("甲\n乙"), canvas), "1", {10, 50, 100, 40});
    auto* grid = place(ComponentKind::Table, new CanvasTable(1, 2, canvas), "1", {10, 100, 120, 60});
    grid->setText(0, 0, "a");
    grid->setText(0, 1, "b");

    g.eventRegistryKeys = {gb("单选框1|4")};
    g.eventRegistryLabels = {gb("√ 单击鼠标")};
    // The event belongs to 单选框1, so that element alone gets an onclick and a script behind it;
    // 单选框2 must stay plain.
    g.kind(ComponentKind::RadioButton).eventKey = gb("单选框1_单击鼠标");
    // Old lines of a kind that has controls must not reach the page, and the list has to be empty
    // afterwards.
    g.kind(ComponentKind::RadioButton).designLines = {"stale"};
    // A kind without controls is passed over: its line stays in the list and does not show up in
    // the page either.
    g.kind(ComponentKind::Label).designLines = {"kept: labels have no components"};

    CodeEditor& editor = *window().HTML_代码编辑框;
    editor.setGbText("old");
    // Both windows are hidden so that the checks below prove the generator shows them.
    editor.hide();
    designer.hide();
    generatePageEnglish();

    // Rules and elements follow the same order of kinds. Radio buttons and the text block carry
    // their size in the rule, the combo box and the table in the element. Text lines end in <BR>
    // directly at the line break, while the new-component emitters leave a blank after it.
    const std::string expected =
        "<HTML>\n<HEAD>\n<TITLE>测试页</TITLE>\n"
        "<STYLE>\n#单选框1 {\nposition:absolute;\nleft:200px; top:20px; width:80px; height:20px;\n }\n</STYLE>\n"
        "<STYLE>\n#单选框2 {\nposition:absolute;\nleft:200px; top:50px; width:80px; height:20px;\n }\n</STYLE>\n"
        "<STYLE>\n#组合框1 {\nposition:absolute;\nleft:10px; top:10px;\n }\n</STYLE>\n"
        "<STYLE>\n#文本框1 {\nposition:absolute;\nleft:10px; top:50px; width:100px; height:40px;\n }\n</STYLE>\n"
        "<STYLE>\n#表格1 {\nposition:absolute;\nleft:10px; top:100px;\n }\n</STYLE>\n"
        "</HEAD>\n<BODY>\n"
        "<DIV id=单选框1>\n<INPUT type=Radio checked onclick=\"单选框1()\"; >\n</DIV>\n"
        " <script type=text/javascript> \n//<![CDATA[\n function 单选框1() {\n"
        " //在这里写你的调用内容，列如： alert(\"要提示的文本\")\n }\n //]]>\n</script>\n"
        "<DIV id=单选框2>\n<INPUT type=Radio >\n</DIV>\n"
        "<DIV id=组合框1>\n<SELECT name=无标题 style=width:120px;height:20px; >\n<OPTION  value=无标题 >\n红\n"
        "<OPTION  value=无标题 >\n绿\n</SELECT>\n</DIV>\n"
        "<DIV id=文本框1>\n<FONT  color=#000000  face=默认 size=默认 >\n甲<BR>\n乙<BR>\n</FONT>\n</DIV>\n"
        "<DIV id=表格1>\n<TABLE  width=120  height=60  border=1   cellspacing=1  framespacing=1  "
        "bordercolor=#000000  bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\n"
        "<TR><TD>a</TD><TD>b</TD></TR>\n</TABLE>\n</DIV>\n"
        "</BODY>\n</HTML>\n";
    // The expected text is UTF-8 with plain line feeds, so it is compared with the UTF-8 text
    // after its line ends are converted.
    EXPECT_EQ(editor.utf8Text(), lfToCrlf(expected));
    EXPECT_FALSE(editor.isHidden());
    EXPECT_FALSE(designer.isHidden());
    EXPECT_TRUE(g.kind(ComponentKind::RadioButton).designLines.empty());
    EXPECT_EQ(g.kind(ComponentKind::Label).designLines.size(), 1u);
    // The body text in the globals is also a working buffer and must not outlive the run.
    EXPECT_TRUE(g.pageBodyText.empty());
}

}  // namespace
}  // namespace tarvel
