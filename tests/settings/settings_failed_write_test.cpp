// The settings window when its file cannot be written: no "设置完成！" and
// no "密码已设置！", a message naming the file, and the file as it was.
#include "settings/settings_window.h"

#include "app/interface_colours.h"
#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "support/full_folder.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvel {
namespace {

// Makes the settings window's saves fail and checks what the user is told and what is left on
// disk. Each test first brings the file system into a state that refuses the write, then opens the
// window and presses a confirm button. Files that are compared are read before the failure is set
// up, so that an unchanged copy can be shown afterwards. The main window has to be started before
// the settings window is opened.
class SettingsWrites : public test::MainWindowTest {
protected:
    // Deletes the settings window before its parent; the pointer may be null by then.
    void TearDown() override {
        delete settingsWindow();
        test::MainWindowTest::TearDown();
    }
    SettingsWindow& open() {
        window().工具条2->buttonClicked(14);
        return *settingsWindow();
    }
    // The reason differs by test; the path lets the user see which file could not be written.
    std::string failedMessage(const std::string& reason) {
        return gb("设置没有保存！无法写入设置文件：\r\n") + interfaceColourSettingsPath() + "\r\n" + reason;
    }
};

TEST_F(SettingsWrites, AFullDiskIsReportedByBothConfirmButtons) {
    test::FullFolder disk(world->runDir());
    start();
    // Creates the file while there is still room. Without it there would be no earlier content to
    // compare with.
    ASSERT_TRUE(writeIniValue(interfaceColourSettingsPath(), gb("工具条2的颜色"), gb("背景颜色"), "255"));
    const auto old = readFileBytes(interfaceColourSettingsPath());
    // Has to come after the preparing write and the reading of the old bytes, and before any
    // button is pressed.
    disk.fill();
    test::DialogScope dialogs;
    // One answer for each confirm button: the colour page's first, then the hint page's.
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    SettingsWindow& s = open();
    s.确定设置_按钮->click();
    s.按钮3->click();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, failedMessage(gb("磁盘空间不足")));
    EXPECT_EQ(dialogs->messages[1].text, failedMessage(gb("磁盘空间不足")));
    EXPECT_NE(settingsWindow(), nullptr);  // the hint page stays for another try
    EXPECT_EQ(readFileBytes(interfaceColourSettingsPath()), old);
}

TEST_F(SettingsWrites, AFolderInThePlaceOfTheFileIsReported) {
    start();
    // A folder of the same name makes the write fail for another reason, and the message must
    // carry that one.
    ASSERT_TRUE(createDirectory(interfaceColourSettingsPath()));
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    open().确定设置_按钮->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, failedMessage(gb("这是一个文件夹")));
}

TEST_F(SettingsWrites, APasswordThatCannotBeStoredIsNotSaidToBeSet) {
    test::FullFolder disk(world->root() + "/config");
    start();
    // An unrelated entry brings the registry file into being, so its bytes can be compared after
    // the failed attempt.
    ASSERT_TRUE(writeRegistryText(RegistryRoot::CurrentUser, "Software\\Tarvel\\Other", "x", "1"));
    const auto old = readFileBytes(registryFilePath());
    disk.fill();
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    SettingsWindow& s = open();
    s.文件密码_编辑框->setText("secret1");
    s.确认密码_编辑框->setText("secret1");
    s.设置密码_按钮->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(gbToUtf8(dialogs->messages[0].text), "密码设置失败！");
    // The password in use must not change either when the new one could not be stored.
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    EXPECT_EQ(readFileBytes(registryFilePath()), old);
}

}  // namespace
}  // namespace tarvel
