// Every way an HTML page opens: its code reaches the editor with CRLF line
// ends and no undo history, and the HTML page becomes the active dialect.
#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/example_list.h"
#include "project/open_by_extension.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace tarvel {
namespace {

using test::DialogScope;

// A plain page as another editor wrote it: LF, one lone CR and one CRLF.
const char kLfPage[] = "<HTML>\n<HEAD>\n<TITLE>t</TITLE>\n</HEAD>\n<BODY>\r\n</BODY>\r</HTML>\n";
// What kLfPage must become: each of its three kinds of line end turns into one CRLF, and the CRLF
// after <BODY> is not doubled. Seven line ends give eight lines, the last of them empty.
const char kCrlfPage[] = "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n";

class OpenPaths : public test::MainWindowTest {
protected:
    std::string pagePath() const { return world->root() + "/lf.ZivHTML"; }
    // Another dialect's page was active and its editor held an earlier file.
    MainWindow& startOnTheCssPage(const std::string& argument = {}) {
        MainWindow& w = start(argument);
        // Set only without an argument. With one, start() has already opened the file, and writing
        // CSS here would overwrite the dialect that expectOpened() checks.
        if (argument.empty()) globals().activeDialect = "CSS";
        return w;
    }
    void expectOpened(MainWindow& w) {
        EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), kCrlfPage);
        // Seven CRLFs end seven lines, and the empty line behind the last one counts as the
        // eighth.
        EXPECT_EQ(w.HTML_代码编辑框->lineCountBytes(), 8);
        EXPECT_EQ(globals().activeDialect, "HTML");
        EXPECT_FALSE(w.HTML_代码编辑框->canUndo());
        EXPECT_FALSE(w.HTML_代码编辑框->canRedo());
        EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(kHtmlPage)), "lf.ZivHTML");
        EXPECT_TRUE(w.工具条1->buttonEnabled(kCompileButton)) << "as after 新建";
    }
};

TEST_F(OpenPaths, CommandLine) {
    // The page is on disk before start(), since the open happens inside start().
    ASSERT_TRUE(writeFileBytes(pagePath(), kLfPage));
    expectOpened(startOnTheCssPage(pagePath()));
}

TEST_F(OpenPaths, OpenMenuFromAnotherDialectsPage) {
    ASSERT_TRUE(writeFileBytes(pagePath(), kLfPage));
    MainWindow& w = startOnTheCssPage();
    DialogScope dialogs;
    // The answer is queued before the trigger, because the file dialog runs inside it.
    dialogs->expectFile(pagePath());
    w.menuItem(QString::fromUtf8("打开.ZivHTML"))->trigger();
    expectOpened(w);
}

TEST_F(OpenPaths, FilePanel) {
    ASSERT_TRUE(writeFileBytes(pagePath(), kLfPage));
    MainWindow& w = startOnTheCssPage();
    openFileByExtension(w, world->root(), "lf.ZivHTML");
    expectOpened(w);
}

TEST_F(OpenPaths, ExampleList) {
    ASSERT_TRUE(createDirectory(world->runDir() + gb("/例程")));
    // Written before the window starts: the list is searched right after start() with no refresh
    // in between.
    ASSERT_TRUE(writeFileBytes(world->runDir() + gb("/例程/lf.ZivHTML"), kLfPage));
    MainWindow& w = startOnTheCssPage();
    const auto items = w.例程_列表框->findItems("lf.ZivHTML", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // The handler is given only the window, so the row has to be the current one before the call.
    w.例程_列表框->setCurrentItem(items.first());
    onExampleListItemSelected(w);
    expectOpened(w);
}

TEST_F(OpenPaths, TextDialectFile) {
    // One LF and one lone CR. Both come back as CRLF below, so the editor text ends with a line
    // end too.
    ASSERT_TRUE(writeFileBytes(world->root() + "/a.css", "a{}\nb{}\r"));
    MainWindow& w = start();
    // Text already in the editor is what brings up the question answered with Yes below.
    w.CSS_代码编辑框->setUtf8Text("older");
    DialogScope dialogs;
    dialogs->expectFile(world->root() + "/a.css");
    dialogs->expectMessage(DialogAnswer::Yes);  // the older text is replaced
    w.menuItem(QString::fromUtf8("打开.ZivCSS"))->trigger();
    EXPECT_EQ(w.CSS_代码编辑框->utf8Text(), "a{}\r\nb{}\r\n");
    EXPECT_FALSE(w.CSS_代码编辑框->canUndo());
    EXPECT_EQ(globals().activeDialect, "CSS");
}

// Every way a text dialect's file opens enables the compile button, as a new
// project does; a refused file leaves it grey.
TEST_F(OpenPaths, EveryTextOpenEnablesTheCompileButton) {
    enum class Way { CommandLine, Menu, FilePanel, ExampleList };
    const std::pair<Way, const char*> ways[] = {
        {Way::CommandLine, "command line"}, {Way::Menu, "menu"}, {Way::FilePanel, "file panel"}, {Way::ExampleList, "example list"}};
    ASSERT_TRUE(createDirectory(world->runDir() + gb("/例程")));
    // One copy for the menu, file panel and command line, one for the example list. Both exist
    // before the first window of the loop starts.
    for (const std::string& folder : {world->root(), world->runDir() + gb("/例程")})
        ASSERT_TRUE(writeFileBytes(folder + "/a.ZivCSS", "a{}"));
    for (const auto& [way, name] : ways) {
        SCOPED_TRACE(name);
        // The old window goes before the globals are reset, and the new one is built on the fresh
        // globals. Otherwise a button enabled by the previous way could make the next one pass.
        window_.reset();
        initGlobals();
        window_ = std::make_unique<MainWindow>();
        MainWindow& w = start(way == Way::CommandLine ? world->root() + "/a.ZivCSS" : std::string());
        DialogScope dialogs;
        if (way == Way::Menu) {
            // Grey before the open, so the check after it proves that the open enabled the button.
            EXPECT_FALSE(w.工具条1->buttonEnabled(kCompileButton));
            dialogs->expectFile(world->root() + "/a.ZivCSS");
            w.menuItem(QString::fromUtf8("打开.ZivCSS"))->trigger();
        } else if (way == Way::FilePanel) {
            openFileByExtension(w, world->root(), "a.ZivCSS");
        } else if (way == Way::ExampleList) {
            const auto items = w.例程_列表框->findItems("a.ZivCSS", Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            w.例程_列表框->setCurrentItem(items.first());
            onExampleListItemSelected(w);
        }
        // The file has no line end and none is added.
        EXPECT_EQ(w.CSS_代码编辑框->utf8Text(), "a{}");
        EXPECT_TRUE(w.工具条1->buttonEnabled(kCompileButton));
    }
    window_.reset();
    initGlobals();
    window_ = std::make_unique<MainWindow>();
    DialogScope dialogs;
    // Queued before start(), because the refusal of the missing file is reported while the program
    // starts.
    dialogs->expectMessage(DialogAnswer::Ok);
    MainWindow& w = start(world->root() + "/missing.ZivCSS");
    EXPECT_FALSE(w.工具条1->buttonEnabled(kCompileButton));
}

// A second open under a new name: no undo brings the first file back.
TEST_F(OpenPaths, UndoNeverBringsBackThePreviousFile) {
    ASSERT_TRUE(writeFileBytes(world->root() + "/one.html", "first"));
    ASSERT_TRUE(writeFileBytes(world->root() + "/two.html", "second"));
    MainWindow& w = start();
    openFileByExtension(w, world->root(), "one.html");
    // Leaves typed text in the editor, so the second open has something to ask about and an undo
    // history to drop.
    QTest::keyClicks(w.HTML_代码编辑框, "typed");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    openFileByExtension(w, world->root(), "two.html");
    EXPECT_FALSE(w.HTML_代码编辑框->canUndo());
    // Called although canUndo() is false: undo itself must change nothing, whatever the query
    // reports.
    w.HTML_代码编辑框->undo();
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), "second");
}

// After a double-clicked project the close saves it under its own name.
TEST_F(OpenPaths, CloseAfterACommandLineOpenSavesTheProject) {
    ASSERT_TRUE(writeFileBytes(pagePath(), kLfPage));
    MainWindow& w = start(pagePath());
    // The caret position is fixed so that the typed letter lands in front of the page.
    w.HTML_代码编辑框->setCaretPos(0);
    QTest::keyClicks(w.HTML_代码编辑框, "x");
    // A window that was never shown counts as hidden already, so without this the isHidden() check
    // after the close would prove nothing.
    w.show();
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    w.close();
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(dialogs->messages.size(), 1u);
    // The save goes to the program's own HTML folder, not to the folder the page was opened from,
    // and writes the side file beside the project.
    EXPECT_TRUE(fileExists(world->runDir() + "/HTML/lf.ZivHTML"));
    EXPECT_TRUE(fileExists(world->runDir() + "/HTML/lf.JM"));
}

}  // namespace
}  // namespace tarvel
