// The preview page's path is the program's own: a link planted there, or a
// test folder leading into someone else's folder, must not receive the page.
#include "livecode/preview.h"

#include "app/main_window.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

// Checks what writing the preview page does when symbolic links stand in its way. Each test puts a
// link where the page or its folder belongs, writes the page, then looks at the files on disk and
// at the recorded calls to show the page.
class PreviewLinks : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        window().中文模式_选择框->setChecked(false);  // the page is the editor's text
        window().HTML_代码编辑框->setGbText("<p>page</p>");
        LivePreviewControls c = livePreviewControls();
        // Records the path instead of loading a browser; the other controls keep the values they
        // had.
        c.showPage = [this](const std::string& path) { shown.push_back(path); };
        setLivePreviewControls(c);
    }
    // Paths are GB text inside the program, but the system calls need the file system's own
    // encoding.
    static QByteArray native(const std::string& gbPath) { return QFile::encodeName(fromGb(gbPath)); }
    static void link(const std::string& target, const std::string& at) {
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_EQ(::symlink(native(target).constData(), native(at).constData()), 0);
    }
    std::vector<std::string> shown;
};

TEST_F(PreviewLinks, ALinkPlantedAtThePageIsReplacedAndItsTargetKeepsItsBytes) {
    ASSERT_TRUE(createDirectory(runPath(gb("测试程序"))));
    const std::string victim = world->root() + "/secret.txt";
    ASSERT_TRUE(writeFileBytes(victim, "precious"));
    link(victim, previewPagePath());
    writePreviewPage();
    EXPECT_EQ(readFileBytes(victim), "precious");
    struct stat st {};
    // lstat looks at the entry itself. stat would follow a link that was still there and report a
    // regular file.
    ASSERT_EQ(::lstat(native(previewPagePath()).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(readFileBytes(previewPagePath()), "<p>page</p>");
    EXPECT_EQ(shown, std::vector<std::string>{previewPagePath()});
}

TEST_F(PreviewLinks, ATestFolderLinkedIntoAFolderOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root to make";
    const std::string foreign = world->root() + "/foreign";
    ASSERT_TRUE(createDirectory(foreign));
    ASSERT_EQ(::chown(native(foreign).constData(), 4242, 4242), 0);
    ASSERT_TRUE(removeDirectoryRecursively(runPath(gb("测试程序"))));  // the one start-up made
    link(foreign, runPath(gb("测试程序")));
    // lchown changes the owner of the link, where chown would follow it to the folder. Link and
    // folder now both belong to the other user.
    ASSERT_EQ(::lchown(native(runPath(gb("测试程序"))).constData(), 4242, 4242), 0);
    writePreviewPage();
    EXPECT_FALSE(fileExists(foreign + gb("/Tarvel动态测试.html")));
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace tarvel
