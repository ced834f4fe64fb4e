// Open by extension from the file panel, the panel's boxes, and the example list.
#include "project/open_by_extension.h"

#include "app/main_window.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "core/globals.h"
#include "designer/component_creation.h"
#include "designer/live_component.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/example_list.h"
#include "project/file_panel.h"
#include "project/project_file_layout.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

namespace tarvel {
namespace {

using test::DialogScope;

// A form counts wherever it stands in the name and letter case matters: index.php3 is page 5,
// while page.Html is unknown. The two functions answer separately, so a.JM.html is a side file and
// still maps to page 0. With two forms in one name, as in site.html.css, the html one decides and
// gives page 0.
TEST(OpenByExtension, NamesAreClassifiedByTheFormsTheyHoldAnywhere) {
    const struct {
        const char* name;
        FileNameClass kind;
        int page;
    } cases[] = {
        {"notes.jm.txt", FileNameClass::SideFile, -1}, {"a.JM.html", FileNameClass::SideFile, 0},
        {"page.Html", FileNameClass::Unknown, -1},     {"page.htm", FileNameClass::Unknown, -1},
        {"data.json", FileNameClass::Known, 2},        {"default.aspx", FileNameClass::Known, 3},
        {"index.php3", FileNameClass::Known, 5},       {"chart.vsd", FileNameClass::Known, 4},
        {"site.html.css", FileNameClass::Known, 0},    {"x.ZivHTML", FileNameClass::Known, 0},
        {"s.Zivcss", FileNameClass::Known, 1},         {"readme.txt", FileNameClass::Unknown, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classifyFileName(c.name), c.kind) << c.name;
        // An empty optional becomes -1, so the table can state "no page" as a plain number.
        EXPECT_EQ(dialectPageOfFileName(c.name).value_or(-1), c.page) << c.name;
    }
}

class FilePanelTest : public test::MainWindowTest {
protected:
    // Returns null when the list has no row with exactly this text, which lets a test check that a
    // file is listed.
    QListWidgetItem* fileItem(const char* name) {
        const auto found = window().文件框1->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // ASSERT_NE needs a function returning void and leaves only this helper: after a failure the
    // calling test runs on with the earlier selection.
    void select(const char* name) {
        QListWidgetItem* item = fileItem(name);
        ASSERT_NE(item, nullptr) << name;
        window().文件框1->setCurrentItem(item);
    }
};

TEST_F(FilePanelTest, RefusalsBeforeAnyOpen) {
    MainWindow& w = start();
    const struct {
        const char* name;
        const char* message;
        const char* title;
    } cases[] = {
        {"", "请选择你要打开的文件！", ""},
        {"a.JM.html", "本文件是  .ZivHTML 的界面文件不能直接打开，在打开对应的 .ZivHTML文件时，它会自动打开！", "警告"},
        {"page.Html", "系统不能识别此文件！", ""},
    };
    // Marker text: an open that went ahead in spite of its refusal would replace it.
    w.HTML_代码编辑框->setGbText("kept");
    for (const auto& c : cases) {
        // One scope per case, with the answer queued before the call, so the count below covers
        // this case's message alone.
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Ok);
        openFileByExtension(w, world->root(), c.name);
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.name;
        EXPECT_EQ(dialogs->messages[0].text, gb(c.message));
        EXPECT_EQ(dialogs->messages[0].title, gb(c.title));
    }
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "kept");
}

TEST_F(FilePanelTest, StartsAtTheRunDirectoryAndComesBackAfterASave) {
    MainWindow& w = start();
    EXPECT_EQ(folderBoxPath(w), world->runDir());
    EXPECT_EQ(fileBoxFolder(w), world->runDir());
    // Moves both boxes away from the run directory first; otherwise their return after the save
    // could not be seen.
    setFolderBoxPath(w, world->root());
    onDirBoxChanged(w);
    EXPECT_EQ(fileBoxFolder(w), world->root());
    w.项目_高级选择夹->setTabText(kCssPage, "k.ZivCSS");
    w.menuItem(QString::fromUtf8("保存.ZivCSS"))->trigger();
    EXPECT_EQ(folderBoxPath(w), world->runDir());
    EXPECT_EQ(fileBoxFolder(w), world->runDir());
    // The save put the file under /CSS, named by the tab's text, so the file box must be filled
    // from that folder to show it.
    setFolderBoxPath(w, world->runDir() + "/CSS");
    onDirBoxChanged(w);
    EXPECT_NE(fileItem("k.ZivCSS"), nullptr);
    EXPECT_EQ(driveOf("/mnt/d/x", {"/", "/mnt/d"}), "/mnt/d");
    // "/mnt/dx" starts with the letters of "/mnt/d" but does not lie inside it, so the root is the
    // answer. In the case above both entries contain the path and the longer one wins.
    EXPECT_EQ(driveOf("/mnt/dx", {"/", "/mnt/d"}), "/");
}

TEST_F(FilePanelTest, DoubleClickOpensAProjectWithItsSideFileAndATextDialect) {
    MainWindow& w = start();
    w.resize(1280, 900);
    createComponent(ComponentKind::EditBox, QPoint(10, 10), QPoint(90, 40));
    // This text belongs to the component, not to the HTML code, so finding it after the reopen
    // shows that the side file was read too.
    setControlText(controlWidget(globals().kind(ComponentKind::EditBox).current), gb("旁边的内容"));
    w.HTML_代码编辑框->setGbText("<p>");
    w.项目_高级选择夹->setTabText(0, "x.ZivHTML");
    w.menuItem(QString::fromUtf8("保存.ZivHTML"))->trigger();
    // Written before the file box is filled below, so that the box lists it.
    ASSERT_TRUE(writeFileBytes(world->runDir() + "/HTML/data.json", "var j;"));
    setFolderBoxPath(w, world->runDir() + "/HTML");
    onDirBoxChanged(w);
    {
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Yes);  // the editor holds "<p>"
        select("x.ZivHTML");
        onFileBoxDoubleClicked(w);
    }
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "<p>");
    // Still one edit box: the open replaces the component already on the form instead of adding a
    // second.
    ASSERT_EQ(globals().kind(ComponentKind::EditBox).controls.size(), 1u);
    EXPECT_EQ(controlText(controlWidget(globals().kind(ComponentKind::EditBox).current)), gb("旁边的内容"));
    // No answer is queued for this open, as the test has put no text in the JS editor.
    select("data.json");
    onFileBoxDoubleClicked(w);
    EXPECT_EQ(w.JS_代码编辑框->gbText(), "var j;");
    EXPECT_EQ(w.项目_高级选择夹->currentIndex(), kJsPage);
}

TEST_F(FilePanelTest, ExampleListListsPrefixedFormsAndOpensOnlyTheItemsOwnFile) {
    MainWindow& w = start();
    const std::string folder = world->runDir() + gb("/例程/");
    ASSERT_TRUE(createDirectory(folder));
    // "ba.ZivHTML" ends with "a.ZivHTML", so a lookup by the end of the path could pick the wrong
    // file. Each file's code carries its own name, which shows below which one was opened.
    const char* names[] = {"a.ZivHTML", "ba.ZivHTML", "b.ZivCSS", "readme.txt", "c.Zivcss", "d.css", "e.ZivCSS.bak"};
    for (const char* name : names) {
        const std::string code = std::string("code of ") + name;
        const bool html = std::string(name).find("HTML") != std::string::npos;
        ASSERT_TRUE(writeFileBytes(folder + name, *(html ? projectFileBytes("", code) : dialectFileBytes(code))));
    }
    // Starts from an empty list so that the count of 7 below comes from this fill alone.
    globals().examplePaths.clear();
    fillExampleList(w);
    QStringList items;
    for (int i = 0; i < w.例程_列表框->count(); ++i) items << w.例程_列表框->item(i)->text();
    items.sort();
    // The prefixed form may stand anywhere, so e.ZivCSS.bak is listed, but its case must match, so
    // c.Zivcss is not.
    EXPECT_EQ(items, QStringList({"a.ZivHTML", "b.ZivCSS", "ba.ZivHTML", "e.ZivCSS.bak"}));
    // All seven files are recorded though only four are shown, so a row number in the list box is
    // no index into these paths.
    EXPECT_EQ(globals().examplePaths.size(), 7u);

    w.例程_列表框->setCurrentItem(w.例程_列表框->findItems("a.ZivHTML", Qt::MatchExactly).first());
    onExampleListItemSelected(w);
    EXPECT_EQ(w.HTML_代码编辑框->gbText(), "code of a.ZivHTML");
    EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(0)), "a.ZivHTML");
    w.例程_列表框->setCurrentItem(w.例程_列表框->findItems("e.ZivCSS.bak", Qt::MatchExactly).first());
    onExampleListItemSelected(w);
    EXPECT_EQ(w.CSS_代码编辑框->gbText(), "code of e.ZivCSS.bak");
    EXPECT_EQ(globals().activeDialect, "CSS");
    EXPECT_EQ(examplePageOf("x.Zivphp"), 5);
    // Without the prefix there is no example page, unlike dialectPageOfFileName, which gives
    // index.php3 page 5.
    EXPECT_EQ(examplePageOf("x.php"), -1);
}

}  // namespace
}  // namespace tarvel
