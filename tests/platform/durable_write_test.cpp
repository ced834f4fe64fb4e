// The durable writer: a full disk, a failing sync, links and permissions.
#include "platform/files.h"

#include "platform/text.h"
#include "support/full_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

using test::FullFolder;
using test::namesIn;

class DurableWrite : public ::testing::Test {
protected:
    std::string folder() const { return toGb(dir_.path()) + "/" + gb("项目"); }
    std::string file(const std::string& name) const { return folder() + "/" + name; }
    void SetUp() override { ASSERT_TRUE(createDirectory(folder())); }
    void TearDown() override { setWriteFaultsForTesting({}); }

    static mode_t modeOf(const std::string& gbPath) {
        struct stat st {};
        ::lstat(QFile::encodeName(fromGb(gbPath)).constData(), &st);
        return st.st_mode;
    }
    static bool isLink(const std::string& gbPath) { return S_ISLNK(modeOf(gbPath)); }
    static void link(const std::string& target, const std::string& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(fromGb(target)).constData(), QFile::encodeName(fromGb(at)).constData()), 0);
    }

private:
    QTemporaryDir dir_;
};

TEST_F(DurableWrite, AFullDiskLeavesTheOldFileAndSaysWhy) {
    FullFolder disk(folder());
    const std::string old = gb("旧的项目内容") + std::string(5000, 'o');
    ASSERT_TRUE(writeFileBytes(file("a.ZivHTML"), old));
    disk.fill();
    // Larger than what a buffered writer holds back, and a single byte.
    for (const std::string& content : {std::string(100000, 'n'), std::string("n")}) {
        SCOPED_TRACE(content.size());
        const WriteOutcome outcome = writeFileBytes(file("a.ZivHTML"), content);
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.reason, gb("磁盘空间不足"));
        EXPECT_EQ(readFileBytes(file("a.ZivHTML")), old);
        EXPECT_EQ(namesIn(folder()), "a.ZivHTML ");  // no temporary file left
    }
}

TEST_F(DurableWrite, EveryFailingStepLeavesTheOldFile) {
    struct Case { const char* name; WriteFaults faults; std::string reason; };
    const Case cases[] = {
        {"first write", {0, false}, gb("磁盘空间不足")},
        {"a later write of a big file", {1, false}, gb("磁盘空间不足")},
        {"the sync", {-1, true}, gb("磁盘读写错误")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFileBytes(file("b.ZivCSS"), "old"));
        setWriteFaultsForTesting(c.faults);
        const WriteOutcome outcome = writeFileBytes(file("b.ZivCSS"), std::string(3 << 20, 'x'));
        setWriteFaultsForTesting({});
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.reason, c.reason);
        EXPECT_EQ(readFileBytes(file("b.ZivCSS")), "old");
        EXPECT_EQ(namesIn(folder()), "b.ZivCSS ");
    }
    EXPECT_EQ(writeFailureText("/x/b.ZivCSS", {false, gb("磁盘空间不足")}), gb("/x/b.ZivCSS\r\n磁盘空间不足"));
}

TEST_F(DurableWrite, WritesThatCannotStartSayWhy) {
    struct Case { const char* name; std::string path; std::string reason; };
    ASSERT_TRUE(createDirectory(file("sub")));
    const Case cases[] = {
        {"missing folder", file("missing/x"), gb("文件或文件夹不存在")},
        {"a folder in the way", file("sub"), gb("这是一个文件夹")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteOutcome outcome = writeFileBytes(c.path, "x");
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.reason, c.reason);
    }
    EXPECT_TRUE(directoryExists(file("sub")));
}

TEST_F(DurableWrite, PermissionsFromTheFirstByte) {
    ASSERT_TRUE(writeFileBytes(file("shared"), "1"));
    ASSERT_EQ(::chmod(QFile::encodeName(fromGb(file("shared"))).constData(), 0640), 0);
    ASSERT_TRUE(writeFileBytes(file("shared"), "2"));
    EXPECT_EQ(modeOf(file("shared")) & 0777, 0640u);  // an existing file keeps its own
    ASSERT_TRUE(writeFileBytes(file("secret"), "s", LinkPolicy::ReplaceLink, FileAccess::Private));
    EXPECT_EQ(modeOf(file("secret")) & 0777, 0600u);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(writeFileBytes(file("new"), "n"));
    EXPECT_EQ(modeOf(file("new")) & 0777, 0666u & ~mask);
}

TEST_F(DurableWrite, APlantedLinkIsReplacedUnlessTheUserChoseThePath) {
    const std::string victim = toGb(QDir::tempPath()) + "/victim-" + std::to_string(::getpid());
    ASSERT_TRUE(writeFileBytes(victim, "precious"));
    link(victim, file("page.html"));
    ASSERT_TRUE(writeFileBytes(file("page.html"), "page", LinkPolicy::ReplaceLink));
    EXPECT_EQ(readFileBytes(victim), "precious");
    EXPECT_FALSE(isLink(file("page.html")));
    EXPECT_EQ(readFileBytes(file("page.html")), "page");

    link(victim, file("chosen.ZivCSS"));
    ASSERT_TRUE(writeFileBytes(file("chosen.ZivCSS"), "through", LinkPolicy::FollowLink));
    EXPECT_TRUE(isLink(file("chosen.ZivCSS")));
    EXPECT_EQ(readFileBytes(victim), "through");
    removeFile(victim);
}

TEST_F(DurableWrite, ALinkedFolderMustBeTheUsersOwn) {
    const std::string elsewhere = folder() + "/elsewhere";
    ASSERT_TRUE(createDirectory(elsewhere));
    link(elsewhere, file("own"));
    EXPECT_TRUE(writeFileBytes(file("own/p.html"), "p"));
    EXPECT_EQ(readFileBytes(elsewhere + "/p.html"), "p");
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root to make";
    link(elsewhere, file("planted"));
    ASSERT_EQ(::lchown(QFile::encodeName(fromGb(file("planted"))).constData(), 4242, 4242), 0);
    const WriteOutcome outcome = writeFileBytes(file("planted/p.html"), "q");
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason, gb("文件夹是指向别处的链接，且不属于当前用户"));
    EXPECT_EQ(readFileBytes(elsewhere + "/p.html"), "p");
    // The user's own link to a folder of someone else is refused too.
    const std::string foreign = folder() + "/foreign";
    ASSERT_TRUE(createDirectory(foreign));
    ASSERT_EQ(::chown(QFile::encodeName(fromGb(foreign)).constData(), 4242, 4242), 0);
    link(foreign, file("to-foreign"));
    EXPECT_FALSE(writeFileBytes(file("to-foreign/p.html"), "q"));
    EXPECT_FALSE(fileExists(foreign + "/p.html"));
    // A folder the user chose in a dialog is written through.
    EXPECT_TRUE(writeFileBytes(file("planted/p.html"), "r", LinkPolicy::FollowLink));
}

TEST_F(DurableWrite, ReadsRefuseWhatIsNoRegularFile) {
    const std::string fifo = file("pipe.ZivHTML");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fromGb(fifo)).constData(), 0600), 0);
    struct Case { const char* name; std::string path; std::string reason; };
    const Case cases[] = {
        {"fifo", fifo, gb("不是普通文件")},  // at once, no writer is waited for
        {"folder", folder(), gb("这是一个文件夹")},
        {"missing", file("none"), gb("文件或文件夹不存在")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_FALSE(readFileBytes(c.path, &reason));
        EXPECT_EQ(reason, c.reason);
    }
    ASSERT_TRUE(writeFileBytes(file("big"), std::string(200000, 'b')));
    EXPECT_EQ(readFileBytes(file("big"))->size(), 200000u);
}

}  // namespace
}  // namespace tarvel
