// Start-up with a file password in the keyring: the window comes up before
// the keyring answers, an encrypted file on the command line waits for the
// answer, and the program's own password box never opens while the
// keyring's unlock prompt waits.
#include "app/program_entry.h"

#include "app/command_line.h"
#include "app/main_window.h"
#include "designer/component_creation.h"
#include "platform/code_editor.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/html_project_files.h"
#include "project/project_file_layout.h"
#include "support/main_window_fixture.h"
#include "support/memory_keyring.h"
#include "support/scripted_dialogs.h"

#include <QTabWidget>
#include <QTest>

namespace tarvel {
namespace {

using State = test::MemoryKeyring::State;

class KeyringStartup : public test::MainWindowTest {
protected:
    // A password set in an earlier run, and a style file saved with it.
    std::string savedWithAPassword() {
        setKeyring(keys);
        EXPECT_EQ(test::setFilePasswordAndWait("p1"), PasswordKeeping::Keyring);
        const std::string path = world->root() + "/s.ZivCSS";
        EXPECT_TRUE(writeFileBytes(path, dialectFileBytes(gb("体{}")).value_or("")));
        forgetFilePassword();
        keys->reads = 0;
        return path;
    }
    // The program's start: the window is created with the file to open, then shown.
    void startAsTheProgramDoes(const std::string& argument) {
        setCommandLineArgumentOverride(argument);
        window().onMainWindowCreated();
        EXPECT_EQ(keys->reads, 0) << "read before the window was shown";
        showMainWindow(window());
    }
    std::string cssText() { return window().CSS_代码编辑框->gbText(); }

    std::shared_ptr<test::MemoryKeyring> keys = std::make_shared<test::MemoryKeyring>();
};

TEST_F(KeyringStartup, TheWindowIsShownBeforeTheReadAnswersAndTheOpenWaitsForIt) {
    const std::string file = savedWithAPassword();
    test::DialogScope dialogs;
    startAsTheProgramDoes(file);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(keys->reads, 1);
    EXPECT_FALSE(filePasswordReadAnswered());
    EXPECT_EQ(cssText(), "");
    ASSERT_TRUE(test::waitForFilePasswordRead());
    EXPECT_EQ(cssText(), gb("体{}"));
    EXPECT_TRUE(dialogs->inputs.empty());
}

// The unlock prompt answered or dismissed: the program asks only after a
// dismissal, and never while the prompt is up.
TEST_F(KeyringStartup, OnePromptAtATime) {
    for (const bool unlock : {true, false}) {
        SCOPED_TRACE(unlock ? "unlocked" : "dismissed");
        const std::string file = savedWithAPassword();
        keys->state = State::LockedWithPrompt;
        test::DialogScope dialogs;
        if (!unlock) dialogs->expectInput(std::string("p1"));
        startAsTheProgramDoes(file);
        QTest::qWait(50);  // the window runs its events while the prompt waits
        EXPECT_TRUE(keys->promptShowing());
        EXPECT_TRUE(dialogs->inputs.empty());
        EXPECT_EQ(cssText(), "");
        keys->answerPrompt(unlock);
        ASSERT_TRUE(test::waitForFilePasswordRead());
        EXPECT_EQ(cssText(), gb("体{}"));
        EXPECT_EQ(dialogs->inputs.size(), unlock ? 0u : 1u);
        window_ = std::make_unique<MainWindow>();
    }
}

// The window is usable while the open waits: when the keyring answers after
// the user typed or drew, the open asks as every open does, and an open the
// user made meanwhile wins.
TEST_F(KeyringStartup, AnOpenThatWaitedAsksBeforeItReplacesTheUsersWork) {
    enum class Meanwhile { Typed, Drew, OpenedAnother };
    const struct {
        const char* name;
        Meanwhile meanwhile;
        std::optional<DialogAnswer> answer;  // nothing: no question
        const char* asked;
        bool opened;
    } cases[] = {
        {"typed, kept", Meanwhile::Typed, DialogAnswer::No, "当前编辑区 ：已有内容！打开 后会将其清除！  你要执行吗？", false},
        {"typed, replaced", Meanwhile::Typed, DialogAnswer::Yes, "当前编辑区 ：已有内容！打开 后会将其清除！  你要执行吗？", true},
        {"drew, saved first", Meanwhile::Drew, DialogAnswer::Yes, "是否保存当前项目！", true},
        {"opened another page", Meanwhile::OpenedAnother, std::nullopt, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setKeyring(keys);
        ASSERT_EQ(test::setFilePasswordAndWait("p1"), PasswordKeeping::Keyring);
        const std::string project = world->root() + "/p.ZivHTML";
        ASSERT_TRUE(writeFileBytes(project, projectFileBytes("", gb("<项目>")).value_or("")));
        const std::string plain = world->root() + "/other.html";
        ASSERT_TRUE(writeFileBytes(plain, "<other>"));
        forgetFilePassword();
        keys->reads = 0;
        keys->state = State::LockedWithPrompt;
        test::DialogScope dialogs;
        if (c.answer) dialogs->expectMessage(*c.answer);
        startAsTheProgramDoes(project);
        QTest::qWait(20);
        MainWindow& w = window();
        std::string mine;
        switch (c.meanwhile) {
        case Meanwhile::Typed:
            w.HTML_代码编辑框->setGbText(mine = gb("<我的>"));
            break;
        case Meanwhile::Drew:
            w.项目_高级选择夹->setTabText(0, QString::fromUtf8("画的.ZivHTML"));
            createComponent(ComponentKind::Button, QPoint(10, 10), QPoint(90, 50));
            break;
        case Meanwhile::OpenedAnother:
            loadHtmlProjectFile(w, plain);
            mine = "<other>";
            break;
        }
        keys->answerPrompt(true);
        ASSERT_TRUE(test::waitForFilePasswordRead());
        QTest::qWait(0);
        ASSERT_EQ(dialogs->messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(gbToUtf8(dialogs->messages[0].text), c.asked);
        }
        EXPECT_EQ(w.HTML_代码编辑框->gbText(), c.opened ? gb("<项目>") : mine);
        EXPECT_EQ(w.项目_高级选择夹->tabText(0) == "p.ZivHTML", c.opened);
        if (c.meanwhile == Meanwhile::Drew) {
            const std::string saved = decryptData(readFileBytes(world->runDir() + gb("/HTML/画的.ZivHTML")).value_or(""), "p1");
            EXPECT_NE(saved.find(gb("按钮1")), std::string::npos);
        }
        window_ = std::make_unique<MainWindow>();
    }
}

TEST_F(KeyringStartup, APlainFileOnTheCommandLineDoesNotWaitForTheKeyring) {
    savedWithAPassword();
    keys->state = State::LockedWithPrompt;
    const std::string plain = world->root() + "/plain.css";
    ASSERT_TRUE(writeFileBytes(plain, "a{}"));
    startAsTheProgramDoes(plain);
    EXPECT_EQ(cssText(), "a{}");
    EXPECT_TRUE(keys->promptShowing());
    keys->answerPrompt(true);
}

}  // namespace
}  // namespace tarvel
