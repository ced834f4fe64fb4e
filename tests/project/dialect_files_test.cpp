// Opening, saving and saving-as the five text dialects' files.
#include "project/dialect_files.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

namespace tarvel {
namespace {

using test::DialogScope;

struct Dialect {
    int page;
    const char* dialect;
    const char* folder;
    const char* menuWord;
};
const Dialect kDialects[] = {{1, "CSS", "/CSS/", ".ZivCSS"},
                             {2, "JS", "/Javascript/", ".ZivJavascript"},
                             {3, "ASP", "/ASP/", ".ZivASP"},
                             {4, "VS", "/VBscript/", ".ZivVBscript"},
                             {5, "PHP", "/PHP/", ".ZivPHP"}};

class DialectFiles : public test::MainWindowTest {
protected:
    CodeEditor& editor(int page) { return *projectEditor(window(), page); }
    std::string caption(int page) { return toGb(window().项目_高级选择夹->tabText(page)); }
    bool chinese() { return window().中文模式_选择框->isChecked() && !window().英文模式_选择框->isChecked(); }
    bool english() { return !window().中文模式_选择框->isChecked() && window().英文模式_选择框->isChecked(); }
    std::string file(const std::string& name) { return world->root() + "/" + name; }
    void trigger(const char* word, const Dialect& d) {
        QAction* item = window().menuItem(QString::fromUtf8(word) + d.menuWord);
        ASSERT_NE(item, nullptr) << word << d.menuWord;
        item->trigger();
    }
};

TEST(DialectFileContent, EncryptedIsChinesePlainAndEmptyAreEnglish) {
    const std::string text = gb("选择器 {颜色: 红色;}\r\n");
    const DialectFileContent enc = readDialectFileContent(encryptData(text, *filePassword())).value();
    EXPECT_EQ(enc.textGb, text);
    EXPECT_TRUE(enc.chinese);
    const DialectFileContent plain = readDialectFileContent("body { color: red; }").value();
    EXPECT_EQ(plain.textGb, "body { color: red; }");
    EXPECT_FALSE(plain.chinese);
    const DialectFileContent empty = readDialectFileContent("").value();
    EXPECT_TRUE(empty.textGb.empty());
    EXPECT_FALSE(empty.chinese);
}

TEST_F(DialectFiles, EveryDialectOpensEncryptedInChineseAndPlainInEnglish) {
    start();
    for (const Dialect& d : kDialects) {
        SCOPED_TRACE(d.dialect);
        const std::string text = gb("代码 ") + d.dialect + "\r\n" + gb("第二行");
        ASSERT_TRUE(writeFileBytes(file("a.enc"), encryptData(text, *filePassword())));
        loadDialectFile(window(), d.page, file("a.enc"));
        EXPECT_EQ(editor(d.page).gbText(), text);
        EXPECT_TRUE(chinese());
        EXPECT_EQ(caption(d.page), "a.enc");
        EXPECT_EQ(globals().activeDialect, d.dialect);
        EXPECT_EQ(window().项目_高级选择夹->currentIndex(), d.page);
        EXPECT_TRUE(window().工具条2->buttonEnabled(4));

        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Yes);
        ASSERT_TRUE(writeFileBytes(file("b.plain"), "plain text"));
        loadDialectFile(window(), d.page, file("b.plain"));
        EXPECT_EQ(editor(d.page).gbText(), "plain text");
        EXPECT_TRUE(english());
        EXPECT_EQ(caption(d.page), "b.plain");
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
        EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::YesNo);
    }
}

TEST_F(DialectFiles, NoToTheQuestionChangesNothing) {
    start();
    CodeEditor& css = editor(kCssPage);
    css.setGbText("kept");
    window().中文模式_选择框->setChecked(true);
    window().英文模式_选择框->setChecked(false);
    globals().activeDialect = "HTML";
    const std::string oldCaption = caption(kCssPage);
    ASSERT_TRUE(writeFileBytes(file("x.CSS"), "replacement"));
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::No);
    loadDialectFile(window(), kCssPage, file("x.CSS"));
    EXPECT_EQ(css.gbText(), "kept");
    EXPECT_EQ(caption(kCssPage), oldCaption);
    EXPECT_TRUE(chinese());
    EXPECT_EQ(globals().activeDialect, "HTML");
}

TEST_F(DialectFiles, EmptyFileGivesAnEmptyEditorInEnglish) {
    start();
    ASSERT_TRUE(writeFileBytes(file("empty.ZivASP"), ""));
    loadDialectFile(window(), 3, file("empty.ZivASP"));
    EXPECT_EQ(editor(3).byteLength(), 0);
    EXPECT_TRUE(english());
    EXPECT_EQ(caption(3), "empty.ZivASP");
}

TEST_F(DialectFiles, SaveWritesTheEncryptedFileUnderTheWorkingNameAndReadsBack) {
    start();
    int refreshed = 0;
    shellServices().refreshFileBrowser = [&refreshed] { ++refreshed; };
    for (const Dialect& d : kDialects) {
        SCOPED_TRACE(d.dialect);
        window().项目_高级选择夹->setTabText(d.page, QString::fromUtf8("工作.txt"));
        editor(d.page).setGbText(gb("内容") + d.dialect);
        trigger("保存", d);
        const std::string path = world->runDir() + d.folder + gb("工作.txt");
        const std::optional<std::string> bytes = readFileBytes(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(decryptData(*bytes, *filePassword()), gb("内容") + d.dialect);
    }
    EXPECT_EQ(refreshed, 5);
    shellServices().refreshFileBrowser = nullptr;
}

TEST_F(DialectFiles, SaveOfAnEmptyEditorWritesAnEmptyFile) {
    start();
    window().项目_高级选择夹->setTabText(kJsPage, "e.ZivJS");
    trigger("保存", kDialects[1]);
    EXPECT_EQ(readFileBytes(world->runDir() + "/Javascript/e.ZivJS"), std::string());
}

TEST_F(DialectFiles, SaveIntoAMissingFolderSaysSaveFailed) {
    start();
    ASSERT_TRUE(removeDirectoryRecursively(world->runDir() + "/PHP"));
    window().项目_高级选择夹->setTabText(5, "p.ZivPHP");
    editor(5).setGbText("x");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("保存", kDialects[4]);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              gb("保存失败！\r\n") + world->runDir() + gb("/PHP/p.ZivPHP\r\n文件或文件夹不存在"));
}

TEST_F(DialectFiles, SaveRefusesAWorkingNameThatLeavesTheFolder) {
    start();
    window().项目_高级选择夹->setTabText(kCssPage, "../evil.ZivCSS");
    editor(kCssPage).setGbText("x");
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("保存", kDialects[0]);
    EXPECT_FALSE(fileExists(world->runDir() + "/evil.ZivCSS"));
}

TEST_F(DialectFiles, SaveAsWritesTheChosenPathAndTheFolderCopy) {
    start();
    window().项目_高级选择夹->setTabText(4, "old.ZivVS");
    editor(4).setGbText(gb("脚本"));
    DialogScope dialogs;
    dialogs->expectFile(file("chosen.ZivVS"));
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("另存为", kDialects[3]);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("保存成功！"));
    ASSERT_EQ(dialogs->files.size(), 1u);
    EXPECT_EQ(dialogs->files[0].title, gb("请选择要保存的路径"));
    EXPECT_EQ(dialogs->files[0].filter, "Tarvel(*.ZivVS)|*.ZivVS");
    EXPECT_EQ(decryptData(readFileBytes(file("chosen.ZivVS")).value_or(""), *filePassword()), gb("脚本"));
    EXPECT_EQ(decryptData(readFileBytes(world->runDir() + "/VBscript/old.ZivVS").value_or(""), *filePassword()),
              gb("脚本"));
    EXPECT_EQ(caption(4), "old.ZivVS");
}

// Save-as, open and compile: a path cut short at its NUL is never used, the
// user is told and asked again; cancelling then writes and opens nothing.
TEST_F(DialectFiles, AChosenPathWithANulIsRefusedBySaveAsOpenAndCompile) {
    start();
    ASSERT_TRUE(createDirectory(world->runDir() + gb("/测试程序")));
    const std::string folder = world->root();
    ASSERT_TRUE(writeFileBytes(folder + "/nul", "a plain file named like the cut path"));
    window().项目_高级选择夹->setTabText(kCssPage, "c.ZivCSS");
    editor(kCssPage).setGbText("kept");
    globals().activeDialect = "CSS";
    const std::pair<const char*, const char*> commands[] = {
        {"另存为.ZivCSS", "你已经取消了保存文件！"}, {"打开.ZivCSS", "您已取消了打开此文件！"}, {"完全编译", "您已经取消了编译： c.ZivCSS"}};
    for (const auto& [command, cancelled] : commands) {
        SCOPED_TRACE(command);
        DialogScope dialogs;
        dialogs->expectFile(folder + std::string("/nul\0.ZivCSS", 12));
        dialogs->expectMessage(DialogAnswer::Ok);
        dialogs->expectFile(std::nullopt);
        dialogs->expectMessage(DialogAnswer::Ok);
        QAction* item = window().menuItem(QString::fromUtf8(command));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(readFileBytes(folder + "/nul").value_or(""), "a plain file named like the cut path");
        EXPECT_FALSE(fileExists(folder + "/nul.CSS"));
        EXPECT_EQ(editor(kCssPage).gbText(), "kept");
        EXPECT_EQ(caption(kCssPage), "c.ZivCSS");
        ASSERT_EQ(dialogs->messages.size(), 2u);
        EXPECT_EQ(dialogs->messages[0].text, controlCharacterPathMessage());
        EXPECT_EQ(dialogs->messages[1].text, gb(cancelled));
    }
}

TEST_F(DialectFiles, SaveAsCancelledWritesNothing) {
    start();
    window().项目_高级选择夹->setTabText(3, "c.ZivASP");
    DialogScope dialogs;
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("另存为", kDialects[2]);
    EXPECT_EQ(dialogs->messages.at(0).text, gb("你已经取消了保存文件！"));
    EXPECT_FALSE(fileExists(world->runDir() + "/ASP/c.ZivASP"));
}

TEST_F(DialectFiles, OpenCommandLoadsTheChosenFileOrSaysCancelled) {
    start();
    ASSERT_TRUE(writeFileBytes(file("s.ZivCSS"), encryptData(gb("样式"), *filePassword())));
    {
        DialogScope dialogs;
        dialogs->expectFile(file("s.ZivCSS"));
        trigger("打开", kDialects[0]);
        EXPECT_EQ(dialogs->files.at(0).title, gb("请选择您要打开的文件！"));
        EXPECT_EQ(dialogs->files.at(0).filter, gb("Tarvel(*.ZivCSS)|*.ZivCSS|样式语言(*.CSS)|*.CSS"));
    }
    EXPECT_EQ(editor(kCssPage).gbText(), gb("样式"));
    EXPECT_FALSE(globals().cssPropertyHints.empty());
    EXPECT_TRUE(window().项目_高级选择夹->isVisibleTo(&window()));
    DialogScope dialogs;
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("打开", kDialects[0]);
    EXPECT_EQ(dialogs->messages.at(0).text, gb("您已取消了打开此文件！"));
}

TEST_F(DialectFiles, AJavascriptLoadFillsTheHintLists) {
    start();
    ASSERT_TRUE(writeFileBytes(file("j.JS"), "var a;"));
    loadDialectFile(window(), kJsPage, file("j.JS"));
    EXPECT_EQ(editor(kJsPage).gbText(), "var a;");
    EXPECT_FALSE(globals().jsMemberHints.empty());
}

}  // namespace
}  // namespace tarvel
