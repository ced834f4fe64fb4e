// Files and folders: the run directory, separators, whole-file writes.
#include "platform/files.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvel {
namespace {

TEST(Files, RunDirectoryAndPaths) {
    QTemporaryDir dir;
    const char* old = std::getenv("TARVEL_HOME");
    const std::string saved = old ? old : "";
    const std::string home = toGb(dir.path()) + "/" + gb("运行");
    setenv("TARVEL_HOME", gbToUtf8(home).c_str(), 1);
    EXPECT_EQ(runDirectory(), home);
    EXPECT_EQ(runPath(gb("\\测试程序\\Tarvel动态测试.html")), home + gb("/测试程序/Tarvel动态测试.html"));
    setRunDirectory("/elsewhere");
    EXPECT_EQ(runPath("HTML"), "/elsewhere/HTML");
    setRunDirectory({});
    unsetenv("TARVEL_HOME");
    EXPECT_EQ(runDirectory(), toGb(QCoreApplication::applicationDirPath()));
    if (old) setenv("TARVEL_HOME", saved.c_str(), 1);
}

TEST(Files, SeparatorsStepOverTrailBytes) {
    // 0x81 0x5C is one character whose second byte is a backslash.
    const std::string odd = std::string("\x81\x5C", 2);
    EXPECT_EQ(toNativeSeparators("a\\" + odd + "\\b"), "a/" + odd + "/b");
    EXPECT_EQ(fileNameOf(gb("C:\\例程\\页.ZivHTML")), gb("页.ZivHTML"));
    EXPECT_EQ(folderOf(gb("/a/例程/页.ZivHTML")), gb("/a/例程"));
    EXPECT_EQ(fileNameOf("plain"), "plain");
    EXPECT_EQ(folderOf("plain"), "");
}

TEST(Files, WholeFileWritesReplaceAndLeaveNoTemporaries) {
    QTemporaryDir dir;
    const std::string folder = toGb(dir.path()) + "/" + gb("项目");
    ASSERT_TRUE(createDirectory(folder));
    const std::string path = folder + "/" + gb("页.ZivHTML");
    EXPECT_FALSE(readFileBytes(path).has_value());
    ASSERT_TRUE(writeFileBytes(path, std::string("old\0data", 8)));
    ASSERT_TRUE(writeFileBytes(path, gb("新内容")));
    EXPECT_EQ(readFileBytes(path), gb("新内容"));
    ASSERT_TRUE(writeFileBytes(folder + "/b.JM", ""));
    EXPECT_EQ(readFileBytes(folder + "/b.JM"), "");
    EXPECT_EQ(listFiles(folder), (std::vector<std::string>{"b.JM", gb("页.ZivHTML")}));
    EXPECT_EQ(listFiles(folder, "*.ZivHTML"), (std::vector<std::string>{gb("页.ZivHTML")}));
    // A write that cannot happen reports it.
    EXPECT_FALSE(writeFileBytes(folder + "/missing/x", "x"));
    EXPECT_FALSE(writeFileBytes(folder, "x"));
    EXPECT_TRUE(directoryExists(folder));
    EXPECT_TRUE(removeDirectoryRecursively(folder));
    EXPECT_FALSE(directoryExists(folder));
    EXPECT_FALSE(removeDirectoryRecursively(folder));
}

}  // namespace
}  // namespace tarvel
