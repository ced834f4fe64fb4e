// Starting programs: argument lists, the stand-ins for Windows tools, refusals.
#include "platform/shell.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace tarvel {
namespace {

TEST(Shell, WindowsToolsHaveStandIns) {
    for (const char* name : {"calc.exe", "CALC.EXE", "mspaint.exe", "notepad.exe"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(programFor(name), name);
        EXPECT_EQ(programFor(name).find(".exe"), std::string::npos);
    }
    EXPECT_EQ(programFor("/usr/bin/env"), "/usr/bin/env");
}

TEST(Shell, ArgumentsReachTheProgramUnchanged) {
    QTemporaryDir dir;
    const std::string out = toGb(dir.path()) + "/" + gb("输出 文件") + ";$(x)";
    // A shell would split or expand this; an argument list does not.
    ASSERT_TRUE(runProgram("touch", {out}));
    for (int i = 0; i < 200 && !fileExists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fileExists(out));
}

TEST(Shell, RefusesWhatCannotBeOpened) {
    EXPECT_FALSE(runProgram("no-such-program-tarvel"));
    EXPECT_FALSE(openDocument("/no/such/file.chm"));
    EXPECT_FALSE(openUrl("javascript:alert(1)"));
    EXPECT_FALSE(openUrl(""));
}

TEST(Shell, SystemFolderFollowsXdgDataHome) {
    QTemporaryDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.path().toUtf8().constData(), 1);
    const std::string folder = systemFolder();
    EXPECT_EQ(folder, toGb(dir.path()) + "/Tarvel/system/");
    EXPECT_TRUE(directoryExists(folder));
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tarvel
