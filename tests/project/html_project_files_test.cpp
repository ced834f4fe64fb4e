// The HTML project's files: the design line's values, the side text's
// blocks, and the save, open and save-as of a whole page.
#include "project/html_project_files.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "app/widget_colours.h"
#include "core/component_record.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/component_creation.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/component_rebuild.h"
#include "project/dialect_files.h"
#include "project/open_by_extension.h"
#include "project/project_file_layout.h"
#include "project/project_window_fixture.h"
#include "project/unsaved_work.h"
#include "properties/cell_edit.h"
#include "properties/grid_cells.h"
#include "livecode/preview.h"
#include "support/full_folder.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace tarvel {
namespace {

using K = ComponentKind;
using test::DialogScope;

std::string sep() { return gb("$qarnvet&"); }
std::string nameSep() { return gb("|qarnvet名称|"); }
std::string block(const char* name, const std::string& content) {
    return gb(name) + gb("qarnvet开始#￥%*") + content + gb(name) + gb("qarnvet结束#￥%*");
}

TEST(DesignLineKind, RecognisesKindWordsAndNeedsTheSeparator) {
    const struct {
        const char* line;
        std::optional<K> kind;
    } cases[] = {
        {"标签3|qarnvet名称|$qarnvet& 句柄=1", K::Label},
        {"标签3$qarnvet& 句柄=1", std::nullopt},
        {"组合框2$qarnvet& 句柄=1", std::nullopt},
        {"组合框2|qarnvet名称|$qarnvet& 句柄=1", K::ComboBox},
        {"按钮12|qarnvet名称|$qarnvet&", K::Button},
        // Without the separator a line is some other text that starts with a kind word.
        {"按钮12$qarnvet&", std::nullopt},
        {"编辑框1", std::nullopt},
        {"编辑框1|qarnvet名称|", K::EditBox},
        {"单选框1|qarnvet名称|", K::RadioButton},
        {"选择框1|qarnvet名称|", K::CheckBox},
        {"播放器1|qarnvet名称|", K::Player},
        {"文本框1|qarnvet名称|", K::TextBlock},
        {"表格3|qarnvet名称|", K::Table},
        {"矩形条1|qarnvet名称|", K::RectBar},
        {"图片框1|qarnvet名称|", K::PictureBox},
        {"窗口1$qarnvet& 左边=0", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(designLineKind(gb(c.line)), c.kind) << c.line;
}

TEST(DesignLineValues, NameBeforeTheSeparatorAndTextAfterTheFirstEquals) {
    const std::string line = gb("标签1") + nameSep() + sep() + gb(" 句柄=77") + sep() + gb(" 名称=标签") + sep() +
                             gb(" 左边=5") + sep() + gb(" 上边=6") + sep() + gb(" 宽度=7") + sep() + gb(" 高度=8") +
                             sep() + gb(" 值=你好") + sep() + gb(" 可视=真") + sep() + gb(" 网页地址=a.asp?x=1&y=2");
    const std::vector<std::string> fields = designFields(line);
    ASSERT_EQ(fields.size(), 10u);
    const std::vector<std::string> values = designLineValues(fields, 10);
    EXPECT_EQ(values[0], gb("标签1"));
    EXPECT_EQ(values[1], "77");
    EXPECT_EQ(values[7], gb("你好"));
    EXPECT_EQ(values[9], "a.asp?x=1&y=2");
    EXPECT_EQ(componentNumberText(K::Label, fields[0]), "1");
    EXPECT_EQ(rebuiltRecord(values, gb("标签1"), 500), gb("标签1|500|标签|5|6|7|8|你好|真|a.asp?x=1&y=2"));
    EXPECT_EQ(designLineValues({"no separator"}, 2), (std::vector<std::string>{"", ""}));
}

TEST(DesignLineValues, NumbersOfAnyLengthAndTextThatIsNoNumber) {
    EXPECT_EQ(componentNumberText(K::EditBox, gb("编辑框12") + nameSep()), "12");
    EXPECT_EQ(componentNumberText(K::Table, gb("表格3") + nameSep()), "3");
    EXPECT_EQ(leadingNumberClamped("12"), 12);
    EXPECT_EQ(leadingNumberClamped("abc"), 0);
    EXPECT_EQ(leadingNumberClamped(""), 0);
    EXPECT_EQ(leadingNumberClamped("-4"), -4);
}

TEST(SideText, EditBoxOneDoesNotTakeTheBlockOfEditBoxTwelve) {
    const SideText side(block("编辑框12", gb("十二\r\n行")) + "\r\n" + block("编辑框1", "one") + "\r\n");
    EXPECT_EQ(side.blockContent(K::EditBox, "12"), gb("十二\r\n行"));
    EXPECT_EQ(side.blockContent(K::EditBox, "1"), "one");
    EXPECT_EQ(side.blockContent(K::EditBox, "2"), "");
    EXPECT_EQ(side.blockContent(K::TextBlock, "1"), "");
    EXPECT_EQ(SideText("").blockContent(K::EditBox, "1"), "");
}

TEST(SideText, ComboItemsAndMissingBlocks) {
    const SideText side(gb("组合框1qarnvet开始#￥%*甲|乙|qarnvet结束#￥%*组合框1") + "\r\n");
    EXPECT_EQ(side.comboItems("1"), gb("甲|乙|"));
    EXPECT_EQ(side.comboItems("2"), "");
}

TEST(SideText, TableTakesExactlyItsOwnRowsAfterOtherBlocks) {
    const SideText side(block("编辑框1", "e") + "\r\n" + gb("组合框1qarnvet开始#￥%*x|qarnvet结束#￥%*组合框1") + "\r\n" +
                        block("表格1", "a-b-\r\n") + "\r\n" + gb("表格3qarnvet开始#￥%*") + gb("甲-乙-\r\n丙-丁-\r\n") +
                        gb("表格3qarnvet结束#￥%*") + "\r\n");
    const auto cells = side.tableCells("3");
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 2u);
    EXPECT_EQ((*cells)[0], (std::vector<std::string>{gb("甲"), gb("乙")}));
    EXPECT_EQ((*cells)[1], (std::vector<std::string>{gb("丙"), gb("丁")}));
    EXPECT_FALSE(side.tableCells("2"));
}

// Content lines of an edit box that begin with another block's name, or with
// its whole key text but for the marker, come before that block.
TEST(SideText, ALineOfAnotherBlockNeverHidesABlock) {
    const std::string content = gb("说明\r\n组合框1里选城市\r\n组合框12在下\r\n表格1-甲-\r\n编辑框2说明\r\n文本框1");
    const SideText side(block("编辑框1", content) + "\r\n" + block("编辑框2", "two") + "\r\n" +
                        gb("组合框1qarnvet开始#￥%*甲|乙|qarnvet结束#￥%*组合框1") + "\r\n" +
                        gb("组合框12qarnvet开始#￥%*丙|qarnvet结束#￥%*组合框12") + "\r\n" +
                        block("文本框1", gb("正文")) + "\r\n" + block("表格1", "a-b-\r\n") + "\r\n");
    EXPECT_EQ(side.blockContent(K::EditBox, "1"), content);
    EXPECT_EQ(side.blockContent(K::EditBox, "2"), "two");
    EXPECT_EQ(side.comboItems("1"), gb("甲|乙|"));
    EXPECT_EQ(side.comboItems("12"), gb("丙|"));
    EXPECT_EQ(side.blockContent(K::TextBlock, "1"), gb("正文"));
    const auto cells = side.tableCells("1");
    ASSERT_TRUE(cells);
    ASSERT_FALSE(cells->empty());
    EXPECT_EQ((*cells)[0], (std::vector<std::string>{"a", "b"}));
}

// A block whose end key is missing ends at the next block, so it never
// takes the next block's text, and that block keeps its own.
TEST(SideText, ABlockWithoutItsEndKeyTakesNothingOfTheNext) {
    const SideText side(gb("编辑框1qarnvet开始#￥%*半截\r\n") + block("编辑框2", gb("完整")) + "\r\n" +
                        block("编辑框1", "late") + "\r\n");
    EXPECT_EQ(side.blockContent(K::EditBox, "1"), "");
    EXPECT_EQ(side.blockContent(K::EditBox, "2"), gb("完整"));
}

TEST(PageLine, ValuesAndShortLines) {
    const std::string line = gb("窗口1$qarnvet& 左边=1$qarnvet& 顶边=2$qarnvet& 宽度=640$qarnvet& 高度=480"
                                "$qarnvet& 颜色=#FF0000255$qarnvet& 背景图地址=$qarnvet& 窗口标题=我的页");
    const auto page = readPageLine(line, designFields(line));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width, 640);
    EXPECT_EQ(page->height, 480);
    EXPECT_EQ(page->colour, 255u);
    EXPECT_EQ(page->colourText, "#FF0000");
    EXPECT_EQ(page->imagePath, "");
    EXPECT_EQ(page->caption, gb("我的页"));
    const std::string noDecimal = gb("窗口1$qarnvet&$qarnvet&$qarnvet&$qarnvet&$qarnvet& 颜色=#FFFFFF$qarnvet&$qarnvet&");
    EXPECT_EQ(readPageLine(noDecimal, designFields(noDecimal))->colour, 0u);
    EXPECT_FALSE(readPageLine(gb("窗口1 续行"), designFields(gb("窗口1 续行"))));
}

TEST(ProjectCodePart, StartsAfterTheFirstMarkerAnywhere) {
    EXPECT_EQ(projectCodePart("design\r\n" + codeMarker() + "\r\n<html>"), "<html>");
    EXPECT_EQ(projectCodePart("x" + codeMarker() + "\r\nA\r\n" + codeMarker() + "\r\nB"), "A\r\n" + codeMarker() + "\r\nB");
    EXPECT_EQ(projectCodePart("no marker"), "");
    EXPECT_EQ(largestNumber({}), 0);
    EXPECT_EQ(largestNumber({1, 12, 3}), 12);
}

class HtmlProject : public test::ProjectWindowTest {
protected:
    void setCaption0(const char* name) { window().项目_高级选择夹->setTabText(0, QString::fromUtf8(name)); }
    void trigger(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
    // Records with their handle fields left out (the load gives new handles).
    static std::vector<std::vector<std::string>> withoutHandles(const std::vector<std::string>& records) {
        std::vector<std::vector<std::string>> out;
        for (const std::string& r : records) {
            std::vector<std::string> f = recordFields(r);
            if (f.size() > 1) f.erase(f.begin() + 1);
            out.push_back(f);
        }
        return out;
    }
};

TEST_F(HtmlProject, SaveAndOpenGiveBackThePageItsContentsAndItsCode) {
    MainWindow& w = started();
    DesignerWindow& d = *w.designerWindow();
    d.窗口画板->resize(700, 500);
    d.setCaption(QString::fromUtf8("我的主页"));
    setBackgroundColour(d.窗口画板, 0x00FF00);
    globals().pageBackgroundColourText = "#00FF0065280";
    draw(K::Label, 10, 10);
    draw(K::Label, 10, 60);
    setControlText(draw(K::EditBox, 100, 10), gb("第一行\r\n第二行"));
    draw(K::ComboBox, 200, 10);
    globals().comboBoxItemLists.back() = gb("组合框1|甲|乙|");
    QWidget* table = draw(K::Table, 300, 100);
    auto* grid = canvasTableOf(table);
    ASSERT_NE(grid, nullptr);
    grid->setText(0, 0, QString::fromUtf8("格子"));
    setControlText(draw(K::TextBlock, 10, 200), gb("文本"));
    draw(K::RectBar, 10, 300);
    draw(K::Button, 400, 10);
    w.HTML_代码编辑框->setGbText(gb("<html>代码</html>"));
    w.中文模式_选择框->setChecked(true);
    w.英文模式_选择框->setChecked(false);
    Globals& g = globals();
    std::array<std::vector<std::vector<std::string>>, kKindCount> records;
    for (const K kind : listOrder()) records[kindIndex(kind)] = withoutHandles(g.kind(kind).records);
    const std::vector<std::string> items = g.comboBoxItemLists;
    const std::string cellText = toGb(grid->text(0, 0));
    const int rows = grid->rowCount();

    setCaption0("测试.ZivHTML");
    trigger("保存.ZivHTML");
    ASSERT_TRUE(fileExists(htmlDir() + gb("测试.ZivHTML")));
    ASSERT_TRUE(fileExists(htmlDir() + gb("测试.JM")));

    // Another page in between.
    w.HTML_代码编辑框->clear();
    clearDesignCanvas();
    g.comboBoxItemLists = {"stale"};
    for (KindModel& m : g.kinds) {
        m.records = {"stale"};
        m.counter = 40;
    }
    d.窗口画板->resize(10, 10);
    w.英文模式_选择框->setChecked(true);
    w.中文模式_选择框->setChecked(false);

    loadHtmlProjectFile(w, htmlDir() + gb("测试.ZivHTML"));
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), gb("<html>代码</html>"));
    EXPECT_TRUE(w.中文模式_选择框->isChecked());
    EXPECT_FALSE(w.英文模式_选择框->isChecked());
    EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(0)), gb("测试.ZivHTML"));
    EXPECT_EQ(d.窗口画板->size(), QSize(700, 500));
    EXPECT_EQ(d.caption(), QString::fromUtf8("我的主页"));
    EXPECT_EQ(backgroundColour(d.窗口画板), 0x00FF00u);
    for (const K kind : listOrder()) {
        EXPECT_EQ(withoutHandles(g.kind(kind).records), records[kindIndex(kind)]) << kindWord(kind);
        EXPECT_EQ(g.kind(kind).controls.size(), g.kind(kind).records.size());
    }
    EXPECT_EQ(g.kind(K::Label).counter, 2);
    EXPECT_EQ(g.kind(K::Player).counter, 0);
    EXPECT_EQ(g.comboBoxItemLists, items);
    auto* combo = qobject_cast<QComboBox*>(controlWidget(g.kind(K::ComboBox).current));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2) << "the canvas combo box lists its items";
    EXPECT_EQ(toGb(combo->itemText(1)), gb("乙"));
    QWidget* second = controlWidget(g.kind(K::Label).controls[1]);
    EXPECT_EQ(tagOf(second), "2");
    EXPECT_EQ(second->geometry(), QRect(10, 60, 80, 40));
    EXPECT_EQ(controlText(controlWidget(g.kind(K::EditBox).current)), gb("第一行\r\n第二行"));
    EXPECT_EQ(controlText(controlWidget(g.kind(K::TextBlock).current)), gb("文本"));
    auto* loadedGrid = canvasTableOf(controlWidget(g.kind(K::Table).current));
    ASSERT_NE(loadedGrid, nullptr);
    EXPECT_EQ(loadedGrid->rowCount(), rows);
    EXPECT_EQ(toGb(loadedGrid->text(0, 0)), cellText);
    // The next label drawn follows the largest number loaded.
    draw(K::Label, 500, 400);
    EXPECT_EQ(tagOf(controlWidget(g.kind(K::Label).current)), "3");
}

TEST_F(HtmlProject, ValuesHoldingSeparatorsComeBackWhole) {
    MainWindow& w = started();
    QWidget* label = draw(K::Label, 10, 10);
    QTableWidget& grid = *w.高级表格1;
    const std::string caption = gb("a$qarnvet&b|c");
    const std::string link = gb("x|y$qarnvet&z.html");
    setCellText(grid, 6, 1, caption);
    onPropertyGridCellEdited(6);
    setCellText(grid, 8, 1, link);
    onPropertyGridCellEdited(8);
    ASSERT_EQ(controlText(label), caption);
    setCaption0("s.ZivHTML");
    trigger("保存.ZivHTML");
    clearDesignCanvas();
    loadHtmlProjectFile(w, htmlDir() + "s.ZivHTML");

    Globals& g = globals();
    ASSERT_EQ(g.kind(K::Label).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::Label).controls[0])), caption);
    ASSERT_EQ(g.kind(K::Label).records.size(), 1u);
    const std::vector<std::string> fields = recordFields(g.kind(K::Label).records[0]);
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[7], caption);
    EXPECT_EQ(fields[9], link);
    // The page made from the reopened design shows both whole.
    w.HTML_代码编辑框->clear();
    w.动态代码生成_选择框->setChecked(true);
    regeneratePageAndPreview();
    const std::string page = w.HTML_代码编辑框->gbText();
    EXPECT_NE(page.find(gb("超链接=\"") + link + "\""), std::string::npos) << gbToUtf8(page);
    EXPECT_NE(page.find(caption), std::string::npos) << gbToUtf8(page);
}

TEST_F(HtmlProject, TextBlockContentDoesNotGrowOverSaveAndOpen) {
    MainWindow& w = started();
    setControlText(draw(K::TextBlock, 10, 10), gb("一行"));
    setCaption0("t.ZivHTML");
    for (int round = 0; round < 2; ++round) {
        trigger("保存.ZivHTML");
        clearDesignCanvas();
        loadHtmlProjectFile(w, htmlDir() + "t.ZivHTML");
    }
    EXPECT_EQ(controlText(controlWidget(globals().kind(K::TextBlock).current)), gb("一行"));
}

TEST_F(HtmlProject, ASaveKilledBetweenItsRenamesOpensAsOneWholeSave) {
    MainWindow& w = started();
    QWidget* box = draw(K::EditBox, 10, 10);
    setControlText(box, gb("第一次"));
    setCaption0("k.ZivHTML");
    trigger("保存.ZivHTML");
    setControlText(box, gb("第二次"));
    draw(K::Label, 10, 100);
    setWriteFaultsForTesting({-1, false, 1});  // killed after the project's rename, before the side file's
    {
        DialogScope dialogs;  // a real kill shows nothing; the seam reports the save as failed
        dialogs->expectMessage(DialogAnswer::Ok);
        dialogs->expectMessage(DialogAnswer::Ok);
        trigger("保存.ZivHTML");
    }
    setWriteFaultsForTesting({});
    clearDesignCanvas();
    loadHtmlProjectFile(w, htmlDir() + "k.ZivHTML");
    // The second save, both files of it: the new label and the edit box's new text.
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 1u);
    ASSERT_EQ(globals().kind(K::EditBox).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(globals().kind(K::EditBox).controls[0])), gb("第二次"));
    EXPECT_EQ(test::namesIn(htmlDir()).find(".~tarvel~"), std::string::npos) << test::namesIn(htmlDir());
}

TEST_F(HtmlProject, CountersFollowTheLargestNumberLoaded) {
    MainWindow& w = started();
    std::string design;
    for (const char* n : {"1", "3", "12"})
        design += gb("标签") + n + nameSep() + sep() + gb(" 句柄=1") + sep() + gb(" 名称=标签") + sep() + " 左边=1" +
                  sep() + " 上边=2" + sep() + " 宽度=30" + sep() + " 高度=20" + sep() + gb(" 值=x") + sep() +
                  gb(" 可视=真") + sep() + gb(" 网页地址=XXX") + "\r\n";
    design += gb("qarnvet|英文模式") + "\r\n";
    ASSERT_TRUE(writeFileBytes(world->root() + "/c.ZivHTML", *projectFileBytes(design, "code")));
    globals().kind(K::Label).counter = 50;
    loadHtmlProjectFile(w, world->root() + "/c.ZivHTML");
    EXPECT_EQ(globals().kind(K::Label).counter, 12);
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 3u);
    EXPECT_TRUE(w.中文模式_选择框->isChecked());  // a project opens in Chinese whatever its mode line says
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "code");
    draw(K::Label, 100, 100);
    EXPECT_EQ(tagOf(controlWidget(globals().kind(K::Label).current)), "13");
}

// The canvas is hidden while the components are rebuilt on it: the focus it
// had is its own again once it shows them.
TEST_F(HtmlProject, AnOpenLeavesTheFocusOnTheCanvas) {
    MainWindow& w = started();
    const std::string design = gb("标签1") + nameSep() + sep() + gb(" 句柄=1") + sep() + gb(" 名称=标签") + sep() +
                               " 左边=1" + sep() + " 上边=2" + sep() + " 宽度=30" + sep() + " 高度=20" + sep() +
                               gb(" 值=x") + sep() + gb(" 可视=真") + sep() + gb(" 网页地址=XXX") + "\r\n";
    ASSERT_TRUE(writeFileBytes(world->root() + "/f.ZivHTML", *projectFileBytes(design, "code")));
    w.show();
    w.onProjectTabChanged();
    DesignerWindow* d = w.designerWindow();
    d->新建窗口_画板->hide();
    d->show();
    d->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d->window()));
    d->窗口画板->setFocus();
    ASSERT_TRUE(d->窗口画板->hasFocus());
    loadHtmlProjectFile(w, world->root() + "/f.ZivHTML");
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 1u);
    EXPECT_TRUE(d->窗口画板->isVisible());
    EXPECT_TRUE(d->窗口画板->hasFocus());
}

TEST_F(HtmlProject, PlainPageOpensAsTextInEnglishWithAnEmptyCanvas) {
    MainWindow& w = started();
    globals().kind(K::Button).counter = 4;
    ASSERT_TRUE(writeFileBytes(world->root() + "/page.html", "<html><body>hi</body></html>"));
    loadHtmlProjectFile(w, world->root() + "/page.html");
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "<html><body>hi</body></html>");
    EXPECT_TRUE(w.英文模式_选择框->isChecked());
    EXPECT_FALSE(w.中文模式_选择框->isChecked());
    EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(0)), "page.html");
    for (const K kind : listOrder()) {
        EXPECT_EQ(globals().kind(kind).counter, 0);
        EXPECT_TRUE(globals().kind(kind).controls.empty());
    }
}

TEST_F(HtmlProject, SaveIntoAMissingFolderReportsBothWrites) {
    MainWindow& w = started();
    (void)w;
    ASSERT_TRUE(removeDirectoryRecursively(world->runDir() + "/HTML"));
    setCaption0("m.ZivHTML");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("保存.ZivHTML");
    ASSERT_EQ(dialogs->messages.size(), 2u);
    const std::string missing = gb("\r\n文件或文件夹不存在");
    EXPECT_EQ(dialogs->messages[0].text, gb("保存失败！\r\n") + world->runDir() + "/HTML/m.ZivHTML" + missing);
    EXPECT_EQ(dialogs->messages[1].text, gb("写出界面失败！\r\n") + world->runDir() + "/HTML/m.JM" + missing);
}

TEST_F(HtmlProject, SaveAsWritesTheChosenPathItsSideFileAndTheFolderCopy) {
    MainWindow& w = started();
    int refreshed = 0;
    shellServices().refreshFileBrowser = [&refreshed] { ++refreshed; };
    setControlText(draw(K::EditBox, 10, 10), "abc");
    w.HTML_代码编辑框->setGbText("x");
    setCaption0("old.ZivHTML");
    {
        DialogScope dialogs;
        dialogs->expectFile(world->root() + "/new.ZivHTML");
        dialogs->expectMessage(DialogAnswer::Ok);
        trigger("另存为.ZivHTML");
        EXPECT_EQ(dialogs->messages.at(0).text, gb("保存成功！"));
        EXPECT_EQ(dialogs->files.at(0).filter, "Tarvel(*.ZivHTML)|*.ZivHTML");
    }
    const std::string text = decryptData(readFileBytes(world->root() + "/new.ZivHTML").value_or(""), *filePassword());
    EXPECT_EQ(projectCodePart(text), "x");
    EXPECT_NE(readFileBytes(world->root() + "/new.JM").value_or("").find("abc"), std::string::npos);
    EXPECT_TRUE(fileExists(htmlDir() + "old.ZivHTML"));
    EXPECT_TRUE(fileExists(htmlDir() + "old.JM"));
    EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(0)), "old.ZivHTML");
    {
        DialogScope dialogs;
        dialogs->expectFile(std::nullopt);
        dialogs->expectMessage(DialogAnswer::Ok);
        trigger("另存为.ZivHTML");
        EXPECT_EQ(dialogs->messages.at(0).text, gb("你已经取消了保存文件！"));
    }
    EXPECT_EQ(refreshed, 2);
    shellServices().refreshFileBrowser = nullptr;
}

TEST_F(HtmlProject, OpenCommandAsksBeforeClearingAndNoKeepsEverything) {
    MainWindow& w = started();
    draw(K::Button, 10, 10);
    w.HTML_代码编辑框->setGbText("keep");
    markProjectSaved(w, kHtmlPage);  // the button as saved: only the editor's text is asked about
    ASSERT_TRUE(writeFileBytes(world->root() + "/o.html", "other"));
    {
        DialogScope dialogs;
        dialogs->expectFile(world->root() + "/o.html");
        dialogs->expectMessage(DialogAnswer::No);
        trigger("打开.ZivHTML");
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
    }
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "keep");
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 1u);
    DialogScope dialogs;
    dialogs->expectFile(world->root() + "/o.html");
    dialogs->expectMessage(DialogAnswer::Yes);
    trigger("打开.ZivHTML");
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "other");
    EXPECT_TRUE(globals().kind(K::Button).controls.empty());
    EXPECT_TRUE(w.组件箱_分组框->isVisibleTo(&w));
    EXPECT_TRUE(w.工具条2->buttonEnabled(12));
}

TEST_F(HtmlProject, AnOpenOverUnsavedComponentsOffersToSaveThemFirst) {
    MainWindow& w = started();
    setCaption0("画的.ZivHTML");
    draw(K::Button, 10, 10);
    ASSERT_TRUE(writeFileBytes(world->root() + "/o.html", "other"));
    {
        DialogScope dialogs;
        dialogs->expectFile(world->root() + "/o.html");
        dialogs->expectMessage(DialogAnswer::Yes);
        trigger("打开.ZivHTML");
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("是否保存当前项目！"));
        EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::YesNo);
    }
    const std::string saved = decryptData(readFileBytes(htmlDir() + gb("画的.ZivHTML")).value_or(""), "qarnvet");
    EXPECT_EQ(saved.rfind(gb("按钮1|qarnvet名称|"), 0), 0u) << gbToUtf8(saved);
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "other");
    EXPECT_TRUE(globals().kind(K::Button).controls.empty());
    // Components as they were loaded are saved: opening over them asks nothing.
    ASSERT_TRUE(writeFileBytes(world->root() + "/p.ZivHTML", projectFileBytes(saved.substr(0, saved.find(codeMarker())), "").value_or("")));
    {
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Yes);  // the editor's text
        openFileByExtension(w, world->root(), "p.ZivHTML");
        EXPECT_EQ(dialogs->messages.size(), 1u);
    }
    ASSERT_EQ(globals().kind(K::Button).controls.size(), 1u);
    DialogScope dialogs;
    openFileByExtension(w, world->root(), "o.html");
    EXPECT_TRUE(globals().kind(K::Button).controls.empty());
}

TEST_F(HtmlProject, AFailedSaveBeforeAnOpenKeepsThePage) {
    MainWindow& w = started();
    draw(K::Button, 10, 10);
    ASSERT_TRUE(writeFileBytes(world->root() + "/o.html", "other"));
    ASSERT_TRUE(removeDirectoryRecursively(world->runDir() + "/HTML"));
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    openFileByExtension(w, world->root(), "o.html");
    EXPECT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 1u);
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "");
}

TEST_F(HtmlProject, AnOpenDocksTheDesignerOverThePage) {
    MainWindow& w = started();
    ASSERT_TRUE(writeFileBytes(world->root() + "/s.html", "s"));
    loadHtmlProjectFile(w, world->root() + "/s.html");
    const QRect tab = w.项目_高级选择夹->geometry();
    EXPECT_EQ(w.designerWindow()->geometry(),
              QRect(tab.left() + 10, tab.top() + 31, tab.width() - w.组件箱_分组框->width() - 19, tab.height() - 28));
}

}  // namespace
}  // namespace tarvel

namespace tarvel {
namespace {

class UndecryptableFiles : public test::MainWindowTest {};

TEST_F(UndecryptableFiles, AFileOfAnotherPasswordIsRefusedAndNothingIsCleared) {
    MainWindow& w = start();
    const std::string path = world->root() + "/other.ZivHTML";
    ASSERT_TRUE(writeFileBytes(path, encryptData(gb("窗口1") + "\r\n" + codeMarker() + "\r\ncode", "another")));
    createComponent(ComponentKind::Button, QPoint(5, 5), QPoint(60, 30));
    w.HTML_代码编辑框->setGbText("mine");
    w.项目_高级选择夹->setTabText(0, "mine.ZivHTML");
    {
        DialogScope dialogs;
        dialogs->expectFile(path);
        dialogs->expectMessage(DialogAnswer::Ok);
        w.menuItem(QString::fromUtf8("打开.ZivHTML"))->trigger();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
    }
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "mine");
    EXPECT_EQ(globals().kind(ComponentKind::Button).controls.size(), 1u);
    EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(0)), "mine.ZivHTML");

    const std::string css = world->root() + "/other.ZivCSS";
    ASSERT_TRUE(writeFileBytes(css, encryptData("x", "another")));
    w.CSS_代码编辑框->setGbText("kept");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    loadDialectFile(w, 1, css);
    EXPECT_EQ(w.CSS_代码编辑框->gbText(), "kept");
    EXPECT_EQ(dialogs->messages.size(), 1u);
}

}  // namespace
}  // namespace tarvel
