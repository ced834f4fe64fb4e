// The 22 emitters on a started main window: components drawn from their
// templates as the creation step makes them, an editor text before and after.
#include "livecode/new_component_emitters.h"

#include "app/main_window.h"
#include "codegen/design_line_fixtures.h"
#include "core/component_record.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/code_editor.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tarvel {
namespace {

using K = ComponentKind;
using test::pageText;

// The pages as the two generators leave them, with one older component, and
// the new component's rule and block where the emitters put them.
std::string chinesePage(const std::string& rule = {}, const std::string& element = {}) {
    // The new rule goes between the title and the older rule, the new element between <内容> and the
    // older element. With both arguments left empty this is the page before an emitter runs, so
    // before and after differ by the two insertions alone.
    return pageText("<文件声明>\n<开头>\n<标题>我的页面</标题>\n") + rule +
           pageText("<样式表>\n#按钮9 {\n定位:绝对定位;\n左边:1px; 上边:2px;\n }\n</样式表>\n</开头>\n<内容>\n") + element +
           pageText("<定义元素 身份=按钮9>\n旧\n</定义元素>\n</内容>\n</文件声明>\n");
}

std::string englishPage(const std::string& rule = {}, const std::string& element = {}) {
    return pageText("<HTML>\n<HEAD>\n<TITLE>我的页面</TITLE>\n") + rule +
           pageText("<STYLE>\n#按钮9 {\nposition:absolute;\nleft:1px; top:2px;\n }\n</STYLE>\n</HEAD>\n<BODY>\n") +
           element + pageText("<DIV id=按钮9>\n旧\n</DIV>\n</BODY>\n</HTML>\n");
}

// A rule is six lines long, from <样式表> to </样式表>. The caret test below counts on that number when
// it works out how far the shown line moves.
std::string chineseRule(const char* name, const char* declarations) {
    return pageText("<样式表>\n#") + gb(name) + pageText(" {\n定位:绝对定位;\n") + gb(declarations) +
           pageText("\n }\n</样式表>\n");
}
std::string englishRule(const char* name, const char* declarations) {
    return pageText("<STYLE>\n#") + gb(name) + pageText(" {\nposition:absolute;\n") + gb(declarations) +
           pageText("\n }\n</STYLE>\n");
}
// An empty inner text leaves just the opening and closing lines, which is what the rectangle bar's
// row expects.
std::string chineseBlock(const char* name, const char* inner) {
    return pageText("<定义元素 身份=") + gb(name) + ">\r\n" + pageText(inner) + pageText("</定义元素>\n");
}
std::string englishBlock(const char* name, const char* inner) {
    return "<DIV id=" + gb(name) + ">\r\n" + pageText(inner) + "</DIV>\r\n";
}

using ByName = void (*)(std::string_view);
using ByControl = void (*)(ControlRef);

// One table row: a component to draw and what both modes must write for it. In a row either the
// two ByName emitters or the two ByControl emitters are set and the other pair is null. Radio
// buttons and check boxes use the control form, because they are named by a caption that two of
// them may share.
struct KindCase {
    K kind;
    const char* name;
    QRect geometry;
    ByName chineseByName;
    ByName englishByName;
    ByControl chineseByControl;
    ByControl englishByControl;
    const char* chineseDeclarations;
    const char* chineseInner;
    const char* englishDeclarations;
    const char* englishInner;
    // Runs on the drawn widget after its default caption is set and before its record is built, so
    // it can replace the caption and still be seen by the record. Left empty, the widget stays as
    // drawn.
    std::function<void(QWidget*)> prepare = {};
};

// Where the size is written depends on the kind. Labels, radio buttons, check boxes, text blocks
// and rectangle bars have width and height in the rule. Buttons, edit boxes and combo boxes have
// them in the element's style, and pictures, tables and players in the element's own attributes.
// Button and table appear twice, which works because the loop resets the kind's model for each
// row.
const KindCase kKinds[] = {
    {K::Label, "标签1", {40, 50, 120, 24}, emitNewLabelCodeChinese, emitNewLabelCodeEnglish, nullptr, nullptr,
     "左边:40px; 上边:50px; 宽度:120px; 高度:24px;", "标签1\n", "left:40px; top:50px; width:120px; height:24px;",
     "标签1\n"},
    {K::Button, "按钮1", {10, 80, 75, 23}, emitNewButtonCodeChinese, emitNewButtonCodeEnglish, nullptr, nullptr,
     "左边:10px; 上边:80px;", "<输入域 类型=普通按钮 值=按钮1 样式=宽度:75px;高度:23px; >\n", "left:10px; top:80px;",
     "<INPUT type=Button  value=按钮1 style=width:75px;height:23px; >\n"},
    {K::EditBox, "编辑框1", {8, 16, 120, 21}, emitNewEditBoxCodeChinese, emitNewEditBoxCodeEnglish, nullptr, nullptr,
     "左边:8px; 上边:16px;", "<输入域 类型=单行输入 样式=宽度:120px;高度:21px; >\n", "left:8px; top:16px;",
     "<INPUT type=Text style=width:120px;height:21px; >\n"},
    {K::PictureBox, "图片框1", {250, 60, 32, 24}, emitNewPictureBoxCodeChinese, emitNewPictureBoxCodeEnglish, nullptr,
     nullptr, "左边:250px; 上边:60px;", "<图片  宽度=32   高度=24  说明=XXX  路径=\"XXX\" >\n</图片>\n",
     "left:250px; top:60px;", "<IMG  width=32  height=24  alt=XXX  src=\"XXX\" >\n</IMG>\n"},
    {K::Table, "表格1", {560, 80, 128, 96}, emitNewTableCodeChinese, emitNewTableCodeEnglish, nullptr, nullptr,
     "左边:560px; 上边:80px;",
     "<表格  宽度=128  高度=96  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  右下颜色=#000000  "
     "背景颜色=#FFFFFF >\n<表格行><表格列>a</表格列><表格列>b</表格列><表格列>c</表格列></表格行>\n"
     "<表格行><表格列>d</表格列><表格列>e</表格列><表格列>f</表格列></表格行>\n</表格>\n",
     "left:560px; top:80px;",
     "<TABLE  width=128  height=96  border=1   cellspacing=1  framespacing=1  bordercolor=#000000  "
     "bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\n"
     "<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR>\n<TR><TD>d</TD><TD>e</TD><TD>f</TD></TR>\n</TABLE>\n",
     [](QWidget* w) {
         auto* grid = static_cast<CanvasTable*>(w);
         grid->setRowCount(2);
         grid->setColumnCount(3);
         const char* texts = "abcdef";
         // Fills row by row: i = 4 gives row 1, column 1, so "e" lands in the middle of the second
         // row, as the expected page has it.
         for (int i = 0; i < 6; ++i) grid->setText(i / 3, i % 3, QString(QChar(texts[i])));
     }},
    {K::RadioButton, "单选框1", {30, 60, 59, 24}, nullptr, nullptr, emitNewRadioButtonCodeChinese,
     emitNewRadioButtonCodeEnglish, "左边:30px; 上边:60px; 宽度:59px; 高度:24px;", "<输入域 类型=单选框 >\n",
     "left:30px; top:60px; width:59px; height:24px;", "<INPUT type=Radio >\n"},
    {K::CheckBox, "选择框1", {680, 216, 56, 24}, nullptr, nullptr, emitNewCheckBoxCodeChinese, emitNewCheckBoxCodeEnglish,
     "左边:680px; 上边:216px; 宽度:56px; 高度:24px;", "<输入域 类型=选择框 checked >\n",
     "left:680px; top:216px; width:56px; height:24px;", "<INPUT type=Checkbox checked >\n",
     [](QWidget* w) { static_cast<QAbstractButton*>(w)->setChecked(true); }},
    {K::ComboBox, "组合框1", {688, 240, 56, 20}, emitNewComboBoxCodeChinese, emitNewComboBoxCodeEnglish, nullptr, nullptr,
     "左边:688px; 上边:240px;", "<组合框 名称=无标题 样式=宽度:56px;高度:20px; >\n<选项  值=无标题 >\n项目\n</组合框>\n",
     "left:688px; top:240px;", "<SELECT name=无标题 style=width:56px;height:20px; >\n<OPTION  value=无标题 >\n项目\n</SELECT>\n"},
    {K::Player, "播放器1", {696, 272, 32, 24}, emitNewPlayerCodeChinese, emitNewPlayerCodeEnglish, nullptr, nullptr,
     "左边:696px; 上边:272px;",
     "<多媒体   宽度=32   高度=24  路径=\"媒体地址\"  开始时间=1   音量=20  风格=正常面板  自动播放=真  循环播放=假  "
     "隐藏画面=假 >\n</多媒体>\n",
     "left:696px; top:272px;",
     "<EMBED  width=32  height=24  src=\"媒体地址\"  starttime=1   volume=20 controls=console autostart=true "
     "loop=false hidden=false >\n</EMBED>\n"},
    {K::TextBlock, "文本框1", {592, 216, 45, 48}, emitNewTextBlockCodeChinese, emitNewTextBlockCodeEnglish, nullptr,
     nullptr, "左边:592px; 上边:216px; 宽度:45px; 高度:48px;",
     "<设置文字  颜色=#000000  字体=默认 大小=默认 >\n甲<换行> \n乙<换行> \n</设置文字>\n",
     "left:592px; top:216px; width:45px; height:48px;",
     "<FONT  color=#000000  face=默认 size=默认 >\n甲<BR> \n乙<BR> \n</FONT>\n",
     [](QWidget* w) { setControlText(w, gb("甲\r\n乙")); }},
    // A caption with blanks and quotes, a cell that reads like the table's end.
    {K::Button, "按钮1", {10, 80, 75, 23}, emitNewButtonCodeChinese, emitNewButtonCodeEnglish, nullptr, nullptr,
     "左边:10px; 上边:80px;", "<输入域 类型=普通按钮 值=\"Log &quot;in&quot;\" 样式=宽度:75px;高度:23px; >\n",
     "left:10px; top:80px;", "<INPUT type=Button  value=\"Log &quot;in&quot;\" style=width:75px;height:23px; >\n",
     [](QWidget* w) { setControlText(w, "Log \"in\""); }},
    {K::Table, "表格1", {560, 80, 128, 96}, emitNewTableCodeChinese, emitNewTableCodeEnglish, nullptr, nullptr,
     "左边:560px; 上边:80px;",
     "<表格  宽度=128  高度=96  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  右下颜色=#000000  "
     "背景颜色=#FFFFFF >\n<表格行><表格列>&lt;/表格&gt;</表格列></表格行>\n</表格>\n",
     "left:560px; top:80px;",
     "<TABLE  width=128  height=96  border=1   cellspacing=1  framespacing=1  bordercolor=#000000  "
     "bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\n<TR><TD>&lt;/表格&gt;</TD></TR>\n</TABLE>\n",
     [](QWidget* w) {
         auto* grid = static_cast<CanvasTable*>(w);
         grid->setRowCount(1);
         grid->setColumnCount(1);
         // The cell text must come out as &lt;/表格&gt;, so that the page keeps one real closing tag
         // for the table.
         grid->setText(0, 0, QString::fromUtf8("</表格>"));
     }},
    {K::RectBar, "矩形条1", {568, 24, 40, 40}, emitNewRectBarCodeChinese, emitNewRectBarCodeEnglish, nullptr, nullptr,
     "左边:568px; 上边:24px; 宽度:40px; 高度:40px; 背景颜色:#FFFFFF;", "",
     "left:568px; top:24px; width:40px; height:40px; background-color:#FFFFFF;", ""},
};

// Checks the emitters that add one new component to a page already in the editor. A test draws the
// component, which fills the globals the emitters read, puts a page in with startWith, calls the
// emitter and compares the whole editor text. The order matters: the component has to be listed
// and recorded before its emitter is called. The globals are shared by the process, so they are
// initialised on both sides of a test.
class NewComponentEmitters : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        initGlobals();
        start();
        editor = window().HTML_代码编辑框;
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        initGlobals();
    }

    // As the creation step makes a component: template copy, tag, caption,
    // control list, current component, item list and record.
    ControlRef draw(K kind, QRect geometry, const std::function<void(QWidget*)>& prepare = {}) {
        // The widget's state goes into the record last, so whatever is to show in the page has to
        // be set before that point.
        KindModel& model = globals().kind(kind);
        const ControlRef ref = copyComponentTemplate(kind);
        QWidget* w = controlWidget(ref);
        // The counter goes up before it is used, so the first component after a reset has tag "1"
        // and is called 标签1, 按钮1 and so on, the names the table expects.
        const std::string tag = std::to_string(++model.counter);
        const std::string name = kindWord(kind) + tag;
        setTag(w, tag);
        w->setGeometry(geometry);
        // These four kinds get their name as caption here; the others keep what the template gave
        // them unless prepare changes it.
        if (kind == K::Label || kind == K::Button || kind == K::RadioButton || kind == K::CheckBox)
            setControlText(w, name);
        // Placed between caption and record on purpose: the button case swaps the caption for Log
        // "in", and the record built below must read that text.
        if (prepare) prepare(w);
        model.controls.push_back(ref);
        model.current = ref;
        // The item list starts with the component's name and has one item, 项目, which is the single
        // option in the combo box's expected element.
        if (kind == K::ComboBox) globals().comboBoxItemLists.push_back(name + gb("|项目"));
        model.records.push_back(buildNewRecord(kind, readComponentState(kind, w), kindWord(kind), gb("单行输入")));
        return ref;
    }

    // Setting the text can itself be an undo step, so the undo history is emptied afterwards. From
    // then on canUndo tells whether an emitter has written anything.
    void startWith(const std::string& page) {
        editor->setGbText(page);
        editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }

    CodeEditor* editor = nullptr;
};

// What one mode's side of a case reads.
struct ModeSide {
    ByName byName;
    ByControl byControl;
    std::string before;
    std::string after;
};

// Picks one mode's emitters and pages from a row. The page after is the page before with the row's
// rule and block inserted, so a stray change anywhere else in the text also fails the comparison.
ModeSide sideOf(const KindCase& c, CodeMode mode) {
    if (mode == CodeMode::Chinese)
        return {c.chineseByName, c.chineseByControl, chinesePage(),
                chinesePage(chineseRule(c.name, c.chineseDeclarations), chineseBlock(c.name, c.chineseInner))};
    return {c.englishByName, c.englishByControl, englishPage(),
            englishPage(englishRule(c.name, c.englishDeclarations), englishBlock(c.name, c.englishInner))};
}

TEST_F(NewComponentEmitters, EveryKindInBothModes) {
    for (const CodeMode mode : {CodeMode::Chinese, CodeMode::English}) {
        // The mode is switched once, by a real click, after all the Chinese rows are done. A
        // second click would switch it back.
        if (mode == CodeMode::English) window().英文模式_选择框->click();
        for (const KindCase& c : kKinds) {
            SCOPED_TRACE(std::string(c.name) + (mode == CodeMode::Chinese ? " Chinese" : " English"));
            // Empties the kind's controls and records and sets its counter back, so the component
            // drawn next is number 1 again. Without it the second button row, or any row in the
            // second mode, would draw 按钮2 while the table asks for 按钮1.
            globals().kind(c.kind) = KindModel{};
            const ControlRef ref = draw(c.kind, c.geometry, c.prepare);
            const ModeSide side = sideOf(c, mode);
            startWith(side.before);
            // One of the two pointers is null in each row, so a single emitter runs.
            if (side.byName) side.byName(gb(c.name));
            if (side.byControl) side.byControl(ref);
            EXPECT_EQ(editor->gbText(), side.after);
            // The design lines are scratch data; an emitter has to clear them, or the next one
            // would find this component's lines as well.
            EXPECT_TRUE(globals().kind(c.kind).designLines.empty());
        }
    }
}

// 标签1 is the beginning of 标签12, so a search for the bare name would also hit the longer one. Each
// name must yield its own rule and element and nothing of the other's.
TEST_F(NewComponentEmitters, WholeNamesOnly) {
    draw(K::Label, {40, 50, 120, 24});
    // draw adds one before use, so 11 here makes the next label 标签12.
    globals().kind(K::Label).counter = 11;
    draw(K::Label, {40, 90, 120, 24});  // 标签12
    startWith(chinesePage());
    emitNewLabelCodeChinese(gb("标签1"));
    EXPECT_EQ(editor->gbText(), chinesePage(chineseRule("标签1", "左边:40px; 上边:50px; 宽度:120px; 高度:24px;"),
                                            chineseBlock("标签1", "标签1\n")));
    // Starts from the plain page again; otherwise the first label's code would still be in the
    // text being compared.
    startWith(chinesePage());
    emitNewLabelCodeChinese(gb("标签12"));
    EXPECT_EQ(editor->gbText(), chinesePage(chineseRule("标签12", "左边:40px; 上边:90px; 宽度:120px; 高度:24px;"),
                                            chineseBlock("标签12", "标签12\n")));
}

// Both boxes end up with the name 选择框2, so the name can't tell which one is meant. The control
// passed in decides, and the top position and the checked state show which box was read.
TEST_F(NewComponentEmitters, TwoCheckBoxesWithOneCaptionGiveOneElementEach) {
    const ControlRef older = draw(K::CheckBox, {10, 10, 56, 24});
    // Only the newer box is checked; the word checked in the output therefore marks it.
    const ControlRef newer = draw(K::CheckBox, {10, 40, 56, 24},
                                  [](QWidget* w) { static_cast<QAbstractButton*>(w)->setChecked(true); });
    setControlText(controlWidget(older), gb("选择框2"));  // the user gave the older one the new one's caption
    startWith(chinesePage());
    emitNewCheckBoxCodeChinese(newer);
    EXPECT_EQ(editor->gbText(), chinesePage(chineseRule("选择框2", "左边:10px; 上边:40px; 宽度:56px; 高度:24px;"),
                                            chineseBlock("选择框2", "<输入域 类型=选择框 checked >\n")));
    // The same call with the older control must give top 10px and no checked, although the name in
    // the page is the same.
    startWith(chinesePage());
    emitNewCheckBoxCodeChinese(older);
    EXPECT_EQ(editor->gbText(), chinesePage(chineseRule("选择框2", "左边:10px; 上边:10px; 宽度:56px; 高度:24px;"),
                                            chineseBlock("选择框2", "<输入域 类型=选择框 >\n")));
}

TEST_F(NewComponentEmitters, TwoRadioButtonsWithOneCaptionInEnglishMode) {
    window().英文模式_选择框->click();
    // Here the older button is the checked one, the reverse of the check box test. If the emitter
    // took the first control with a matching caption, checked would show up in the newer one's
    // element.
    const ControlRef older = draw(K::RadioButton, {10, 10, 59, 24},
                                  [](QWidget* w) { static_cast<QAbstractButton*>(w)->setChecked(true); });
    const ControlRef newer = draw(K::RadioButton, {10, 40, 59, 24});
    setControlText(controlWidget(older), gb("单选框2"));
    startWith(englishPage());
    emitNewRadioButtonCodeEnglish(newer);
    EXPECT_EQ(editor->gbText(), englishPage(englishRule("单选框2", "left:10px; top:40px; width:59px; height:24px;"),
                                            englishBlock("单选框2", "<INPUT type=Radio >\n")));
}

// The rule and the element go into two separate places, yet one undo has to take both out again.
TEST_F(NewComponentEmitters, UndoRestoresThePageInOneStep) {
    draw(K::Button, {10, 80, 75, 23});
    startWith(chinesePage());
    // Makes sure that the undo below can only reach the emitter's change and not the loading of
    // the page.
    ASSERT_FALSE(editor->canUndo());
    emitNewButtonCodeChinese(gb("按钮1"));
    // Without this check an emitter that wrote nothing would pass the comparison after the undo.
    ASSERT_NE(editor->gbText(), chinesePage());
    editor->undo();
    EXPECT_EQ(editor->gbText(), chinesePage());
    // Nothing may be left to undo, so the insertion was a single step.
    EXPECT_FALSE(editor->canUndo());
}

TEST_F(NewComponentEmitters, CaretSelectionAndShownLineStayWithTheirText) {
    draw(K::Button, {10, 80, 75, 23});
    startWith(chinesePage());
    const std::string before = editor->utf8Text();
    // Scintilla counts positions in bytes, so the offset is taken from the UTF-8 text; an offset
    // into the GB text would point elsewhere once Chinese characters come before it.
    const int old = static_cast<int>(before.find("身份=按钮9"));
    const int oldEnd = old + static_cast<int>(std::string("身份=按钮9").size());
    editor->selectRange(oldEnd, old);  // selected from the right: the caret at its left end
    editor->setFirstVisibleLine(4);    // the old rule's selector line, below the title line
    emitNewButtonCodeChinese(gb("按钮1"));
    const int caret = editor->caretPos();
    // Both insertions lie above the selection, so its position grows. Reading the same number of
    // bytes from the new caret must give the same text.
    EXPECT_EQ(editor->rangeUtf8(caret, caret + (oldEnd - old)), "身份=按钮9");
    EXPECT_EQ(editor->selectionStartPos(), caret);
    EXPECT_EQ(editor->selectionEndPos(), caret + (oldEnd - old));
    EXPECT_EQ(editor->lineUtf8(editor->firstVisibleLine()), "#按钮9 {\r\n");
    EXPECT_EQ(editor->firstVisibleLine(), 4 + 6);  // the new rule's six lines came above it
}

TEST_F(NewComponentEmitters, NothingToWriteLeavesTheEditorAlone) {
    // This text has no line end at its close. A written page would gain one, as the next test
    // shows, so an exact match means that the emitter left before writing.
    const std::string handTyped = gb("no anchors here");
    startWith(handTyped);
    emitNewLabelCodeChinese(gb("标签1"));  // no label at all
    EXPECT_EQ(editor->gbText(), handTyped);
    draw(K::Label, {40, 50, 120, 24});
    // Now a label exists, so the emitter has design lines to look through, but none of them
    // belongs to 标签2.
    emitNewLabelCodeChinese(gb("标签2"));  // a name no design line carries
    EXPECT_EQ(editor->gbText(), handTyped);
    EXPECT_TRUE(globals().kind(K::Label).designLines.empty());
    // An empty undo history shows that the text was not merely rewritten with the same content.
    EXPECT_FALSE(editor->canUndo());
}

// The component is found, but the page has no place for its rule or its element, so neither is
// inserted. The text is still written back line by line, and the last line "b" gets the line end
// it lacked.
TEST_F(NewComponentEmitters, APageWithoutAnchorsGetsItsLinesEndedOnly) {
    draw(K::Label, {40, 50, 120, 24});
    startWith(gb("a\r\nb"));
    emitNewLabelCodeChinese(gb("标签1"));
    EXPECT_EQ(editor->gbText(), gb("a\r\nb\r\n"));
}

}  // namespace
}  // namespace tarvel
