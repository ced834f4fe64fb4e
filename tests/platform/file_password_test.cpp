// The file password: kept in the keyring, never in a file; read without
// blocking and asked for only where the read failed; a refused write kept
// for the run and never replaced by an older copy; moved out of the
// registry file older builds kept it in.
#include "platform/file_password.h"

#include "platform/crypto.h"
#include "platform/keyring.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"
#include "support/memory_keyring.h"
#include "support/scripted_dialogs.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using test::DialogScope;
using State = test::MemoryKeyring::State;

const char* const kSettingsKey = "Software\\Tarvel\\Settings";

class FilePassword : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<test::TemporaryWorld>();
        setKeyring(keys);
        forgetFilePassword();
    }
    void TearDown() override { world.reset(); }
    // Files anywhere in the world, the user's configuration included, that hold the bytes.
    std::vector<QString> filesHolding(const std::string& bytes) const {
        std::vector<QString> found;
        QDirIterator it(fromGb(world->root()), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray::fromStdString(bytes)))
                found.push_back(f.fileName());
        }
        return found;
    }
    // A password set in an earlier run whose keyring kept it.
    void setInAnEarlierRun(const std::string& password) {
        ASSERT_EQ(test::setFilePasswordAndWait(password), PasswordKeeping::Keyring);
        forgetFilePassword();
    }

    std::unique_ptr<test::TemporaryWorld> world;
    std::shared_ptr<test::MemoryKeyring> keys = std::make_shared<test::MemoryKeyring>();
};

TEST_F(FilePassword, TheDefaultNeedsNoStorageAndNoRead) {
    startFilePasswordRead();
    EXPECT_TRUE(filePasswordReadAnswered());
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    EXPECT_EQ(filePasswordKeeping(), PasswordKeeping::Default);
    EXPECT_EQ(keys->reads, 0);
    EXPECT_TRUE(keys->secrets.empty());
    EXPECT_TRUE(filesHolding(kDefaultFilePassword).empty());
}

TEST_F(FilePassword, ASetPasswordLivesInTheKeyringAndOutlivesTheRun) {
    const std::string password = gb("新的口令7");
    setInAnEarlierRun(password);
    EXPECT_TRUE(filesHolding(password).empty());
    EXPECT_EQ(keys->secrets.size(), 1u);
    EXPECT_EQ(filePassword(), password);  // read without asking
    EXPECT_EQ(filePasswordKeeping(), PasswordKeeping::Keyring);
    ASSERT_EQ(test::setFilePasswordAndWait(""), PasswordKeeping::Default);
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    QTest::qWait(0);
    EXPECT_TRUE(keys->secrets.empty());
    forgetFilePassword();
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
}

TEST_F(FilePassword, TheReadIsAnsweredLaterAndNeverInsideTheCall) {
    setInAnEarlierRun("p1");
    startFilePasswordRead();
    EXPECT_EQ(keys->reads, 1);
    EXPECT_FALSE(filePasswordReadAnswered());
    EXPECT_EQ(filePasswordKeeping(), PasswordKeeping::Waiting);
    bool after = false;
    afterFilePasswordRead([&after] { after = true; });
    EXPECT_FALSE(after);
    ASSERT_TRUE(test::waitForFilePasswordRead());
    EXPECT_TRUE(after);
    EXPECT_EQ(filePassword(), "p1");
}

// Each state of the keyring at the run's read: where the password is then
// kept, and whether the run had to ask (typing the password set earlier).
TEST_F(FilePassword, EachKeyringStateAtTheReadIsToldApart) {
    const struct {
        const char* name;
        State state;
        bool entryLost;   // the keyring no longer holds the entry
        bool unlock;      // the answer to a prompt that waits
        PasswordKeeping keeping;
        const char* askedBecause;  // nullptr: not asked
    } cases[] = {
        {"unlocked", State::Unlocked, false, false, PasswordKeeping::Keyring, nullptr},
        {"unlocked, entry lost", State::Unlocked, true, false, PasswordKeeping::RunOnlyNotHeld, "密钥环中没有保存文件密码"},
        {"locked, prompt answered", State::LockedWithPrompt, false, true, PasswordKeeping::Keyring, nullptr},
        {"locked, prompt dismissed", State::LockedWithPrompt, false, false, PasswordKeeping::RunOnlyLocked, "密钥环已锁定"},
        {"locked, no prompt", State::LockedWithoutPrompt, false, false, PasswordKeeping::RunOnlyLocked, "密钥环已锁定"},
        {"no service", State::NoService, false, false, PasswordKeeping::RunOnlyNoService, "没有运行密钥环服务"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys->state = State::Unlocked;
        setInAnEarlierRun("earlier");
        if (c.entryLost) keys->secrets.clear();
        keys->state = c.state;
        DialogScope dialogs;
        if (c.askedBecause) dialogs->expectInput(std::string("earlier"));
        startFilePasswordRead();
        if (c.state == State::LockedWithPrompt) {
            QTest::qWait(20);
            ASSERT_TRUE(keys->promptShowing());
            EXPECT_FALSE(filePasswordReadAnswered());
            keys->answerPrompt(c.unlock);
        }
        ASSERT_TRUE(test::waitForFilePasswordRead());
        EXPECT_EQ(filePasswordKeeping(), c.keeping);
        EXPECT_EQ(filePassword(), "earlier");
        EXPECT_EQ(filePassword(), "earlier");
        ASSERT_EQ(dialogs->inputs.size(), c.askedBecause ? 1u : 0u);
        if (c.askedBecause) {
            EXPECT_TRUE(dialogs->inputs[0].secret);
            EXPECT_NE(gbToUtf8(dialogs->inputs[0].prompt).find(c.askedBecause), std::string::npos);
        }
        forgetFilePassword();
    }
}

TEST_F(FilePassword, TheProgramsBoxNeverOpensWhileTheUnlockPromptWaits) {
    setInAnEarlierRun("earlier");
    keys->state = State::LockedWithPrompt;
    DialogScope dialogs;
    dialogs->expectInput(std::string("earlier"));
    startFilePasswordRead();
    bool promptUpWhileNoBox = false;
    QTimer::singleShot(50, [&] {
        promptUpWhileNoBox = keys->promptShowing() && dialogs->inputs.empty();
        keys->answerPrompt(false);
    });
    // The open that needs the password waits, then asks, once.
    EXPECT_EQ(filePassword(), "earlier");
    EXPECT_TRUE(promptUpWhileNoBox);
    EXPECT_EQ(dialogs->inputs.size(), 1u);
}

// The program quits while an open or a save waits for the keyring: the wait
// ends without the answer. Nobody is asked, no password is made up, and the
// answer that comes after finds no loop to end.
TEST_F(FilePassword, AWaitCutShortByAQuitIsNoFailedRead) {
    setInAnEarlierRun("earlier");
    keys->state = State::LockedWithPrompt;
    DialogScope dialogs;  // no box and no message
    startFilePasswordRead();
    std::optional<std::optional<std::string>> waited;
    QTimer::singleShot(0, [&] { waited = filePassword(); });
    QTimer::singleShot(30, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    ASSERT_TRUE(waited.has_value());
    EXPECT_EQ(*waited, std::nullopt);
    EXPECT_TRUE(dialogs->inputs.empty());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(filePasswordReadAnswered());
    EXPECT_EQ(filePasswordKeeping(), PasswordKeeping::Waiting);
    ASSERT_TRUE(keys->promptShowing());
    keys->answerPrompt(true);
    ASSERT_TRUE(test::waitForFilePasswordRead());
    EXPECT_EQ(filePassword(), "earlier");
    EXPECT_TRUE(dialogs->inputs.empty());
}

// What the page and the box say of the keyring's answers behind QtKeychain:
// a keyring that runs and refuses (its prompt dismissed) is locked.
TEST(DesktopKeyringStatus, AKeyringThatRunsAndRefusesIsLocked) {
    using A = DesktopKeyringAnswer;
    const struct {
        const char* name;
        A answer;
        bool running, locked;
        KeyringStatus status;
    } cases[] = {
        {"read", A::Ok, true, false, KeyringStatus::Ok},
        {"nothing under the name", A::NotFound, true, false, KeyringStatus::NotFound},
        {"lookup with its prompt dismissed", A::NotFound, true, true, KeyringStatus::Locked},
        {"refused by the user", A::Denied, true, true, KeyringStatus::Locked},
        {"write with its prompt dismissed", A::OtherError, true, true, KeyringStatus::Locked},
        {"new keyring's prompt dismissed", A::OtherError, true, false, KeyringStatus::Locked},
        {"no service on the bus", A::OtherError, false, false, KeyringStatus::Unavailable},
        {"no backend", A::NoBackend, false, false, KeyringStatus::Unavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktopKeyringStatus(c.answer, {c.running, c.locked}), c.status);
    }
}

TEST_F(FilePassword, APasswordTheKeyringRefusesIsKeptForTheRunAndNotLostToTheOldOne) {
    setInAnEarlierRun("old");
    EXPECT_EQ(filePassword(), "old");
    keys->state = State::RefusesWrites;
    EXPECT_EQ(test::setFilePasswordAndWait("new"), PasswordKeeping::RunOnlyLocked);
    EXPECT_EQ(filePassword(), "new");
    const std::string saved = encryptData("page", *filePassword());
    EXPECT_EQ(decryptWithFilePassword(saved), "page");
    // The next run meets the keyring's older copy: it asks instead of taking it.
    forgetFilePassword();
    keys->state = State::Unlocked;
    ASSERT_EQ(keys->secrets.begin()->second, "old");
    DialogScope dialogs;
    dialogs->expectInput(std::string("new"));
    EXPECT_EQ(decryptWithFilePassword(saved), "page");
    EXPECT_EQ(filePasswordKeeping(), PasswordKeeping::RunOnlyNotHeld);
    EXPECT_TRUE(filesHolding("new").empty());
}

TEST_F(FilePassword, WithoutAKeyringItIsAskedOncePerRunAndACancelSaysTheDefaultIsUsed) {
    keys->state = State::NoService;
    const std::string password = gb("口令甲");
    EXPECT_EQ(test::setFilePasswordAndWait(password), PasswordKeeping::RunOnlyNoService);
    EXPECT_EQ(filePassword(), password);
    EXPECT_TRUE(filesHolding(password).empty());
    const struct {
        const char* name;
        std::optional<std::string> typed;
        std::string expected;
    } runs[] = {
        {"typed", password, password},
        {"cancelled", std::nullopt, kDefaultFilePassword},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        forgetFilePassword();
        DialogScope dialogs;
        dialogs->expectInput(run.typed);
        if (!run.typed) dialogs->expectMessage(DialogAnswer::Ok);
        EXPECT_EQ(filePassword(), run.expected);
        EXPECT_EQ(filePassword(), run.expected);
        // A cancel leaves the default in use for the run, and the page says so.
        EXPECT_EQ(filePasswordKeeping(), run.typed ? PasswordKeeping::RunOnlyNoService : PasswordKeeping::DefaultForRun);
        ASSERT_EQ(dialogs->inputs.size(), 1u);
        EXPECT_TRUE(dialogs->inputs[0].secret);
        ASSERT_EQ(dialogs->messages.size(), run.typed ? 0u : 1u);
        if (!run.typed) {
            EXPECT_EQ(gbToUtf8(dialogs->messages[0].text), "你已经取消了输入文件密码！本次运行使用默认密码。");
        }
    }
    EXPECT_TRUE(filesHolding(password).empty());
}

TEST_F(FilePassword, APasswordAnOlderBuildLeftInTheRegistryFileMovesOut) {
    const std::string password = gb("旧口令");
    for (const State state : {State::Unlocked, State::LockedWithoutPrompt, State::NoService}) {
        const bool kept = state == State::Unlocked;
        SCOPED_TRACE(static_cast<int>(state));
        keys->state = state;
        keys->secrets.clear();
        ASSERT_TRUE(writeRegistryText(RegistryRoot::CurrentUser, kSettingsKey, "FilePassword", password));
        forgetFilePassword();
        DialogScope dialogs;
        if (!kept) dialogs->expectMessage(DialogAnswer::Ok);
        startFilePasswordRead();
        EXPECT_EQ(filePassword(), password);
        EXPECT_TRUE(QTest::qWaitFor([&] { return filePasswordKeeping() != PasswordKeeping::Waiting; }, 5000));
        EXPECT_TRUE(dialogs->allAnswered());
        if (!kept) {
            const std::string said = gbToUtf8(dialogs->messages.at(0).text);
            EXPECT_NE(said.find(state == State::NoService ? "没有运行密钥环服务" : "密钥环已锁定"), std::string::npos) << said;
        }
        EXPECT_FALSE(readRegistryText(RegistryRoot::CurrentUser, kSettingsKey, "FilePassword"));
        EXPECT_TRUE(filesHolding(password).empty());
        EXPECT_EQ(keys->secrets.size(), kept ? 1u : 0u);
    }
}

TEST_F(FilePassword, TheDesktopKeyringWithoutAServiceAnswersAtOnceAndWritesNoFile) {
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    setKeyring(nullptr);
    QElapsedTimer clock;
    clock.start();
    std::optional<KeyringStatus> written, read;
    keyring().write("probe", "geheim-9", [&](KeyringStatus s) { written = s; });
    keyring().read("probe", [&](const KeyringRead& r) { read = r.status; });
    EXPECT_FALSE(written || read);  // never inside the call
    EXPECT_TRUE(QTest::qWaitFor([&] { return written && read; }, 5000));
    EXPECT_EQ(written, KeyringStatus::Unavailable);
    EXPECT_EQ(read, KeyringStatus::Unavailable);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(filesHolding("geheim-9").empty());
    setKeyring(keys);
    qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}

}  // namespace
}  // namespace tarvel
