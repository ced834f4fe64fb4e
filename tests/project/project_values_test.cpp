// Values that hold the project formats' separators, lines that only look like
// design lines, and radio buttons and check boxes whose caption changed:
// through save, open and save again.
#include "project/html_project_files.h"

#include "core/component_record.h"
#include "core/design_line.h"
#include "core/globals.h"
#include "core/page_design.h"
#include "app/main_window.h"
#include "designer/canvas_table.h"
#include "designer/component_creation.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/component_rebuild.h"
#include "project/project_file_layout.h"
#include "project/project_window_fixture.h"
#include "support/grid_typing.h"
#include "support/main_window_fixture.h"
#include "support/shown_caption.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace tarvel {
namespace {

using K = ComponentKind;

// Together these build design lines by hand: the name, then nameSep(), then each value led in by
// sep(), as in 按钮2|qarnvet名称|$qarnvet& 句柄=1.
std::string sep() { return "$qarnvet&"; }
std::string nameSep() { return gb("|qarnvet名称|"); }

// A line counts as a design line only with the name separator. Its kind comes from the leading
// name, or, for radio buttons and check boxes that begin with their caption, from the code name
// stored under 名称=.
TEST(DesignLineKindOf, NeedsTheNameSeparatorAndKnowsRenamedRadioAndCheckBoxes) {
    struct Row {
        const char* name;
        std::string line;
        std::optional<K> kind;
        std::string number;
    };
    // In the rows about the last name, 选择框2 comes first and would give a check box. The last entry
    // decides: 单选框3= is no code name, so there is no kind at all, while 单选框3 gives radio button 3.
    const Row rows[] = {
        {"button", gb("按钮2") + nameSep() + sep() + gb(" 句柄=1"), K::Button, "2"},
        {"content line", gb("按钮2 的说明"), std::nullopt, ""},
        {"renamed radio", gb("是") + nameSep() + sep() + gb(" 值=是") + sep() + gb(" 名称=单选框3"), K::RadioButton, "3"},
        {"renamed check", gb("同意") + nameSep() + sep() + gb(" 名称=选择框12"), K::CheckBox, "12"},
        {"radio caption after its name", gb("单选框1号") + nameSep() + sep() + gb(" 名称=单选框1"), K::RadioButton, "1"},
        {"old radio", gb("单选框4") + nameSep() + sep() + gb(" 值=单选框4"), K::RadioButton, "4"},
        {"no number", gb("是") + nameSep() + sep() + gb(" 名称=单选框"), std::nullopt, ""},
        {"the last name counts", gb("是") + nameSep() + sep() + gb(" 名称=选择框2") + sep() + gb(" 名称=单选框3="),
         std::nullopt, ""},
        {"the last name counts, a number", gb("是=") + nameSep() + sep() + gb(" 名称=选择框2") + sep() + gb(" 名称=单选框3"),
         K::RadioButton, "3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(designLineKind(r.line), r.kind);
        // The number is asked for only when a kind was found, since the function needs that kind
        // as its input.
        if (r.kind) {
            EXPECT_EQ(designLineNumberText(*r.kind, r.line, splitDesignLine(r.line)[0]), r.number);
        }
    }
}

// The tests compare the files of a first save with those of a second save made after reopening, so
// a value that is changed on the way in or out shows up as a difference.
class ProjectValues : public test::ProjectWindowTest {
protected:
    void trigger(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
    // A missing file is passed on as empty bytes and so fails in the caller's comparison.
    std::string projectText(const char* name) {
        return decryptData(readFileBytes(htmlDir() + name).value_or(""), *filePassword());
    }
    // Does not save by itself, so a test can read the files of the first save before the load.
    // Editor and canvas are cleared so that nothing old can pass for loaded content.
    void reopen(const char* name) {
        window().HTML_代码编辑框->clear();
        clearDesignCanvas();
        loadHtmlProjectFile(window(), htmlDir() + name);
    }
    // The project text with the 句柄 values dropped (a load gives new handles).
    static std::string withoutHandles(std::string text) {
        // Only the digits go, the key stays, and the search continues behind it. Each handle must
        // be followed by a further value, because the cut runs to the next dollar sign.
        const std::string key = gb(" 句柄=");
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size()))
            text.erase(at + key.size(), text.find('$', at) - at - key.size());
        return text;
    }
    // Looked up anew at each call, because a reopen replaces the table; a pointer taken before it
    // would be stale.
    CanvasTable* table() { return canvasTableOf(controlWidget(globals().kind(K::Table).current)); }
};

// Each value contains something the loader itself searches for. Stored as typed, it would split a
// field, end the design part early or add components that were never drawn.
TEST_F(ProjectValues, ValuesHoldingSeparatorsComeBackUnchanged) {
    MainWindow& w = started();
    DesignerWindow& d = *w.designerWindow();
    const std::string marker = codeMarker();
    // The title holds both the value separator and the marker that divides design from code.
    const std::string title = gb("我的$qarnvet&页") + marker;
    d.setCaption(fromGb(title));
    setControlText(draw(K::Label, 10, 10), gb("甲$qarnvet&乙"));
    setControlText(draw(K::Button, 10, 60), gb("丙|qarnvet名称|丁"));
    setControlText(draw(K::Button, 10, 110), "|");
    // The lines imitate, in turn, the marker, a label's design line, the window line and the mode
    // line. All of them have to stay plain text of the edit box.
    const std::string content = gb("第一行\r\n") + marker + gb("\r\n标签9|qarnvet名称|\r\n窗口1\r\nqarnvet|英文模式");
    setControlText(draw(K::EditBox, 200, 10), content);
    setControlText(draw(K::TextBlock, 200, 60), gb("文本\r\n第二行"));
    CanvasTable* grid = canvasTableOf(draw(K::Table, 300, 200));
    ASSERT_NE(grid, nullptr);
    // The cells hold dashes, one of them nothing else, and a line break, all of which must stay
    // inside their cell.
    grid->setText(0, 0, "2024-01-01");
    grid->setText(0, 1, QString::fromUtf8("两\r\n行"));
    grid->setText(1, 0, "-");
    // Kept for comparison after the reopen, as a cell taken apart on loading could change the
    // number of columns.
    const int columns = grid->columnCount();
    w.HTML_代码编辑框->setGbText(gb("<标题>代码</标题>\r\n"));
    w.项目_高级选择夹->setTabText(0, "v.ZivHTML");
    trigger("保存.ZivHTML");
    const std::string first = projectText("v.ZivHTML");
    const std::string firstSide = readFileBytes(htmlDir() + "v.JM").value_or("");

    reopen("v.ZivHTML");
    Globals& g = globals();
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), gb("<标题>代码</标题>\r\n"));
    EXPECT_EQ(toGb(d.caption()), title);
    ASSERT_EQ(g.kind(K::Label).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::Label).current)), gb("甲$qarnvet&乙"));
    ASSERT_EQ(g.kind(K::Button).controls.size(), 2u);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::Button).controls[0])), gb("丙|qarnvet名称|丁"));
    EXPECT_EQ(controlText(controlWidget(g.kind(K::Button).controls[1])), "|");
    ASSERT_EQ(g.kind(K::EditBox).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::EditBox).current)), content);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::TextBlock).current)), gb("文本\r\n第二行"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->columnCount(), columns);
    EXPECT_EQ(table()->text(0, 0), "2024-01-01");
    EXPECT_EQ(table()->text(0, 1), QString::fromUtf8("两\r\n行"));
    EXPECT_EQ(table()->text(1, 0), "-");
    // Runs over the kinds in listOrder(): a component without its record, or a record without its
    // component, makes the two sizes differ.
    for (const K kind : listOrder()) EXPECT_EQ(g.kind(kind).controls.size(), g.kind(kind).records.size()) << kindWord(kind);
    // The edit box mentions 标签9; had that line been taken for a label, the counter would not be 1.
    EXPECT_EQ(g.kind(K::Label).counter, 1);

    trigger("保存.ZivHTML");
    EXPECT_EQ(withoutHandles(projectText("v.ZivHTML")), withoutHandles(first));
    // The side file is compared whole, with nothing dropped from it.
    EXPECT_EQ(readFileBytes(htmlDir() + "v.JM").value_or(""), firstSide);
}

// A renamed radio button or check box no longer starts its line with its code name, so kind and
// number must come back by another way. The second radio button keeps its code name as caption, to
// cover both forms in one project.
TEST_F(ProjectValues, RenamedRadioButtonsAndCheckBoxesAreRebuilt) {
    MainWindow& w = started();
    setControlText(draw(K::RadioButton, 10, 10), gb("是"));
    setControlText(draw(K::RadioButton, 10, 60), gb("单选框2"));
    setControlText(draw(K::CheckBox, 10, 110), gb("同意"));
    w.项目_高级选择夹->setTabText(0, "r.ZivHTML");
    trigger("保存.ZivHTML");
    const std::string first = projectText("r.ZivHTML");
    reopen("r.ZivHTML");
    Globals& g = globals();
    ASSERT_EQ(g.kind(K::RadioButton).controls.size(), 2u);
    QWidget* yes = controlWidget(g.kind(K::RadioButton).controls[0]);
    EXPECT_EQ(controlText(yes), gb("是"));
    // The tag is the number from the code name, not something read from the caption 是.
    EXPECT_EQ(tagOf(yes), "1");
    EXPECT_EQ(tagOf(controlWidget(g.kind(K::RadioButton).controls[1])), "2");
    ASSERT_EQ(g.kind(K::CheckBox).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::CheckBox).current)), gb("同意"));
    EXPECT_EQ(tagOf(controlWidget(g.kind(K::CheckBox).current)), "1");
    // The counter must reach the highest number in use, so that the next radio button drawn
    // becomes 3 and not a second 1 or 2.
    EXPECT_EQ(g.kind(K::RadioButton).counter, 2);
    trigger("保存.ZivHTML");
    EXPECT_EQ(withoutHandles(projectText("r.ZivHTML")), withoutHandles(first));
    // A caption that is still the code name writes the line as it always was.
    EXPECT_NE(first.find(gb("单选框2|qarnvet名称|")), std::string::npos);
    EXPECT_EQ(first.find(gb(" 名称=单选框2")), std::string::npos);
}

// In a Qt button's text an ampersand marks the shortcut letter: A&B set as it is shows AB, and &&甲
// shows &甲. Captions therefore need doubling on the way to the widget and undoing on the way back.
TEST_F(ProjectValues, CaptionsHoldingAnAmpersandAreRebuiltAsTyped) {
    MainWindow& w = started();
    setControlText(draw(K::Button, 10, 10), "A&B");
    setControlText(draw(K::RadioButton, 10, 60), gb("是&否"));
    setControlText(draw(K::CheckBox, 10, 110), gb("&&甲"));
    w.项目_高级选择夹->setTabText(0, "a.ZivHTML");
    trigger("保存.ZivHTML");
    reopen("a.ZivHTML");
    const struct {
        K kind;
        const char* caption;
    } rebuilt[] = {{K::Button, "A&B"}, {K::RadioButton, "是&否"}, {K::CheckBox, "&&甲"}};
    for (const auto& r : rebuilt) {
        SCOPED_TRACE(r.caption);
        ASSERT_EQ(globals().kind(r.kind).controls.size(), 1u);
        auto* b = qobject_cast<QAbstractButton*>(controlWidget(globals().kind(r.kind).controls[0]));
        ASSERT_NE(b, nullptr);
        // Checks both sides: what the button displays, and what controlText() gives back for the
        // next save.
        EXPECT_TRUE(test::showsAsTyped(*b, QString::fromUtf8(r.caption)));
        EXPECT_EQ(controlText(b), gb(r.caption));
    }
}

// The edit box's lines begin with the combo boxes' names; its block comes
// first in the side file.
TEST_F(ProjectValues, ComboBoxesBesideAnEditBoxLineNamingThemKeepTheirItems) {
    // The name 组合框1 is also the beginning of 组合框12, so a search for the bare name could hit the
    // edit box's text or the other box's list.
    MainWindow& w = started();
    setControlText(draw(K::EditBox, 10, 10), gb("请选择\r\n组合框1里选城市\r\n组合框12在下面"));
    Globals& g = globals();
    draw(K::ComboBox, 10, 100);
    g.comboBoxItemLists.back() = gb("组合框1|北京|上海|");
    // Raises the counter so that the next combo box drawn gets number 12.
    g.kind(K::ComboBox).counter = 11;
    draw(K::ComboBox, 10, 150);
    g.comboBoxItemLists.back() = gb("组合框12|广州|");
    w.项目_高级选择夹->setTabText(0, "c.ZivHTML");
    trigger("保存.ZivHTML");
    const std::string firstSide = readFileBytes(htmlDir() + "c.JM").value_or("");
    // Confirms that the lists really are in the side file, before the reopen is expected to
    // restore them.
    ASSERT_NE(firstSide.find(gb("北京|上海|")), std::string::npos);

    reopen("c.ZivHTML");
    EXPECT_EQ(g.comboBoxItemLists, (std::vector<std::string>{gb("组合框1|北京|上海|"), gb("组合框12|广州|")}));
    trigger("保存.ZivHTML");
    EXPECT_EQ(readFileBytes(htmlDir() + "c.JM").value_or(""), firstSide);
}

// A combo-box item holding the item separator is one item in the side file
// and after an open.
TEST_F(ProjectValues, AComboItemHoldingABarComesBackAsOneItem) {
    MainWindow& w = started();
    Globals& g = globals();
    QWidget* box = draw(K::ComboBox, 10, 100);
    // joinComboItems() escapes the bar inside c|d, so the joined text can still be split at its
    // bars. The list in the globals keeps this escaped form, before and after the reopen.
    const std::string items = joinComboItems({"c|d", gb("北京")});
    g.comboBoxItemLists.back() = gb("组合框1|") + items;
    // The list in the globals and the items shown by the widget are separate, so both are set.
    showComboItems(box, items);
    w.项目_高级选择夹->setTabText(0, "c.ZivHTML");
    trigger("保存.ZivHTML");
    const std::string firstSide = readFileBytes(htmlDir() + "c.JM").value_or("");
    ASSERT_NE(firstSide.find(gb("北京")), std::string::npos);
    EXPECT_EQ(firstSide.find("c|d"), std::string::npos) << "the bar inside the item is escaped";

    reopen("c.ZivHTML");
    ASSERT_EQ(g.comboBoxItemLists, std::vector<std::string>{gb("组合框1|") + items});
    auto* shown = qobject_cast<QComboBox*>(controlWidget(g.kind(K::ComboBox).current));
    ASSERT_NE(shown, nullptr);
    // Split at every bar, the list would give three items, c, d and 北京, instead of two.
    ASSERT_EQ(shown->count(), 2);
    EXPECT_EQ(shown->itemText(0).toStdString(), "c|d");
    trigger("保存.ZivHTML");
    EXPECT_EQ(readFileBytes(htmlDir() + "c.JM").value_or(""), firstSide);
}

// After an open, a radio button or check box whose caption is not its code
// name keeps one record: a grid edit replaces the rebuilt one.
TEST_F(ProjectValues, AGridEditOfARenamedRadioOrCheckBoxAfterAnOpenReplacesItsRecord) {
    // The record has to be found under the code name, 单选框1, although the widget's caption is 是. A
    // search by caption would miss it and add a second record.
    MainWindow& w = started();
    setControlText(draw(K::RadioButton, 10, 10), gb("是"));
    setControlText(draw(K::CheckBox, 10, 110), gb("同意"));
    w.项目_高级选择夹->setTabText(0, "g.ZivHTML");
    trigger("保存.ZivHTML");
    reopen("g.ZivHTML");
    w.show();
    // The property page has to be in front and the grid enabled before anything can be typed into
    // it.
    w.功能高级选择夹->setCurrentIndex(kPropertyFunctionPage);
    w.高级表格1->setEnabled(true);
    for (const K kind : {K::RadioButton, K::CheckBox}) {
        SCOPED_TRACE(gbToUtf8(kindWord(kind)));
        KindModel& m = globals().kind(kind);
        // Loads the component's properties into the grid, so the typing that follows edits this
        // component and not the one before.
        makeComponentCurrent(kind, m.current);
        test::typeIntoGrid(*w.高级表格1, 2, "33");
        ASSERT_EQ(m.records.size(), 1u);
        const std::vector<std::string> fields = recordFields(m.records[0]);
        EXPECT_EQ(fields[0], kindWord(kind) + "1");
        // Only the presence of the new value is checked, not its place in the record.
        EXPECT_NE(std::find(fields.begin(), fields.end(), "33"), fields.end()) << m.records[0];
    }
}

// A project written before values were escaped: the edit box's content runs
// over the following lines, one of them equal to the marker, and the title
// holds the marker text.
TEST_F(ProjectValues, AnOldMultiLineContentIsNeverTakenForDesignLines) {
    // Both files are written by hand in the unescaped form and opened directly. The loader has to
    // tell the real design lines from content that looks just like them.
    MainWindow& w = started();
    const std::string marker = codeMarker();
    // The content holds the marker alone on a line, a complete line for 按钮7 and a mode line: three
    // places where reading could stop or go wrong.
    const std::string content = gb("一\r\n") + marker + gb("\r\n按钮7|qarnvet名称|$qarnvet& 句柄=1\r\nqarnvet|英文模式");
    std::string design = gb("编辑框1") + nameSep();
    for (const char* f : {" 句柄=5", " 左边=10", " 上边=20", " 宽度=100", " 高度=50", " 可视=真", " 输入方式=多行输入",
                          " 行数=1", " 列数=10"})
        design += sep() + gb(f);
    design += sep() + gb(" 内容=") + content + "\r\n";
    // A real label follows the multi-line content, to show that reading picks up again after it.
    design += gb("标签1") + nameSep();
    for (const char* f : {" 句柄=6", " 名称=标签", " 左边=1", " 上边=2", " 宽度=30", " 高度=20", " 值=后面", " 可视=真",
                          " 网页地址=XXX"})
        design += sep() + gb(f);
    // The title is the last value of the window line and ends with the marker text, so the marker
    // occurs here once more before the code part starts.
    design += "\r\n" + gb("窗口1$qarnvet& 左边=0$qarnvet& 顶边=0$qarnvet& 宽度=640$qarnvet& 高度=480$qarnvet& 颜色=#FFFFFF16777215"
                          "$qarnvet& 背景图地址=$qarnvet& 窗口标题=标题") + marker + "\r\n";
    design += gb("qarnvet|中文模式") + "\r\n";
    // The side file carries the same content between a start and an end mark, each led by the
    // component's name.
    const std::string side = gb("编辑框1qarnvet开始#￥%*") + content + gb("编辑框1qarnvet结束#￥%*") + "\r\n";
    ASSERT_TRUE(writeFileBytes(htmlDir() + "old.ZivHTML", *projectFileBytes(design, gb("<代码>"))));
    ASSERT_TRUE(writeFileBytes(htmlDir() + "old.JM", side));
    loadHtmlProjectFile(w, htmlDir() + "old.ZivHTML");
    Globals& g = globals();
    EXPECT_EQ(g.kind(K::EditBox).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::EditBox).current)), content);
    // The line for 按钮7 inside the content has produced no button.
    EXPECT_TRUE(g.kind(K::Button).controls.empty());
    ASSERT_EQ(g.kind(K::Label).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::Label).current)), gb("后面"));
    EXPECT_EQ(toGb(w.designerWindow()->caption()), gb("标题") + marker);
    EXPECT_EQ(w.designerWindow()->窗口画板->size(), QSize(640, 480));
    // The code part starts behind the real dividing marker, not behind the one in the content or
    // the one in the title.
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), gb("<代码>"));
}

}  // namespace
}  // namespace tarvel
