// The compile menu items, the external preview and the test folder commands
// on a started main window.
#include "translate/compile_commands.h"

#include "app/project_pages.h"
#include "designer/designer_window.h"
#include "platform/crypto.h"
#include "project/dialect_files.h"
#include "project/html_project_files.h"
#include "project/project_design_texts.h"
#include "project/project_file_layout.h"
#include "support/opened_urls.h"
#include "support/scripted_dialogs.h"
#include "translate/test_programs.h"
#include "window_compile.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

using test::DialogScope;
using test::OpenedUrls;

// Drives the compile commands of a started main window and checks what they leave behind: files,
// the information box, the dialogs asked and the addresses handed to the desktop. A test puts text
// on a dialect page, queues the dialog answers, triggers the real menu action and then compares
// the results. Queued answers are part of the check, since a box too many or too few fails the
// test. The tests of clearing at the end call the function directly in a temporary world, without
// a window.
class CompileCommands : public test::WindowCompileTest {
protected:
    // A fatal assertion leaves only this helper: a missing item fails the test, but the caller's
    // next lines still run.
    void select(const char* caption) {
        QAction* item = window().menuItem(QString::fromUtf8(caption));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    // Finds the item by its caption. The return inside the loop means the failure is reached only
    // when no action matched.
    void preview() {
        for (QAction* a : window().designerWindow()->组件操作->actions())
            if (a->text() == QString::fromUtf8("在外部预览")) return a->trigger();
        ADD_FAILURE() << "no external preview item";
    }
    static QUrl fileUrl(const std::string& gbPath) { return QUrl::fromLocalFile(fromGb(gbPath)); }
};

TEST_F(CompileCommands, TestCompileOfTheHtmlPage) {
    DialogScope dialogs;
    window().designerWindow()->setCaption(QStringLiteral("我的页面"));
    usePage(0, "HTML", "a.ZivHTML", "<段落>\r\n你好");
    // Starts on another tab, so that index 0 afterwards shows the compile brought the information
    // tab forward.
    window().信息提示高级选择夹->setCurrentIndex(2);
    select("测试编译");

    // Both success lines begin with this text, first for the source and then for the page.
    const std::string ok = gb("     恭喜...    写出源码文本：");
    EXPECT_EQ(infoText(), gb("开始编译：请稍等...\r\n") + ok + inFolder("a.ZivHTML") + gb("  成功！\r\n") + ok +
                              inFolder("a.html") + gb("  成功！\r\n   编译完成...\r\n"));
    EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 0);
    EXPECT_EQ(globals().compileMode, 1);
    EXPECT_EQ(globals().lastSourcePath, inFolder("a.ZivHTML"));
    // The tag is translated, 你好 stays, and the last line, typed without a line break, gains one.
    EXPECT_EQ(readFileBytes(inFolder("a.html")).value_or(""), gb("<P>\r\n你好\r\n"));
    EXPECT_EQ(monitorText(), gb("<P>\r\n你好\r\n"));

    // The source is the project layout: design text, marker, code.
    std::string side;
    // Besides returning the design text, the call fills side with what the side file should hold.
    // The window has not changed since the compile, so both can be compared with the files.
    const std::string design = buildProjectDesignTexts(side);
    EXPECT_NE(design.find(gb("窗口标题=我的页面\r\nqarnvet|中文模式\r\n")), std::string::npos);
    // Unlike the page, the source keeps the code as typed: still <段落>, and no line break added
    // after 你好.
    EXPECT_EQ(decryptData(readFileBytes(inFolder("a.ZivHTML")).value_or(""), "qarnvet"),
              design + gb("@#￥代码开始%&*\r\n<段落>\r\n你好"));
    // The side file beside it, as a project save writes it.
    EXPECT_EQ(readFileBytes(inFolder("a.JM")), std::optional<std::string>(side));
}

TEST_F(CompileCommands, TestCompileOfTheUnnamedPageUsesItsUntitledName) {
    DialogScope dialogs;
    globals().activeDialect = "HTML";
    // The text goes straight into the editor, without usePage and the file name it would give, so
    // both files take the name 无标题.
    window().HTML_代码编辑框->setUtf8Text("<段落>");
    select("测试编译");
    EXPECT_TRUE(fileExists(inFolder("无标题.ZivHTML")));
    EXPECT_EQ(readFileBytes(inFolder("无标题.html")).value_or(""), gb("<P>\r\n"));
}

// HTML/index.html opened as a plain page, then 完全编译 with the proposal
// accepted. The project goes to index_1.ZivHTML, the page to index_1.html:
// index.html, whose output index.ZivHTML would give, stays as it was, and
// nothing goes to index.html.html.
TEST_F(CompileCommands, FullCompileOfAnOpenedPlainPageKeepsThePageAPage) {
    const std::string html = world->runDir() + "/HTML/";
    ASSERT_TRUE(writeFileBytes(html + "index.html", "<P>page</P>\n"));
    loadHtmlProjectFile(window(), html + "index.html");
    // A plain page opens in English mode, so its tags are compiled as they stand.
    ASSERT_TRUE(window().英文模式_选择框->isChecked());
    DialogScope dialogs;
    dialogs->expectFile(html + "index_1.ZivHTML");
    select("完全编译");
    ASSERT_EQ(dialogs->files.size(), 1u);
    EXPECT_EQ(dialogs->files[0].fileName, html + "index_1.ZivHTML");
    EXPECT_EQ(readFileBytes(html + "index.html").value_or(""), "<P>page</P>\n");
    // The compiled page ends in CRLF where the opened one has LF, so the two files can be told
    // apart by their bytes.
    EXPECT_EQ(readFileBytes(html + "index_1.html").value_or(""), "<P>page</P>\r\n");
    EXPECT_NE(decryptData(readFileBytes(html + "index_1.ZivHTML").value_or(""), "qarnvet").find("<P>page</P>"),
              std::string::npos);
    EXPECT_FALSE(fileExists(html + "index.html.html"));
    EXPECT_EQ(globals().lastSourcePath, html + "index_1.ZivHTML");
}

// A full compile never proposes the file the page was opened from for either
// of its two files; where the user picks such a name, a question comes
// first and No writes nothing. Every dialect, a plain page and a project.
TEST_F(CompileCommands, AFullCompileNeverReplacesTheOpenedFileUnasked) {
    // In the plain rows the picked name is a source whose output would land on the opened file:
    // style.ZivCSS would write style.CSS. In the last two rows the picked name is the opened
    // project itself.
    const struct {
        int page;
        const char* folder;
        const char* opened;
        const char* proposed;
        const char* picked;  // the name whose source or output is the opened file
    } rows[] = {
        {0, "/HTML/", "page.html", "page_1.ZivHTML", "page.ZivHTML"},
        {1, "/CSS/", "style.CSS", "style_1.ZivCSS", "style.ZivCSS"},
        {2, "/Javascript/", "app.JS", "app_1.ZivJS", "app.ZivJS"},
        {3, "/ASP/", "p.ASP", "p_1.ZivASP", "p.ZivASP"},
        {4, "/VBscript/", "m.VS", "m_1.ZivVS", "m.ZivVS"},
        {5, "/PHP/", "i.PHP", "i_1.ZivPHP", "i.ZivPHP"},
        {0, "/HTML/", "q.ZivHTML", "q_1.ZivHTML", "q.ZivHTML"},
        {1, "/CSS/", "s.ZivCSS", "s_1.ZivCSS", "s.ZivCSS"},
    };
    // UTF-8 that declares its charset, with LF: a compile would write GB18030 and CRLF.
    const std::string utf8 = "<meta charset=\"utf-8\">\n<p>你好</p>\n";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.opened);
        const std::string folder = world->runDir() + r.folder;
        const std::string opened = folder + r.opened;
        const bool project = std::string(r.opened).find(".Ziv") != std::string::npos;
        // A project has to be built in its own file format, and page 0 has a different one from
        // the other dialects. A plain page is just the UTF-8 bytes.
        const std::string bytes = project ? (r.page == 0 ? projectFileBytes("", utf8ToGb(utf8)) : dialectFileBytes(utf8ToGb(utf8))).value_or("") : utf8;
        ASSERT_TRUE(writeFileBytes(opened, bytes));
        if (r.page == 0) loadHtmlProjectFile(window(), opened);
        else loadDialectFile(window(), r.page, opened);
        DialogScope dialogs;
        // The first round cancels the file dialog and confirms the message that follows. The
        // second picks the name that would overwrite the opened file and answers No.
        dialogs->expectFile(std::nullopt);
        dialogs->expectMessage(DialogAnswer::Ok);
        dialogs->expectFile(folder + r.picked);
        dialogs->expectMessage(DialogAnswer::No);
        select("完全编译");
        select("完全编译");
        ASSERT_EQ(dialogs->files.size(), 2u);
        EXPECT_EQ(dialogs->files[0].fileName, folder + r.proposed);
        ASSERT_EQ(dialogs->messages.size(), 2u);
        // Index 0 is the message after the cancelled dialog, so the question is index 1. It names
        // the opened file, not the picked one.
        EXPECT_EQ(dialogs->messages[1].text, gb("编译会覆盖打开的文件：\r\n") + opened + gb("\r\n你要覆盖它吗？"));
        EXPECT_EQ(dialogs->messages[1].buttons, MessageButtons::YesNo);
        EXPECT_EQ(readFileBytes(opened), bytes);
        // After No the picked name exists only in the project rows, where it was the opened file
        // all along. In a plain row such as page.html, no page.ZivHTML may have appeared.
        EXPECT_EQ(fileExists(folder + r.picked), project);
        // The window is shared by all rows, so the editors are emptied before the next file is
        // loaded.
        window().HTML_代码编辑框->clear();
        projectEditor(window(), r.page)->clear();
    }
}

TEST_F(CompileCommands, FullCompileDialogTitleFromItsSecondOpening) {
    DialogScope dialogs;
    usePage(1, "CSS", "a.ZivCSS", "左边:1px;");
    const std::string chosen = world->runDir() + "/b.ZivCSS";
    dialogs->expectFile(chosen);
    // The second compile picks the file the first one wrote. No message is queued, so a question
    // about replacing it would fail the test.
    dialogs->expectFile(chosen);
    select("完全编译");
    select("完全编译");
    ASSERT_EQ(dialogs->files.size(), 2u);
    EXPECT_EQ(dialogs->files[0].title, "");
    EXPECT_EQ(dialogs->files[1].title, gb("请输入：您要编译的文件名称！"));
    // A full compile leaves 0 here, a test compile 1.
    EXPECT_EQ(globals().compileMode, 0);
    // The output lies beside the chosen source, not in the test folder, and takes its name from
    // it: b.ZivCSS gives b.CSS.
    EXPECT_EQ(readFileBytes(world->runDir() + "/b.CSS").value_or(""), "left:1px;\r\n");
    // A CSS compile leaves the HTML source path alone.
    EXPECT_EQ(globals().lastSourcePath, "");
}

TEST_F(CompileCommands, CancelledFirstDialogKeepsTheDefaultTitle) {
    DialogScope dialogs;
    usePage(5, "PHP", "a.ZivPHP", "x");
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    select("完全编译");
    select("完全编译");
    ASSERT_EQ(dialogs->files.size(), 2u);
    // A cancelled dialog does not count as an opening: had a file been chosen the first time, this
    // title would be the longer one.
    EXPECT_EQ(dialogs->files[1].title, "");
}

TEST_F(CompileCommands, ChineseEmptyHtmlKeepsTheInformationBox) {
    DialogScope dialogs;
    usePage(0, "HTML", "a.ZivHTML", "");
    window().信息_编辑框->setPlainText(QStringLiteral("旧的"));
    dialogs->expectMessage(DialogAnswer::Ok);
    // The test compile item leaves this at 1; the direct call below goes past the menu, so the
    // test sets it.
    globals().compileMode = 1;
    EXPECT_EQ(compileActiveDialect(), gb("目前没有内容"));
    EXPECT_EQ(infoText(), gb("旧的"));

    // The same empty page in English mode also brings one message, but now the old text in the box
    // gives way to the starting line and the returned text is empty.
    window().英文模式_选择框->click();
    dialogs->expectMessage(DialogAnswer::Ok);
    EXPECT_EQ(compileActiveDialect(), "");
    EXPECT_EQ(infoText(), gb("开始编译：请稍等...\r\n"));
}

TEST_F(CompileCommands, FailedHtmlSourceWriteStillNamesTheTriedPath) {
    DialogScope dialogs;
    // A folder already bearing the source's name makes the write fail whatever rights the tests
    // run with.
    ASSERT_TRUE(createDirectory(inFolder("a.ZivHTML")));
    usePage(0, "HTML", "a.ZivHTML", "<段落>");
    select("测试编译");
    EXPECT_EQ(globals().lastSourcePath, inFolder("a.ZivHTML"));
    // The source path is recorded even though its write failed, but no page counts as compiled.
    EXPECT_EQ(globals().lastCompiledPagePath, "");
    EXPECT_EQ(infoText().find(gb("编译完成")), std::string::npos);
}

TEST_F(CompileCommands, ExternalPreviewOpensThePageJustCompiled) {
    // With no answers queued, a message box during either preview fails the test.
    DialogScope dialogs;
    OpenedUrls opened;
    usePage(0, "HTML", "a.ZivHTML", "<段落>");
    preview();
    EXPECT_TRUE(fileExists(inFolder("a.ZivHTML")));
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], fileUrl(inFolder("a.html")));
    EXPECT_EQ(toGb(window().超级链接框1->text()), inFolder("a.html"));
    EXPECT_EQ(globals().compileMode, 1);

    // Another dialect test-compiles its own text and opens the last page.
    usePage(1, "CSS", "b.ZivCSS", "左边:1px;");
    preview();
    EXPECT_TRUE(fileExists(inFolder("b.CSS")));
    ASSERT_EQ(opened.urls.size(), 2u);
    EXPECT_EQ(opened.urls[1], fileUrl(inFolder("a.html")));
}

TEST_F(CompileCommands, ExternalPreviewWithoutAPage) {
    DialogScope dialogs;
    OpenedUrls opened;
    // Chinese mode, empty page: the compile's message and nothing else.
    usePage(0, "HTML", "a.ZivHTML", "");
    dialogs->expectMessage(DialogAnswer::Ok);
    preview();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // English mode, nothing compiled yet: the compile's message, then the preview's.
    window().英文模式_选择框->click();
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    preview();
    // Requests add up over the whole test: one from Chinese mode and two from English mode make
    // three, so index 2 is the preview's own message.
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[2].text, gb("你还没有编译，请编译后在预览！"));
    // Missing test folder after a compile whose page was then cleared away.
    usePage(0, "HTML", "a.ZivHTML", "<p>");
    preview();
    // The first address of the test: neither of the earlier previews opened anything.
    ASSERT_EQ(opened.urls.size(), 1u);
    ASSERT_TRUE(removeDirectoryRecursively(folder));
    // Without the folder two boxes are due, the preview's last. The page compiled a moment ago is
    // not opened again, so the count of addresses stays at 1.
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    preview();
    EXPECT_EQ(dialogs->messages.back().text, gb("你还没有编译，请编译后在预览！"));
    EXPECT_EQ(opened.urls.size(), 1u);
}

TEST_F(CompileCommands, ViewTestProgramsOpensTheFolder) {
    OpenedUrls opened;
    // No dialog scope is needed: the responder installed for the whole program fails the test if a
    // box appears.
    select("查看测试程序");
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], fileUrl(folder));
}

TEST_F(CompileCommands, ClearTestProgramsEmptiesTheFolder) {
    DialogScope dialogs;
    ASSERT_TRUE(writeFileBytes(inFolder("a.html"), "x"));
    // A filled sub folder shows that clearing goes all the way down, as a folder that still holds
    // a file cannot simply be deleted.
    ASSERT_TRUE(createDirectory(inFolder("sub")));
    ASSERT_TRUE(writeFileBytes(inFolder("sub/b"), "y"));
    dialogs->expectMessage(DialogAnswer::Ok);
    select("清除测试程序");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("亲 恭喜你 清除成功！"));
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::None);
    EXPECT_TRUE(directoryExists(folder));
    EXPECT_TRUE(listFiles(folder).empty());
    EXPECT_FALSE(directoryExists(inFolder("sub")));
}

TEST(ClearTestPrograms, MissingFolderIsCreatedAndAFolderThatCannotBeMadeIsReported) {
    test::TemporaryWorld world;
    const std::string run = world.runDir();
    // The function returns its messages instead of showing them, so no dialog answers are queued.
    EXPECT_EQ(clearTestPrograms(run), std::vector<std::string>{gb("亲 恭喜你 清除成功！")});
    EXPECT_TRUE(directoryExists(run + gb("/测试程序")));
    // A run directory that is a file: nothing can be made under it.
    const std::string blocked = run + "/file";
    // A path below a plain file can never become a folder, so this fails even for a user with full
    // rights.
    ASSERT_TRUE(writeFileBytes(blocked, "x"));
    const std::vector<std::string> messages = clearTestPrograms(blocked);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], gb("重新生成（测试程序）失败！ 本目录是存放测试编译文件的，没有它将不能测试编译，"
                              "请手工在 Tarvel的根目录下，创建 测试程序 文件夹。"));
}

TEST(ClearTestPrograms, ATestFolderThatIsALinkLosesOnlyTheLink) {
    test::TemporaryWorld world;
    const std::string run = world.runDir();
    const std::string elsewhere = world.root() + "/elsewhere";
    // Only the inner folder is asked for; the outer one has to be made along with it, or the next
    // write would fail.
    ASSERT_TRUE(createDirectory(elsewhere + "/sub"));
    ASSERT_TRUE(writeFileBytes(elsewhere + "/site.html", "keep"));
    ASSERT_TRUE(writeFileBytes(elsewhere + "/sub/page.html", "keep too"));
    const std::string folder = run + gb("/测试程序");
    // The link can be made only while its name is free.
    ASSERT_FALSE(directoryExists(folder));
    ASSERT_EQ(::symlink(QFile::encodeName(fromGb(elsewhere)).constData(), QFile::encodeName(fromGb(folder)).constData()),
              0);
    EXPECT_EQ(clearTestPrograms(run), std::vector<std::string>{gb("亲 恭喜你 清除成功！")});
    // What the link led to is the user's, not the test folder's.
    EXPECT_EQ(readFileBytes(elsewhere + "/site.html"), std::optional<std::string>("keep"));
    EXPECT_EQ(readFileBytes(elsewhere + "/sub/page.html"), std::optional<std::string>("keep too"));
    struct stat st {};
    // lstat looks at the entry itself. A plain stat would follow a link that was left in place and
    // report the folder behind it.
    ASSERT_EQ(::lstat(QFile::encodeName(fromGb(folder)).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_TRUE(listFiles(folder).empty());
}

}  // namespace
}  // namespace tarvel
