// A temporary home for a whole test program.
#include "support/test_world.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

namespace tarvel::test {
namespace {

std::string& root() {
    static std::string value;
    return value;
}

std::string& userHome() {
    static std::string value;
    return value;
}

std::string madeTemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarvel-tests-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the tests");
    return pattern;
}

void setFolder(const char* variable, const std::string& path) {
    std::filesystem::create_directories(path);
    chmod(path.c_str(), 0700);
    setenv(variable, path.c_str(), 1);
}

}  // namespace

TestProgramWorld::TestProgramWorld() {
    const char* home = std::getenv("HOME");
    userHome() = home ? home : "";
    root() = madeTemporaryFolder();
    const std::string& r = root();
    setFolder("HOME", r + "/home");
    setFolder("XDG_CONFIG_HOME", r + "/home/.config");
    setFolder("XDG_DATA_HOME", r + "/home/.local/share");
    setFolder("XDG_CACHE_HOME", r + "/home/.cache");
    setFolder("XDG_STATE_HOME", r + "/home/.local/state");
    setFolder("XDG_RUNTIME_DIR", r + "/runtime");
    setFolder("TARVEL_HOME", r + "/run");
    // The desktop's keyring is out of reach: a program that reached past the
    // stand-in would find no session bus, not the user's secrets.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + r + "/no-session-bus").c_str(), 1);
}

TestProgramWorld::~TestProgramWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(root(), ignored);
}

const std::string& testProgramRoot() { return root(); }
const std::string& usersOwnHome() { return userHome(); }

}  // namespace tarvel::test
