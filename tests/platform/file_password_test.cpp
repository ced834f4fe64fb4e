// The file password: kept in the keyring, never in a file; asked once per
// run where no keyring runs; moved out of the registry file older builds
// kept it in.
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

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using test::DialogScope;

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

    std::unique_ptr<test::TemporaryWorld> world;
    std::shared_ptr<test::MemoryKeyring> keys = std::make_shared<test::MemoryKeyring>();
};

TEST_F(FilePassword, TheDefaultNeedsNoStorage) {
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    EXPECT_TRUE(keys->secrets.empty());
    EXPECT_TRUE(filesHolding(kDefaultFilePassword).empty());
}

TEST_F(FilePassword, ASetPasswordLivesInTheKeyringAndOutlivesTheRun) {
    const std::string password = gb("新的口令7");
    ASSERT_TRUE(setFilePassword(password));
    EXPECT_EQ(filePassword(), password);
    EXPECT_TRUE(filesHolding(password).empty());
    EXPECT_EQ(keys->secrets.size(), 1u);
    forgetFilePassword();  // the next run reads it without asking
    EXPECT_EQ(filePassword(), password);
    ASSERT_TRUE(setFilePassword(""));
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    EXPECT_TRUE(keys->secrets.empty());
    forgetFilePassword();
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
}

TEST_F(FilePassword, WithoutAKeyringItIsAskedOncePerRunAndKeptInMemoryOnly) {
    keys->running = false;
    const std::string password = gb("口令甲");
    ASSERT_TRUE(setFilePassword(password));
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
        EXPECT_EQ(filePassword(), run.expected);
        EXPECT_EQ(filePassword(), run.expected);
        ASSERT_EQ(dialogs->inputs.size(), 1u);
        EXPECT_TRUE(dialogs->inputs[0].secret);
    }
    EXPECT_TRUE(filesHolding(password).empty());
}

TEST_F(FilePassword, APasswordAnOlderBuildLeftInTheRegistryFileMovesOut) {
    const std::string password = gb("旧口令");
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "keyring" : "no keyring");
        keys->running = running;
        keys->secrets.clear();
        ASSERT_TRUE(writeRegistryText(RegistryRoot::CurrentUser, kSettingsKey, "FilePassword", password));
        forgetFilePassword();
        DialogScope dialogs;
        if (!running) dialogs->expectMessage(DialogAnswer::Ok);
        EXPECT_EQ(filePassword(), password);
        EXPECT_TRUE(dialogs->allAnswered());
        EXPECT_FALSE(readRegistryText(RegistryRoot::CurrentUser, kSettingsKey, "FilePassword"));
        EXPECT_TRUE(filesHolding(password).empty());
        EXPECT_EQ(keys->secrets.size(), running ? 1u : 0u);
    }
}

TEST_F(FilePassword, TheDesktopKeyringWithoutAServiceAnswersAtOnceAndWritesNoFile) {
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    setKeyring(nullptr);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(keyring().write("probe", "geheim-9"), KeyringStatus::Unavailable);
    EXPECT_EQ(keyring().read("probe").status, KeyringStatus::Unavailable);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(filesHolding("geheim-9").empty());
    setKeyring(keys);
    qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}

}  // namespace
}  // namespace tarvel
