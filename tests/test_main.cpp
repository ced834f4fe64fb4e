// One QApplication for every test program; widgets are real, the platform offscreen.
#include "core/globals.h"
#include "platform/keyring.h"
#include "platform/web_view.h"
#include "support/memory_keyring.h"
#include "support/scripted_dialogs.h"
#include "support/test_world.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Any dialog a test did not script fails that test instead of opening a window.
class StrictDialogs : public tarvel::test::ScriptedDialogs {};
}  // namespace

int main(int argc, char** argv) {
    // Before anything reads the environment: no test sees the user's own
    // settings, data, run folder or keyring, whatever the environment holds.
    const tarvel::test::TestProgramWorld world;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tarvel::deferBrowserGlContext();
    QApplication app(argc, argv);
    tarvel::setDialogResponder(std::make_shared<StrictDialogs>());
    tarvel::setKeyring(std::make_shared<tarvel::test::MemoryKeyring>());
    tarvel::initGlobals();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
