// Compiles whose files cannot be written as asked: a full disk, a link
// planted in the test folder, and a link the user chose.
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "support/full_folder.h"
#include "support/scripted_dialogs.h"
#include "window_compile.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

// Compiles under conditions where writing fails or meets a symbolic link, and checks that earlier
// contents survive and that the information box tells the truth. The fixture's helpers trigger the
// menu item, plant links and look at an entry without following it. Links in the test folder must
// give way to plain files, while a link picked in the dialog is written through.
class CompileWrites : public test::WindowCompileTest {
protected:
    void select(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
    std::string victim() const { return world->root() + "/victim"; }
    void link(const std::string& target, const std::string& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(fromGb(target)).constData(), QFile::encodeName(fromGb(at)).constData()), 0);
    }
    static bool isLink(const std::string& gbPath) {
        struct stat st {};
        return ::lstat(QFile::encodeName(fromGb(gbPath)).constData(), &st) == 0 && S_ISLNK(st.st_mode);
    }
};

TEST_F(CompileWrites, AFullDiskKeepsBothFilesAndNeverSaysComplete) {
    test::FullFolder disk(folder);
    usePage(0, "HTML", "a.ZivHTML", "<段落>旧的");
    select("测试编译");
    const auto source = readFileBytes(inFolder("a.ZivHTML")), output = readFileBytes(inFolder("a.html"));
    ASSERT_TRUE(source && output);
    // The disk fills only after a good compile, so there are earlier files to lose.
    disk.fill();
    usePage(0, "HTML", "a.ZivHTML", "<段落>新的，更长的页面");
    select("测试编译");
    // Expected twice: a source that could not be written does not stop the attempt at the page,
    // and each failure gives its own reason.
    const std::string why = gb("   原因：磁盘空间不足\r\n   编译失败...\r\n");
    EXPECT_EQ(infoText(), gb("开始编译：请稍等...\r\n   写出源码文本：") + inFolder("a.ZivHTML") +
                              gb("  失败，请检查你的代码！\r\n") + why + gb("   写出可执行文本：") + inFolder("a.html") +
                              gb("  失败，请检查你的代码！\r\n") + why);
    EXPECT_EQ(readFileBytes(inFolder("a.ZivHTML")), source);
    EXPECT_EQ(readFileBytes(inFolder("a.html")), output);
}

TEST_F(CompileWrites, AFailedEncryptionWritesNoSource) {
    ASSERT_TRUE(writeFileBytes(inFolder("s.ZivCSS"), "old source"));
    usePage(1, "CSS", "s.ZivCSS", "a{}");
    setEncryptionFailsForTesting(true);
    select("测试编译");
    // The switch outlasts the compile, so it is turned off before anything else needs encryption.
    setEncryptionFailsForTesting(false);
    EXPECT_EQ(readFileBytes(inFolder("s.ZivCSS")), "old source");
    EXPECT_NE(infoText().find(gb("   写出源码文本：") + inFolder("s.ZivCSS") +
                              gb("   失败，请检查你的代码！\r\n   原因：文件加密失败（内存不足），什么也没有写出\r\n")),
              std::string::npos);
}

TEST_F(CompileWrites, LinksPlantedInTheTestFolderAreReplacedNotFollowed) {
    ASSERT_TRUE(writeFileBytes(victim(), "precious"));
    link(victim(), inFolder("a.ZivHTML"));
    // Both links lead to one file, so following either of them would show as a change to it.
    link(victim(), inFolder("a.html"));
    usePage(0, "HTML", "a.ZivHTML", "<段落>页");
    select("测试编译");
    EXPECT_EQ(readFileBytes(victim()), "precious");
    EXPECT_FALSE(isLink(inFolder("a.ZivHTML")));
    EXPECT_FALSE(isLink(inFolder("a.html")));
    EXPECT_EQ(readFileBytes(inFolder("a.html")), gb("<P>页\r\n"));
}

TEST_F(CompileWrites, AFullCompileWritesThroughALinkTheUserChose) {
    ASSERT_TRUE(writeFileBytes(victim(), "old"));
    const std::string chosen = world->root() + "/chosen.ZivCSS";
    link(victim(), chosen);
    usePage(1, "CSS", "s.ZivCSS", "a{}");
    test::DialogScope dialogs;
    dialogs->expectFile(chosen);
    select("完全编译");
    EXPECT_TRUE(isLink(chosen));
    // The chosen name is still a link, and the encrypted source has replaced the old text in the
    // file it leads to.
    EXPECT_EQ(decryptData(readFileBytes(victim()).value_or(""), *filePassword()), "a{}");
}

}  // namespace
}  // namespace tarvel
