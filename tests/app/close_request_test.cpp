// The close request's save question and what it writes, and "退出".
#include "app/close_request.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/project_design_texts.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QTabWidget>

namespace tarvel {
namespace {

using test::DialogScope;

TEST(ProjectWritesOnClose, EachDialectGoesToItsFolder) {
    struct Row { const char* dialect; const char* folder; };
    const Row rows[] = {{"CSS", "/CSS/"}, {"JS", "/Javascript/"}, {"ASP", "/ASP/"}, {"VS", "/VBscript/"}, {"PHP", "/PHP/"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dialect);
        const auto writes = projectWritesOnClose({r.dialect, gb("页面.ZivX"), gb("文本"), "", ""}, "/run");
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].path, "/run" + std::string(r.folder) + gb("页面.ZivX"));
        EXPECT_EQ(decryptData(writes[0].bytes.value_or(""), "qarnvet"), gb("文本"));
        EXPECT_EQ(writes[0].failureMessage, gb("保存失败！"));
    }
    EXPECT_TRUE(projectWritesOnClose({"", "a", "b", "", ""}, "/run").empty());
}

TEST(ProjectWritesOnClose, HtmlWritesTheProjectAndItsSideFile) {
    const std::string design = gb("窗口1$qarnvet& 左边=0\r\nqarnvet|中文模式\r\n");
    const auto writes = projectWritesOnClose({"HTML", gb("无标题.ZivHTML"), gb("<定义元素>"), design, gb("块\r\n")}, "/r");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].path, gb("/r/HTML/无标题.ZivHTML"));
    EXPECT_EQ(decryptData(writes[0].bytes.value_or(""), "qarnvet"), design + gb("@#￥代码开始%&*\r\n<定义元素>"));
    EXPECT_EQ(writes[1].path, gb("/r/HTML/无标题.JM"));
    EXPECT_EQ(writes[1].bytes, gb("块\r\n"));  // plain, not encrypted
    EXPECT_EQ(writes[1].failureMessage, gb("写出界面失败！"));
}

class CloseRequest : public test::MainWindowTest {
protected:
    MainWindow& startWith(const char* dialect, int page, const char* caption, const char* text) {
        MainWindow& w = start();
        globals().activeDialect = dialect;
        w.项目_高级选择夹->setTabText(page, QString::fromUtf8(caption));
        editorOf(page)->setUtf8Text(text);
        return w;
    }
    CodeEditor* editorOf(int page) {
        CodeEditor* const e[] = {window().HTML_代码编辑框, window().CSS_代码编辑框, window().JS_代码编辑框,
                                 window().ASP_代码编辑框, window().VS_代码编辑框, window().PHP_代码编辑框};
        return e[page];
    }
    std::string file(const char* relative) { return world->runDir() + gb(relative); }
    // The close as the user makes it: true when the window closed.
    bool closeWindow() {
        window().show();
        window().close();
        return window().isHidden();
    }
};

TEST_F(CloseRequest, AnEmptyEditorClosesWithoutAQuestion) {
    startWith("HTML", 0, "无标题.ZivHTML", "");
    DialogScope dialogs;
    EXPECT_TRUE(closeWindow());
    EXPECT_FALSE(fileExists(file("/HTML/无标题.ZivHTML")));
}

TEST_F(CloseRequest, TextAsItWasLoadedOrSavedIsNotAsked) {
    startWith("CSS", 1, "样式.ZivCSS", "");
    window().CSS_代码编辑框->loadGbText("a{}");
    window().JS_代码编辑框->setUtf8Text("var a;");
    window().JS_代码编辑框->markSaved();
    DialogScope dialogs;
    EXPECT_TRUE(closeWindow());
}

// Every edited page is asked about in page order, with its caption as the
// title, whichever page is active; each answer counts for its own page.
TEST_F(CloseRequest, EveryEditedPageIsAskedInTurn) {
    startWith("HTML", 0, "无标题.ZivHTML", "<p>");
    window().CSS_代码编辑框->setUtf8Text("a{}");
    window().项目_高级选择夹->setTabText(1, QString::fromUtf8("样式.ZivCSS"));
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::No);
    dialogs->expectMessage(DialogAnswer::Yes);
    EXPECT_TRUE(closeWindow());
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].title, gb("无标题.ZivHTML"));
    EXPECT_EQ(dialogs->messages[1].text, gb("是否保存当前项目！"));
    EXPECT_EQ(dialogs->messages[1].title, gb("样式.ZivCSS"));
    EXPECT_FALSE(fileExists(file("/HTML/无标题.ZivHTML")));
    EXPECT_EQ(decryptData(readFileBytes(file("/CSS/样式.ZivCSS")).value_or(""), "qarnvet"), "a{}");
}

TEST_F(CloseRequest, WithoutAnActiveDialectEditedTextIsStillAsked) {
    startWith("", 0, "无标题.ZivHTML", "<p>");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::No);
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(dialogs->messages.size(), 1u);
}

TEST_F(CloseRequest, NoClosesWithoutSaving) {
    startWith("JS", 2, "脚本.ZivJS", "var a;");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::No);
    EXPECT_TRUE(closeWindow());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("是否保存当前项目！"));
    EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Question);
    EXPECT_FALSE(fileExists(file("/Javascript/脚本.ZivJS")));
}

TEST_F(CloseRequest, YesWritesTheEncryptedHtmlProjectAndItsSideFile) {
    startWith("HTML", 0, "无标题.ZivHTML", "<定义元素>\r\n中文");
    ASSERT_TRUE(writeFileBytes(file("/HTML/无标题.ZivHTML"), "old"));  // replaced without asking
    std::string side;
    const std::string design = buildProjectDesignTexts(side);
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    EXPECT_TRUE(closeWindow());
    const std::string bytes = readFileBytes(file("/HTML/无标题.ZivHTML")).value_or("");
    EXPECT_EQ(decryptData(bytes, "qarnvet"), design + gb("@#￥代码开始%&*\r\n<定义元素>\r\n中文"));
    EXPECT_EQ(readFileBytes(file("/HTML/无标题.JM")), side);
}

TEST_F(CloseRequest, YesWritesTheActiveTextDialect) {
    startWith("PHP", 5, "服务.ZivPHP", "<?php echo 1; ?>");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(decryptData(readFileBytes(file("/PHP/服务.ZivPHP")).value_or(""), "qarnvet"), "<?php echo 1; ?>");
    EXPECT_TRUE(listFiles(world->runDir() + "/CSS").empty());
}

TEST_F(CloseRequest, ASavedPageIsNotAskedAgain) {
    startWith("PHP", 5, "服务.ZivPHP", "<?php echo 1; ?>");
    {
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Yes);
        EXPECT_TRUE(closeWindow());
    }
    DialogScope dialogs;
    EXPECT_TRUE(closeWindow());
}

TEST_F(CloseRequest, AFailedWriteKeepsTheWindowOpen) {
    startWith("HTML", 0, "无标题.ZivHTML", "<p>");
    ASSERT_TRUE(removeDirectoryRecursively(world->runDir() + "/HTML"));
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    EXPECT_FALSE(closeWindow());
    ASSERT_EQ(dialogs->messages.size(), 3u);
    const std::string missing = gb("\r\n文件或文件夹不存在");
    EXPECT_EQ(dialogs->messages[1].text, gb("保存失败！\r\n") + file("/HTML/无标题.ZivHTML") + missing);
    EXPECT_EQ(dialogs->messages[2].text, gb("写出界面失败！\r\n") + file("/HTML/无标题.JM") + missing);
    EXPECT_EQ(window().HTML_代码编辑框->utf8Text(), "<p>");
}

TEST_F(CloseRequest, ACaptionWithFoldersIsRefused) {
    startWith("CSS", 1, "../外面.ZivCSS", "a{}");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    dialogs->expectMessage(DialogAnswer::Ok);
    EXPECT_FALSE(closeWindow());
    EXPECT_FALSE(fileExists(world->runDir() + gb("/外面.ZivCSS")));
}

TEST_F(CloseRequest, ExitAsksTheCloseQuestionToo) {
    startWith("HTML", 0, "无标题.ZivHTML", "<p>");
    window().CSS_代码编辑框->setUtf8Text("a{}");
    window().show();
    {
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Yes);
        dialogs->expectMessage(DialogAnswer::Yes);
        window().menuItem(QString::fromUtf8("退出"))->trigger();
        EXPECT_EQ(dialogs->messages.size(), 2u);
    }
    EXPECT_TRUE(window().isHidden());
    EXPECT_TRUE(fileExists(file("/HTML/无标题.ZivHTML")));
    EXPECT_TRUE(fileExists(file("/CSS/ZivCSS")));
}

TEST_F(CloseRequest, ExitWithAFailedSaveKeepsTheWindowOpen) {
    startWith("HTML", 0, "无标题.ZivHTML", "<p>");
    ASSERT_TRUE(removeDirectoryRecursively(world->runDir() + "/HTML"));
    window().show();
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    window().menuItem(QString::fromUtf8("退出"))->trigger();
    EXPECT_FALSE(window().isHidden());
    EXPECT_EQ(window().HTML_代码编辑框->utf8Text(), "<p>");
}

TEST_F(CloseRequest, AnUntitledPageIsSavedAsUntitled) {
    MainWindow& w = start();
    EXPECT_EQ(toGb(w.项目_高级选择夹->tabText(0)), gb("无标题.ZivHTML"));
    w.HTML_代码编辑框->setUtf8Text("<p>");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(fileExists(file("/HTML/无标题.ZivHTML")));
    EXPECT_TRUE(fileExists(file("/HTML/无标题.JM")));
}

}  // namespace
}  // namespace tarvel
