// Every test program runs in a world of its own: whatever the user's
// environment holds (a set file password in the user's registry file, a
// keyring that refuses), no path the program reads or writes, and no session
// bus that would reach the desktop's keyring, leads there.
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "settings/file_association.h"
#include "support/main_window_fixture.h"
#include "support/test_world.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvel {
namespace {

bool under(const std::string& path, const std::string& folder) {
    return !folder.empty() && path.compare(0, folder.size() + 1, folder + "/") == 0;
}

// The socket a client of the session bus would reach.
std::string sessionBusPath() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string text = address ? address : "";
    const std::string prefix = "unix:path=";
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

TEST(TestProgramWorld, NoPathLeadsToTheUsersOwnFiles) {
    const std::string root = test::testProgramRoot();
    ASSERT_FALSE(root.empty());
    const std::pair<const char*, std::string> paths[] = {
        {"registry file", gbToUtf8(registryFilePath())},
        {"configuration folder", gbToUtf8(configDirectory())},
        {"icon folder", gbToUtf8(systemFolder())},
        {"run folder", gbToUtf8(runDirectory()) + "/"},
        {"home", QDir::homePath().toStdString() + "/"},
        {"desktop entries", QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation).toStdString()},
        {"settings", QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()},
        {"data", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()},
        {"cache", QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString()},
        {"runtime", QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString()},
        {"session bus", sessionBusPath()},
    };
    for (const auto& [what, path] : paths) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(under(path, root)) << path << " not under " << root;
        EXPECT_FALSE(under(path, test::usersOwnHome())) << path;
    }
}

// What a world points at, read through the program's own accessors.
struct WorldPlace {
    std::string runFolder, registryFile, configHome, dataHome, tarvelHome;
    const Keyring* keyring = nullptr;
    bool operator==(const WorldPlace&) const = default;
};

WorldPlace currentPlace() {
    const auto env = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : "-"); };
    return {runDirectory(), registryFilePath(), env("XDG_CONFIG_HOME"), env("XDG_DATA_HOME"), env("TARVEL_HOME"),
            &keyring()};
}

TEST(TemporaryWorld, AWorldInsideAnotherLeavesTheOuterOneAsItStood) {
    const WorldPlace program = currentPlace();
    {
        test::TemporaryWorld outer;
        const WorldPlace outside = currentPlace();
        ASSERT_TRUE(under(outside.registryFile, outer.root()));
        {
            test::TemporaryWorld inner;
            ASSERT_FALSE(currentPlace() == outside);
            EXPECT_TRUE(under(registryFilePath(), inner.root()));
        }
        EXPECT_EQ(currentPlace().registryFile, outside.registryFile);
        EXPECT_TRUE(currentPlace() == outside);
        // The outer world still runs no desktop tools.
        EXPECT_FALSE(setDesktopRefreshEnabled(false));
    }
    EXPECT_EQ(currentPlace().registryFile, program.registryFile);
    EXPECT_TRUE(currentPlace() == program);
}

}  // namespace
}  // namespace tarvel
