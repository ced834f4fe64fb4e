// A started main window in its own temporary world: run directory, user
// configuration and data folders and the registry file all point into one
// temporary folder, so no test touches the user's own files.
#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace tarvel {
class Keyring;
class MainWindow;
}

namespace tarvel::test {

// Points TARVEL_HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and the registry file
// at a temporary folder for the lifetime of the object, with a keyring of its
// own; its end puts back what stood before, so a world inside another leaves
// the outer one whole.
class TemporaryWorld {
public:
    TemporaryWorld();
    ~TemporaryWorld();
    std::string root() const;      // GB2312, no "/" at the end
    std::string runDir() const;    // root() + "/run"
    std::string dataHome() const;  // root() + "/data"

private:
    QTemporaryDir dir_;
    std::optional<std::string> oldConfig_, oldData_, oldHome_;
    std::string oldRunDirectory_, oldRegistryFile_;
    bool oldDesktopRefresh_ = true;
    std::shared_ptr<Keyring> oldKeyring_;
};

// Builds the main window; start() runs onMainWindowCreated with the given
// command-line argument (none by default).
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    MainWindow& start(const std::string& commandLineArgument = {});
    MainWindow& window() { return *window_; }

    std::unique_ptr<TemporaryWorld> world;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace tarvel::test
