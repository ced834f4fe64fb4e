// A file named on the command line: its extension picks the dialect.
#include "app/command_line.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "support/main_window_fixture.h"

#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace tarvel {
namespace {

// A file name goes through two steps here: extensionOf() cuts the extension out of the argument,
// and dialectPageOfExtension() turns it into a tab index or nothing. The table drives these two
// functions without any window. The fixture's tests then pass an argument to start() and check
// which editor, tab page and designer window are showing, and which dialect globals() holds.
struct ExtensionCase {
    const char* argument;
    int page;  // -1: not recognised
};

// Spelling is matched exactly rather than without regard to case: "a.HTML" and "/x/index.html"
// give page 0, but "x.Html" and "x.ZIVHTML" give none. A trailing blank also spoils the match.
const ExtensionCase kExtensions[] = {
    {"index.ZivHTML", 0}, {"a.Zivhtml", 0}, {"a.HTML", 0}, {"/x/index.html", 0},
    {"s.ZivCSS", 1}, {"s.Zivcss", 1}, {"s.CSS", 1}, {"s.css", 1},
    {"a.b.ZivJS", 2}, {"j.Zivjs", 2}, {"j.JS", 2}, {"j.js", 2},
    {"p.ZivASP", 3}, {"p.Zivasp", 3}, {"p.ASP", 3}, {"p.asp", 3},
    {"v.ZivVS", 4}, {"v.Zivvs", 4}, {"v.VS", 4}, {"v.vs", 4},
    {"h.ZivPHP", 5}, {"h.Zivphp", 5}, {"h.PHP", 5}, {"h.php", 5},
    {"php", 5},  // no dot: the whole argument is the extension
    {"style.Css", -1}, {"x.Html", -1}, {"x.ZivHtml", -1}, {"readme.txt", -1},
    {"/home/my.site/page", -1}, {"file.", -1}, {"x.ZIVHTML", -1}, {"x.html ", -1},
};

TEST(CommandLine, ExtensionRules) {
    for (const ExtensionCase& c : kExtensions) {
        SCOPED_TRACE(c.argument);
        const auto page = dialectPageOfExtension(extensionOf(c.argument));
        EXPECT_EQ(page.value_or(-1), c.page);
    }
    // The last dot is looked for in the whole path, so a dot in a folder name counts. The result
    // "site/page" is no known extension, which is why the table expects -1 for this path.
    EXPECT_EQ(extensionOf("/home/my.site/page"), "site/page");
    EXPECT_EQ(extensionOf("php"), "php");
}

class CommandLineOpen : public test::MainWindowTest {
protected:
    // An empty file of that name in the test's own folder.
    std::string existing(const char* name) {
        const std::string path = world->root() + "/" + name;
        EXPECT_TRUE(writeFileBytes(path, ""));
        return path;
    }
};

TEST_F(CommandLineOpen, NoArgumentOpensNothing) {
    MainWindow& w = start("");
    EXPECT_TRUE(w.项目_高级选择夹->isHidden());
    EXPECT_EQ(globals().activeDialect, "");
}

TEST_F(CommandLineOpen, UnknownExtensionOpensNothing) {
    MainWindow& w = start("/tmp/readme.txt");
    EXPECT_TRUE(w.项目_高级选择夹->isHidden());
    EXPECT_TRUE(w.designerWindow()->isHidden());
}

TEST_F(CommandLineOpen, HtmlProjectShowsTheDesignerAndEnablesToolbarTwo) {
    MainWindow& w = start(existing("index.ZivHTML"));
    DesignerWindow* d = w.designerWindow();
    EXPECT_FALSE(w.项目_高级选择夹->isHidden());
    EXPECT_FALSE(d->isHidden());
    EXPECT_TRUE(d->新建窗口_画板->isHidden());
    EXPECT_EQ(d->borderStyle(), 1);
    EXPECT_FALSE(w.HTML_代码编辑框->isHidden());
    EXPECT_TRUE(w.高级表格1->isEnabled());
    EXPECT_EQ(w.项目_高级选择夹->currentIndex(), 0);
    EXPECT_EQ(globals().designerScrollX, 0);
    EXPECT_EQ(globals().designerScrollY, 0);
    EXPECT_EQ(d->画组件_画板->geometry(), d->窗口画板->geometry());
    // Buttons 0 to 16 must all be enabled; the index is printed to tell which one failed.
    for (int b = 0; b <= 16; ++b) EXPECT_TRUE(w.工具条2->buttonEnabled(b)) << b;
}

TEST_F(CommandLineOpen, TextDialectShowsItsEditorAndPage) {
    const std::pair<const char*, int> files[] = {{"s.css", 1}, {"j.ZivJS", 2}, {"p.asp", 3},
                                                 {"v.vs", 4}, {"h.ZivPHP", 5}};
    // Indexed by page number, so entry 0 is a filler that no row above uses.
    const char* dialects[] = {"", "CSS", "JS", "ASP", "VS", "PHP"};
    for (const auto& [path, page] : files) {
        SCOPED_TRACE(path);
        // Both the globals and the window are renewed in each round, so a dialect or a visible tab
        // left by the previous file can't satisfy the checks.
        initGlobals();
        window_ = std::make_unique<MainWindow>();
        MainWindow& w = start(existing(path));
        EXPECT_FALSE(w.项目_高级选择夹->isHidden());
        EXPECT_TRUE(w.designerWindow()->isHidden());
        EXPECT_TRUE(w.项目_高级选择夹->isTabVisible(page));
        EXPECT_EQ(w.项目_高级选择夹->currentIndex(), page);
        EXPECT_EQ(globals().activeDialect, dialects[page]);
        EXPECT_TRUE(w.HTML_代码编辑框->isHidden());
    }
}

TEST_F(CommandLineOpen, CssFileSetsUndoAndRedoFromTheEditor) {
    MainWindow& w = start(existing("s.css"));
    // Buttons 8 and 9 are undo and redo. A file just loaded has no edits to take back or repeat,
    // so both must be off.
    EXPECT_FALSE(w.工具条1->buttonEnabled(8));
    EXPECT_FALSE(w.工具条1->buttonEnabled(9));
    EXPECT_FALSE(w.CSS_代码编辑框->isHidden());
}

}  // namespace
}  // namespace tarvel
