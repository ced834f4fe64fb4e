// The close question's save when the file cannot be made: the window stays
// open with the text, and the old file on disk is kept.
#include "app/main_window.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/full_folder.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QTabWidget>

namespace tarvel {
namespace {

using test::DialogScope;

class CloseSave : public test::MainWindowTest {
protected:
    void TearDown() override {
        setEncryptionFailsForTesting(false);
        test::MainWindowTest::TearDown();
    }
    void startWithCss(const char* text) {
        MainWindow& w = start();
        globals().activeDialect = "CSS";
        w.项目_高级选择夹->setTabText(1, QString::fromUtf8("样.ZivCSS"));
        w.CSS_代码编辑框->setUtf8Text(text);
    }
    std::string cssFile() { return world->runDir() + gb("/CSS/样.ZivCSS"); }
    bool closeWindow() {
        window().show();
        window().close();
        return window().isHidden();
    }
};

TEST_F(CloseSave, AFailedEncryptionKeepsTheWindowAndTheOldFile) {
    startWithCss("a{}");
    ASSERT_TRUE(writeFileBytes(cssFile(), "old"));
    setEncryptionFailsForTesting(true);
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    dialogs->expectMessage(DialogAnswer::Ok);
    EXPECT_FALSE(closeWindow());
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text,
              gb("保存失败！\r\n") + cssFile() + gb("\r\n文件加密失败（内存不足），什么也没有写出"));
    EXPECT_EQ(readFileBytes(cssFile()), "old");
    EXPECT_EQ(window().CSS_代码编辑框->utf8Text(), "a{}");
}

TEST_F(CloseSave, AFullDiskKeepsTheWindowAndTheOldFile) {
    ASSERT_TRUE(createDirectory(world->runDir() + "/CSS"));
    test::FullFolder disk(world->runDir() + "/CSS");
    startWithCss("a{color:red}");
    ASSERT_TRUE(writeFileBytes(cssFile(), "old"));
    disk.fill();
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    dialogs->expectMessage(DialogAnswer::Ok);
    EXPECT_FALSE(closeWindow());
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, gb("保存失败！\r\n") + cssFile() + gb("\r\n磁盘空间不足"));
    EXPECT_EQ(readFileBytes(cssFile()), "old");
}

}  // namespace
}  // namespace tarvel
