// The registry stand-in: values, keys with subkeys, and the file behind them.
#include "platform/registry.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = toGb(dir.path()) + "/reg/registry.ini";
        setRegistryFilePath(file);
    }
    void TearDown() override { setRegistryFilePath({}); }
    QTemporaryDir dir;
    std::string file;
};

const std::string kExtKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.ZivHTML";

TEST_F(RegistryTest, WritesReadsAndDeletesValues) {
    using R = RegistryRoot;
    EXPECT_FALSE(readRegistryText(R::ClassesRoot, ".ZivHTML", "").has_value());
    ASSERT_TRUE(writeRegistryText(R::ClassesRoot, ".ZivHTML", "", "ZivHTMLfile"));
    ASSERT_TRUE(writeRegistryText(R::ClassesRoot, "ZivHTMLfile\\shell\\open\\command", "",
                                  "/opt/tarvel \"%1\"\r\nsecond=line [x] %41"));
    ASSERT_TRUE(writeRegistryNumber(R::LocalMachine, "SOFTWARE\\Browser", "tarvel", 11001));
    EXPECT_EQ(readRegistryText(R::ClassesRoot, ".ZivHTML", ""), "ZivHTMLfile");
    EXPECT_EQ(readRegistryText(R::ClassesRoot, "ZivHTMLfile/shell/open/command", ""),
              "/opt/tarvel \"%1\"\r\nsecond=line [x] %41");
    EXPECT_EQ(readRegistryNumber(R::LocalMachine, "software\\browser", "TARVEL"), 11001u);
    // Roots are separate.
    EXPECT_FALSE(readRegistryText(R::CurrentUser, ".ZivHTML", "").has_value());
    // Overwriting keeps one value.
    ASSERT_TRUE(writeRegistryText(R::ClassesRoot, ".zivhtml", "", gb("中文值")));
    EXPECT_EQ(readRegistryText(R::ClassesRoot, ".ZivHTML", ""), gb("中文值"));

    EXPECT_TRUE(deleteRegistryValue(R::LocalMachine, "SOFTWARE\\Browser", "tarvel"));
    EXPECT_FALSE(readRegistryNumber(R::LocalMachine, "SOFTWARE\\Browser", "tarvel").has_value());
    EXPECT_FALSE(deleteRegistryValue(R::LocalMachine, "SOFTWARE\\Browser", "tarvel"));
    EXPECT_EQ(readRegistryText(R::ClassesRoot, ".ZivHTML", ""), gb("中文值"));
}

TEST_F(RegistryTest, DeletingAKeyTakesItsSubkeysOnly) {
    using R = RegistryRoot;
    ASSERT_TRUE(writeRegistryText(R::CurrentUser, kExtKey + "\\OpenWithList", "a", "x"));
    ASSERT_TRUE(writeRegistryText(R::CurrentUser, kExtKey + "\\OpenWithProgids", "b", "y"));
    ASSERT_TRUE(writeRegistryText(R::CurrentUser, kExtKey + "X", "c", "z"));
    EXPECT_TRUE(registryKeyExists(R::CurrentUser, kExtKey));
    EXPECT_TRUE(deleteRegistryKey(R::CurrentUser, kExtKey + "\\"));
    EXPECT_FALSE(registryKeyExists(R::CurrentUser, kExtKey));
    EXPECT_FALSE(readRegistryText(R::CurrentUser, kExtKey + "\\OpenWithList", "a").has_value());
    // A sibling whose name merely starts the same stays.
    EXPECT_EQ(readRegistryText(R::CurrentUser, kExtKey + "X", "c"), "z");
    EXPECT_FALSE(deleteRegistryKey(R::CurrentUser, kExtKey));
}

TEST_F(RegistryTest, TypesAreKept) {
    using R = RegistryRoot;
    ASSERT_TRUE(writeRegistryText(R::LocalMachine, "SOFTWARE\\Internet Explorer", "Build", "99600"));
    // A text value is no number, as the registry's types go.
    EXPECT_FALSE(readRegistryNumber(R::LocalMachine, "SOFTWARE\\Internet Explorer", "Build").has_value());
    ASSERT_TRUE(writeRegistryNumber(R::LocalMachine, "k", "n", 0xFFFFFFFFu));
    EXPECT_EQ(readRegistryNumber(R::LocalMachine, "k", "n"), 0xFFFFFFFFu);
    EXPECT_EQ(readRegistryText(R::LocalMachine, "k", "n"), "4294967295");
}

TEST_F(RegistryTest, DamagedFileReadsAsFarAsItGoes) {
    ASSERT_TRUE(createDirectory(folderOf(file)));
    ASSERT_TRUE(writeFileBytes(file, "garbage\n[HKEY_CURRENT_USER\\A]\nv=sz:ok\nbroken line\n[unclosed\n"));
    EXPECT_EQ(readRegistryText(RegistryRoot::CurrentUser, "A", "v"), "ok");
    EXPECT_TRUE(writeRegistryText(RegistryRoot::CurrentUser, "A", "w", "new"));
    EXPECT_EQ(readRegistryText(RegistryRoot::CurrentUser, "A", "v"), "ok");
    EXPECT_EQ(readRegistryText(RegistryRoot::CurrentUser, "A", "w"), "new");
}

TEST_F(RegistryTest, RewritingTheSameValueLeavesTheFile) {
    ASSERT_TRUE(writeRegistryText(RegistryRoot::ClassesRoot, ".ZivCSS", "", "ZivCSSfile"));
    ASSERT_TRUE(writeFileBytes(file, *readFileBytes(file) + "; note\r\n"));
    ASSERT_TRUE(writeRegistryText(RegistryRoot::ClassesRoot, ".ZivCSS", "", "ZivCSSfile"));
    EXPECT_NE(readFileBytes(file)->find("; note"), std::string::npos);
    ASSERT_TRUE(writeRegistryNumber(RegistryRoot::ClassesRoot, ".ZivCSS", "", 1));
    EXPECT_EQ(readFileBytes(file)->find("; note"), std::string::npos);
    EXPECT_EQ(readRegistryNumber(RegistryRoot::ClassesRoot, ".ZivCSS", ""), 1u);
}

// The file is UTF-8, so a path in it names the file as the file system does;
// a value that is not GB2312 text still comes back byte for byte.
TEST_F(RegistryTest, TheFileIsUtf8AndKeepsEveryByte) {
    using R = RegistryRoot;
    const std::string odd("\x80\xff%\x01", 4);
    ASSERT_TRUE(writeRegistryText(R::ClassesRoot, gb("键\\图标"), gb("名"), gb("/图标/a.ico")));
    ASSERT_TRUE(writeRegistryText(R::CurrentUser, "odd", "v", odd));
    const std::string bytes = readFileBytes(file).value_or("");
    EXPECT_EQ(bytes.rfind("; Tarvel registry (UTF-8)\r\n", 0), 0u);
    EXPECT_NE(bytes.find("[HKEY_CLASSES_ROOT\\键\\图标]\r\n名=sz:/图标/a.ico\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(readRegistryText(R::ClassesRoot, gb("键\\图标"), gb("名")), gb("/图标/a.ico"));
    EXPECT_EQ(readRegistryText(R::CurrentUser, "odd", "v"), odd);
}

// A GB2312 file of an older build reads as before, and is written anew as
// UTF-8 even by a write of a value it already holds.
TEST_F(RegistryTest, AnOlderGbFileIsReadAndWrittenAnewAsUtf8) {
    using R = RegistryRoot;
    ASSERT_TRUE(createDirectory(folderOf(file)));
    ASSERT_TRUE(writeFileBytes(file, "; Tarvel registry\r\n\r\n[HKEY_CLASSES_ROOT\\ZivHTMLfile\\DefaultIcon]\r\n@=sz:" +
                                         gb("/系统/ZivHTML图标.ico,0") + "\r\n"));
    EXPECT_EQ(readRegistryText(R::ClassesRoot, "ZivHTMLfile\\DefaultIcon", ""), gb("/系统/ZivHTML图标.ico,0"));
    ASSERT_TRUE(writeRegistryText(R::ClassesRoot, "ZivHTMLfile\\DefaultIcon", "", gb("/系统/ZivHTML图标.ico,0")));
    EXPECT_NE(readFileBytes(file).value_or("").find("@=sz:/系统/ZivHTML图标.ico,0\r\n"), std::string::npos);
    EXPECT_EQ(readRegistryText(R::ClassesRoot, "ZivHTMLfile\\DefaultIcon", ""), gb("/系统/ZivHTML图标.ico,0"));
}

TEST_F(RegistryTest, TheStoreIsPrivateAndNeverWrittenThroughALink) {
    const mode_t mask = ::umask(0);  // even a permissive umask gives others nothing
    ASSERT_TRUE(writeRegistryText(RegistryRoot::CurrentUser, "Software\\Tarvel", "a", "1"));
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fromGb(file)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string victim = toGb(dir.path()) + "/victim";
    ASSERT_TRUE(writeFileBytes(victim, "precious"));
    ASSERT_TRUE(removeFile(file));
    ASSERT_EQ(::symlink(QFile::encodeName(fromGb(victim)).constData(), QFile::encodeName(fromGb(file)).constData()), 0);
    ASSERT_TRUE(writeRegistryText(RegistryRoot::CurrentUser, "Software\\Tarvel", "b", "2"));
    EXPECT_EQ(readFileBytes(victim), "precious");
    ASSERT_EQ(::lstat(QFile::encodeName(fromGb(file)).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(RegistryLocation, FollowsXdgConfigHome) {
    QTemporaryDir dir;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", dir.path().toUtf8().constData(), 1);
    EXPECT_EQ(registryFilePath(), toGb(dir.path()) + "/Tarvel/registry.ini");
    EXPECT_TRUE(writeRegistryText(RegistryRoot::CurrentUser, "T", "v", "1"));
    EXPECT_TRUE(fileExists(toGb(dir.path()) + "/Tarvel/registry.ini"));
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace tarvel
