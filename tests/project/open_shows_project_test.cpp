// What an open leaves on screen: the opened project on the designer in place
// of the start page, whatever way it came; a refused command-line open leaves
// the window as a fresh start shows it; one question over drawn work.
#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/example_list.h"
#include "project/open_by_extension.h"
#include "project/project_file_layout.h"
#include "project/project_window_fixture.h"
#include "project/unsaved_work.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>

#include <vector>

namespace tarvel {
namespace {

using K = ComponentKind;
using test::DialogScope;

// One component of each kind goes into the demo project. expectComponentsShown() relies on that
// and expects exactly one control per kind.
const K kDrawnKinds[] = {K::Button, K::Label, K::EditBox};

// CommandLine stands apart from the others: the file is passed to start(), so open() has nothing
// left to do for it.
enum class Way { CommandLine, OpenMenu, FilePanel, ExampleList };

class OpenShowsProject : public test::ProjectWindowTest {
protected:
    // A saved project with a button, a label and an edit box drawn with
    // dynamic generation on, copied into the examples folder; then the
    // program starts again with nothing drawn.
    void saveDemoAndRestart(bool onCommandLine = false) {
        // A clean window first, since the tests call this in loops and the previous round's
        // components would otherwise be saved with the demo.
        restart({});
        MainWindow& w = window();
        // The tab caption supplies the file name, so the save below needs no scripted file dialog.
        w.项目_高级选择夹->setTabText(kHtmlPage, QString::fromUtf8("demo.ZivHTML"));
        w.动态代码生成_选择框->setChecked(true);
        int x = 20;
        // x grows before each call, so the components stand at 120, 220 and 320, all at y 30, and
        // do not start on top of each other.
        for (const K kind : kDrawnKinds) draw(kind, x += 100, 30);
        w.menuItem(QString::fromUtf8("保存.ZivHTML"))->trigger();
        for (const char* name : {"demo.ZivHTML", "demo.JM"}) {
            const std::optional<std::string> bytes = readFileBytes(htmlDir() + name);
            // ASSERT leaves only this helper, not the test that called it, and it needs a function
            // that returns void.
            ASSERT_TRUE(bytes.has_value()) << name;
            ASSERT_TRUE(writeFileBytes(examples() + name, *bytes));
        }
        // The restart comes after the copying, so the new window finds the demo both in the HTML
        // folder and among the examples.
        restart(onCommandLine ? demoPath() : std::string());
    }
    void restart(const std::string& argument) {
        // Window, globals, window, in this order: the old window is destroyed while its globals
        // still stand, and the new one is built on reset ones. References to the old window are
        // dead after this call, so callers fetch window() again.
        window_.reset();
        initGlobals();
        window_ = std::make_unique<MainWindow>();
        start(argument);
        // A fixed size makes the geometry of separate runs comparable. It follows start(), so a
        // command-line open has already happened when the resize arrives.
        window().resize(1280, 900);
    }
    std::string demoPath() { return htmlDir() + "demo.ZivHTML"; }
    std::string examples() { return world->runDir() + gb("/例程/"); }

    // Runs the open for the given way on the current window. The menu way scripts its own file
    // dialog; a message box on any way has to be scripted by the caller.
    void open(Way way) {
        MainWindow& w = window();
        switch (way) {
        case Way::CommandLine:
            break;
        case Way::OpenMenu: {
            DialogScope dialogs;
            dialogs->expectFile(demoPath());
            w.menuItem(QString::fromUtf8("打开.ZivHTML"))->trigger();
            break;
        }
        case Way::FilePanel:
            openFileByExtension(w, htmlDir(), "demo.ZivHTML");
            break;
        case Way::ExampleList: {
            const auto items = w.例程_列表框->findItems(QString::fromUtf8("demo.ZivHTML"), Qt::MatchExactly);
            // A missing example or a second one of the same name stops here instead of opening the
            // wrong row.
            ASSERT_EQ(items.size(), 1);
            w.例程_列表框->setCurrentItem(items.front());
            onExampleListItemSelected(w);
            break;
        }
        }
    }

    // Every drawn component is on screen and nothing lies over it.
    void expectComponentsShown() {
        DesignerWindow* d = window().designerWindow();
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->新建窗口_画板->isHidden());
        for (const K kind : kDrawnKinds) {
            SCOPED_TRACE(gbToUtf8(kindWord(kind)));
            // Exactly one control also rules out components left over from before the open.
            ASSERT_EQ(globals().kind(kind).controls.size(), 1u);
            QWidget* c = controlWidget(globals().kind(kind).controls.front());
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->isVisible());
            // The centre of the control is mapped to designer coordinates, and childAt() returns
            // the topmost visible widget there. A start page lying over the canvas would be found
            // in place of the control.
            QWidget* top = d->childAt(c->mapTo(d, c->rect().center()));
            // A child of the control may be the one that is hit, so an ancestor match counts as
            // well. No widget at all fails and is reported as "nothing".
            EXPECT_TRUE(top == c || c->isAncestorOf(top)) << (top ? top->objectName().toStdString() : "nothing");
        }
    }
};

struct WayCase {
    const char* name;
    Way way;
    bool afterNew;  // the start page was shown by New before the open
};

// The command line has no row after New: its open is finished before a button could be clicked.
const WayCase kWays[] = {
    {"command line", Way::CommandLine, false},
    {"open command at start", Way::OpenMenu, false},
    {"open command after New", Way::OpenMenu, true},
    {"file panel at start", Way::FilePanel, false},
    {"file panel after New", Way::FilePanel, true},
    {"example list at start", Way::ExampleList, false},
    {"example list after New", Way::ExampleList, true},
};

TEST_F(OpenShowsProject, EveryWayShowsTheComponentsOnTheCanvas) {
    for (const WayCase& c : kWays) {
        SCOPED_TRACE(c.name);
        // Each row starts from a newly saved demo and a new window, so no way profits from what an
        // earlier one left on screen.
        saveDemoAndRestart(c.way == Way::CommandLine);
        MainWindow& w = window();
        w.show();
        if (c.afterNew) onToolbar1ButtonClicked(w, kNewButton);
        open(c.way);
        expectComponentsShown();
        EXPECT_FALSE(w.项目_高级选择夹->isHidden());
        EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(kHtmlPage)), "demo.ZivHTML");
        EXPECT_FALSE(w.组件箱_分组框->isHidden());
        // The component box is docked at the right: its x follows from the frame width, its own
        // width and the left offset of the project tabs.
        EXPECT_EQ(w.组件箱_分组框->x(),
                  w.frameGeometry().width() - w.组件箱_分组框->width() - w.项目_高级选择夹->x() - 17);
        EXPECT_TRUE(w.工具条1->buttonEnabled(kCompileButton)) << "the compile button as after 新建";
        // The next resize keeps the project docked rather than the start page.
        w.resize(1200, 880);
        expectComponentsShown();
        EXPECT_FALSE(w.项目_高级选择夹->isHidden());
    }
}

// What a fresh start shows of the page: nothing of a project.
struct StartLook {
    // All members take part in the defaulted comparison, so a field added here is checked by the
    // refusal test as soon as startLook() fills it.
    bool tabsHidden = false, designerHidden = false, startPageHidden = false, gridEnabled = false, chinese = false;
    std::vector<bool> toolbar1 = {}, toolbar2 = {}, editorsHidden = {}, pagesShown = {};
    std::string dialect = {};
    std::vector<std::string> captions = {}, editorTexts = {};
    bool operator==(const StartLook&) const = default;
};

StartLook startLook(MainWindow& w) {
    // The values follow the declaration order of the five flags. isHidden() is used rather than
    // isVisible(), because the window is not shown in the refusal test and isVisible() would be
    // false for all its children.
    StartLook look{w.项目_高级选择夹->isHidden(), w.designerWindow()->isHidden(),
                   w.designerWindow()->新建窗口_画板->isHidden(), w.高级表格1->isEnabled(),
                   w.中文模式_选择框->isChecked()};
    for (int b = 0; b < kToolbar1ButtonCount; ++b) look.toolbar1.push_back(w.工具条1->buttonEnabled(b));
    for (int b = 0; b <= 16; ++b) look.toolbar2.push_back(w.工具条2->buttonEnabled(b));
    look.dialect = globals().activeDialect;
    // Hidden pages are read too, so text or a caption left behind by a refused file shows up in
    // whichever dialect it landed.
    for (int page = 0; page < kProjectPageCount; ++page) {
        look.editorsHidden.push_back(projectEditor(w, page)->isHidden());
        look.pagesShown.push_back(w.项目_高级选择夹->isTabVisible(page));
        look.captions.push_back(toGb(w.项目_高级选择夹->tabText(page)));
        look.editorTexts.push_back(projectEditor(w, page)->gbText());
    }
    return look;
}

// In every dialect: a folder, a pipe, a missing file, a project under
// another password, bytes that are neither a project nor text.
TEST_F(OpenShowsProject, ARefusedCommandLineOpenLeavesTheFreshStart) {
    start();
    // Kept by value, since the window it was read from is destroyed in the first round of the
    // loop.
    const StartLook fresh = startLook(window());
    const std::string root = world->root();
    std::string random;
    // A fixed seed gives the same 300 bytes on each run. The unsigned arithmetic wraps at 32 bits
    // and bits 16 to 23 become the byte: seed 40 turns into 1190949185, whose byte is 0xFC.
    for (uint32_t i = 0, seed = 40; i < 300; ++i) random += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    ASSERT_TRUE(createDirectory(root + "/folder.ZivHTML"));
    // Opening a pipe for reading normally blocks until a writer comes. None ever does here, so a
    // program that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fromGb(root + "/pipe.ZivHTML")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fromGb(root + "/x.ZivCSS")).constData(), 0600), 0);
    // Properly encrypted data under a different password, so the refusal has to come from the
    // decryption result and not from the file's name or size.
    ASSERT_TRUE(writeFileBytes(root + "/other.ZivHTML", encryptData(gb("按钮1"), "another password")));
    ASSERT_TRUE(writeFileBytes(root + "/other.ZivPHP", encryptData(gb("文本"), "another password")));
    for (const char* name : {"/random.ZivHTML", "/random.ZivASP", "/random.vs"})
        ASSERT_TRUE(writeFileBytes(root + name, random));
    // missing.ZivHTML and y.ZivJS are never created; they are the missing files of the list.
    for (const char* name : {"/folder.ZivHTML", "/pipe.ZivHTML", "/missing.ZivHTML", "/other.ZivHTML",
                             "/random.ZivHTML", "/x.ZivCSS", "/y.ZivJS", "/other.ZivPHP", "/random.ZivASP",
                             "/random.vs"}) {
        SCOPED_TRACE(name);
        window_.reset();
        initGlobals();
        window_ = std::make_unique<MainWindow>();
        DialogScope dialogs;
        // One answer is queued before start(), as the refusal is reported during it. The count
        // below makes sure that a refused file is reported once.
        dialogs->expectMessage(DialogAnswer::Ok);
        start(root + name);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_NE(dialogs->messages[0].text.find(gb("无法")), std::string::npos) << gbToUtf8(dialogs->messages[0].text);
        EXPECT_TRUE(startLook(window()) == fresh);
    }
}

// The open command's look: what a command-line open shows too.
struct OpenedLook {
    // Holds geometry and scroll positions besides the visible flags, as two opens may show the
    // same widgets in different places.
    bool boxHidden = false, designerHidden = false, editorHidden = false, tabsHidden = false;
    QRect box = {}, designer = {}, editor = {};
    std::vector<bool> toolbar1 = {}, toolbar2 = {};
    int scrollX = 0, scrollY = 0;
    QString information = {};
    bool operator==(const OpenedLook&) const = default;
};

OpenedLook openedLook(MainWindow& w) {
    DesignerWindow* d = w.designerWindow();
    // Four flags and three rectangles in declaration order; the remaining members keep their
    // defaults until they are filled below.
    OpenedLook look{w.组件箱_分组框->isHidden(), d->isHidden(), w.HTML_代码编辑框->isHidden(), w.项目_高级选择夹->isHidden(),
                    w.组件箱_分组框->geometry(), d->geometry(), w.HTML_代码编辑框->geometry()};
    for (int b = 0; b < kToolbar1ButtonCount; ++b) look.toolbar1.push_back(w.工具条1->buttonEnabled(b));
    for (int b = 0; b <= 16; ++b) look.toolbar2.push_back(w.工具条2->buttonEnabled(b));
    look.scrollX = d->横向滚动条1->value();
    look.scrollY = d->纵向滚动条1->value();
    look.information = w.信息_编辑框->toPlainText();
    return look;
}

TEST_F(OpenShowsProject, ACommandLineOpenShowsWhatTheOpenCommandShows) {
    saveDemoAndRestart(true);
    window().show();
    // Copied out before the next restart destroys this window. Both looks are taken after show()
    // at the same window size, so the layouts are comparable.
    const OpenedLook onCommandLine = openedLook(window());
    saveDemoAndRestart(false);
    window().show();
    open(Way::OpenMenu);
    const OpenedLook byOpenCommand = openedLook(window());
    EXPECT_FALSE(onCommandLine.boxHidden);
    // Checked against fixed values as well, since two looks that are wrong in the same way would
    // still be equal.
    EXPECT_EQ(onCommandLine.information, QString()) << "no scroll report";
    EXPECT_TRUE(onCommandLine.toolbar1[kCompileButton]);
    // Covers the whole look; the single comparisons after it tell which part differs when this one
    // fails.
    EXPECT_TRUE(onCommandLine == byOpenCommand);
    EXPECT_EQ(onCommandLine.box, byOpenCommand.box);
    EXPECT_EQ(onCommandLine.designer, byOpenCommand.designer);
    EXPECT_EQ(onCommandLine.editor, byOpenCommand.editor);
    EXPECT_EQ(onCommandLine.toolbar1, byOpenCommand.toolbar1);
    EXPECT_EQ(onCommandLine.toolbar2, byOpenCommand.toolbar2);
    EXPECT_EQ(onCommandLine.scrollX, byOpenCommand.scrollX);
    EXPECT_EQ(onCommandLine.scrollY, byOpenCommand.scrollY);
    EXPECT_EQ(onCommandLine.designerHidden, byOpenCommand.designerHidden);
    EXPECT_EQ(onCommandLine.editorHidden, byOpenCommand.editorHidden);
    EXPECT_EQ(onCommandLine.information, byOpenCommand.information);
}

struct QuestionCase {
    const char* name;
    Way way;
    DialogAnswer answer;  // to "是否保存当前项目！"
};

const QuestionCase kQuestionCases[] = {
    {"open command, saved first", Way::OpenMenu, DialogAnswer::Yes},
    {"open command, not saved", Way::OpenMenu, DialogAnswer::No},
    {"file panel, saved first", Way::FilePanel, DialogAnswer::Yes},
    {"file panel, not saved", Way::FilePanel, DialogAnswer::No},
    {"example list, not saved", Way::ExampleList, DialogAnswer::No},
};

// Drawn components and their code in the editor: the offer to save them is
// the only question, and the open goes on after it.
TEST_F(OpenShowsProject, AnOpenOverDrawnWorkAsksOnce) {
    for (const QuestionCase& c : kQuestionCases) {
        SCOPED_TRACE(c.name);
        saveDemoAndRestart();
        MainWindow& w = window();
        // The drawn work gets a name of its own, so saving it cannot overwrite the demo that is
        // opened next.
        w.项目_高级选择夹->setTabText(kHtmlPage, QString::fromUtf8("drawn.ZivHTML"));
        // Two buttons against the demo's one: the count of one after the open shows that the drawn
        // ones are gone and were not added to.
        draw(K::Button, 10, 10);
        draw(K::Button, 10, 60);
        // Text in the editor could bring up the overwrite question as well. With one answer
        // scripted and one message counted, the save offer has to cover both.
        w.HTML_代码编辑框->setGbText(gb("<按钮 身份=按钮1>"));
        DialogScope dialogs;
        if (c.way == Way::OpenMenu) dialogs->expectFile(demoPath());
        dialogs->expectMessage(c.answer);
        // The menu is triggered directly because open() would set up a dialog scope of its own,
        // while the question has to reach the scope declared here.
        if (c.way == Way::OpenMenu) w.menuItem(QString::fromUtf8("打开.ZivHTML"))->trigger();
        else open(c.way);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("是否保存当前项目！"));
        // The file appears exactly when the answer was Yes.
        EXPECT_EQ(fileExists(htmlDir() + "drawn.ZivHTML"), c.answer == DialogAnswer::Yes);
        EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(kHtmlPage)), "demo.ZivHTML");
        EXPECT_EQ(globals().kind(K::Button).controls.size(), 1u);
        // Removed for the next round: a No row that follows a Yes row would otherwise find the
        // file and fail.
        if (fileExists(htmlDir() + "drawn.ZivHTML")) {
            ASSERT_TRUE(removeFile(htmlDir() + "drawn.ZivHTML"));
        }
    }
}

// A table drawn with dynamic generation on is in the preview; after the
// demo project opens, the preview never shows the table's page again.
TEST_F(OpenShowsProject, ThePreviewFollowsTheOpen) {
    for (const bool dynamic : {true, false}) {
        SCOPED_TRACE(dynamic ? "dynamic generation on" : "dynamic generation off");
        saveDemoAndRestart();
        MainWindow& w = window();
        std::vector<std::string> preview;  // "clear" and the shown paths, in order
        // Starts from the installed controls, so the ones not replaced here keep working.
        LivePreviewControls c = livePreviewControls();
        c.showPage = [&preview](const std::string& path) { preview.push_back(path); };
        c.clearPage = [&preview] { preview.push_back("clear"); };
        // Installed after the restart, so the drawing of the demo leaves no entries in the list.
        setLivePreviewControls(c);
        w.动态代码生成_选择框->setChecked(true);
        draw(K::Table, 10, 10);
        ASSERT_EQ(preview, std::vector<std::string>{previewPagePath()});
        // An unreadable page becomes an empty string and fails here like a page without the table.
        ASSERT_NE(readFileBytes(previewPagePath()).value_or("").find(gb("表格1")), std::string::npos);
        // Marks the table's page as saved, so the save offer stays away and the overwrite question
        // below is the only one.
        markProjectSaved(w, kHtmlPage);
        // Switched after the drawing, so both rounds begin with the table in the preview.
        w.动态代码生成_选择框->setChecked(dynamic);
        // From here on the list records what the open itself does.
        preview.clear();
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Yes);  // the editor holds the table's page
        open(Way::FilePanel);
        if (dynamic) {
            // The old page is cleared before the new one is shown. With generation off the
            // clearing stands alone, as there is no new page to show.
            EXPECT_EQ(preview, (std::vector<std::string>{"clear", previewPagePath()}));
            const std::string page = readFileBytes(previewPagePath()).value_or("");
            EXPECT_NE(page.find(gb("按钮1")), std::string::npos);
            EXPECT_EQ(page.find(gb("表格1")), std::string::npos);
        } else {
            EXPECT_EQ(preview, std::vector<std::string>{"clear"});
        }
    }
}

// A text file opened at start leaves no start page behind in the hidden
// designer: the next resize would take it for shown and hide the project tabs.
TEST_F(OpenShowsProject, ATextFileOpenedAtStartStaysShownAfterAResize) {
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "open command" : "file panel");
        restart({});
        MainWindow& w = window();
        // The checks at the end use isVisible(), which is true only when the window itself is
        // shown.
        w.show();
        ASSERT_TRUE(writeFileBytes(world->root() + "/s.css", "p { color: red; }"));
        if (fromMenu) {
            DialogScope dialogs;
            dialogs->expectFile(world->root() + "/s.css");
            w.menuItem(QString::fromUtf8("打开.ZivCSS"))->trigger();
        } else {
            openFileByExtension(w, world->root(), "s.css");
        }
        // Smaller than the size set by restart(), so a real resize takes place before the checks.
        w.resize(1200, 880);
        EXPECT_TRUE(w.designerWindow()->新建窗口_画板->isHidden());
        EXPECT_TRUE(w.项目_高级选择夹->isVisible());
        EXPECT_TRUE(w.CSS_代码编辑框->isVisible());
        EXPECT_EQ(w.项目_高级选择夹->currentIndex(), kCssPage);
    }
}

struct ReopenCase {
    const char* name;
    bool english;         // the project was drawn and saved in English mode
    const char* added;    // a line the user wrote into the code before the save; nullptr for none
    bool typedAfterOpen;  // the user types into the code after the open
    // True exactly for the rows in which text of the user's own is in the editor, written before
    // the save or after the open.
    bool asks;            // the first whole regeneration asks "覆盖吗"
};

const ReopenCase kReopenCases[] = {
    {"the generated Chinese page", false, nullptr, false, false},
    {"the generated English page", true, nullptr, false, false},
    {"a line of the user's own in the saved code", false, "<!-- 我的注释 -->", false, true},
    {"typed into after the open", false, nullptr, true, true},
};

// A reopened page that is the generator's own is regenerated without a
// question; text of the user's own still asks, and No keeps it.
TEST_F(OpenShowsProject, AReopenedGeneratedPageIsRegeneratedWithoutAQuestion) {
    for (const ReopenCase& c : kReopenCases) {
        SCOPED_TRACE(c.name);
        restart({});
        MainWindow& w = window();
        w.项目_高级选择夹->setTabText(kHtmlPage, QString::fromUtf8("page.ZivHTML"));
        // Both boxes are set, so the mode does not depend on one of them switching the other.
        w.英文模式_选择框->setChecked(c.english);
        w.中文模式_选择框->setChecked(!c.english);
        w.动态代码生成_选择框->setChecked(true);
        draw(K::Button, 20, 20);
        draw(K::Label, 20, 80);
        // The line goes in front of the generated page with its own CRLF, so it stays separate
        // from the generated text.
        if (c.added) w.HTML_代码编辑框->insertGbAt(0, gb(c.added) + "\r\n");
        w.menuItem(QString::fromUtf8("保存.ZivHTML"))->trigger();
        restart(htmlDir() + "page.ZivHTML");
        // Makes sure the project was loaded; a page without components would say nothing about its
        // regeneration. The window is fetched anew from here on, as w belongs to the one that
        // restart() destroyed.
        ASSERT_EQ(globals().kind(K::Button).controls.size(), 1u);
        if (c.typedAfterOpen) QTest::keyClicks(window().HTML_代码编辑框, "x");
        // Taken after the typing, so that the No answer is shown to keep the typed letter too.
        const std::string before = window().HTML_代码编辑框->gbText();
        // Set again because the restart built a new window.
        window().动态代码生成_选择框->setChecked(true);
        DialogScope dialogs;
        if (c.asks) dialogs->expectMessage(DialogAnswer::No);
        regeneratePageAndPreview();
        // Without a question nothing is scripted and no message may be recorded.
        ASSERT_EQ(dialogs->messages.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(dialogs->messages[0].text, gb("当前编辑区 ：已有内容！，要将其覆盖吗？"));
            EXPECT_EQ(window().HTML_代码编辑框->gbText(), before);
        } else {
            // The same element text is expected for the page that was saved in English mode.
            EXPECT_NE(window().HTML_代码编辑框->gbText().find(gb("<定义元素 身份=按钮1>")), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tarvel
