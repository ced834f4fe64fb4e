// Temporary folders for tests and a started main window.
#include "support/main_window_fixture.h"

#include "app/command_line.h"
#include "app/main_window.h"
#include "core/globals.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "settings/file_association.h"
#include "support/memory_keyring.h"

#include <QDir>

#include <cstdlib>

namespace tarvel::test {
namespace {
std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}
void restore(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}
}  // namespace

TemporaryWorld::TemporaryWorld()
    : oldConfig_(env("XDG_CONFIG_HOME")), oldData_(env("XDG_DATA_HOME")), oldHome_(env("TARVEL_HOME")) {
    const QString root = dir_.path();
    for (const char* sub : {"/run", "/config", "/data"}) QDir().mkpath(root + sub);
    setenv("XDG_CONFIG_HOME", (root + "/config").toUtf8().constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").toUtf8().constData(), 1);
    setenv("TARVEL_HOME", (root + "/run").toUtf8().constData(), 1);
    oldRunDirectory_ = setRunDirectory(runDir());
    oldRegistryFile_ = setRegistryFilePath(root.toStdString() + "/config/registry.ini");
    oldDesktopRefresh_ = setDesktopRefreshEnabled(false);
    // A world of its own also has a keyring and a run of its own.
    oldKeyring_ = setKeyring(std::make_shared<MemoryKeyring>());
    forgetFilePassword();
}

TemporaryWorld::~TemporaryWorld() {
    setRegistryFilePath(oldRegistryFile_);
    setRunDirectory(oldRunDirectory_);
    setDesktopRefreshEnabled(oldDesktopRefresh_);
    setKeyring(oldKeyring_ ? oldKeyring_ : std::make_shared<MemoryKeyring>());
    // The outer run reads its password anew from its own registry and keyring.
    forgetFilePassword();
    restore("XDG_CONFIG_HOME", oldConfig_);
    restore("XDG_DATA_HOME", oldData_);
    restore("TARVEL_HOME", oldHome_);
}

std::string TemporaryWorld::root() const { return toGb(dir_.path()); }
std::string TemporaryWorld::runDir() const { return root() + "/run"; }
std::string TemporaryWorld::dataHome() const { return root() + "/data"; }

void MainWindowTest::SetUp() {
    initGlobals();
    world = std::make_unique<TemporaryWorld>();
    window_ = std::make_unique<MainWindow>();
}

void MainWindowTest::TearDown() {
    window_.reset();
    setCommandLineArgumentOverride(std::nullopt);
    world.reset();
    initGlobals();
}

MainWindow& MainWindowTest::start(const std::string& commandLineArgument) {
    setCommandLineArgumentOverride(commandLineArgument);
    window_->onMainWindowCreated();
    // The program reads the keyring once the window is shown; a test's window stays hidden.
    startFilePasswordRead();
    return *window_;
}

}  // namespace tarvel::test
