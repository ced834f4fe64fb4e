// Saves that cannot complete: a full disk and a failed encryption leave the
// files on disk as they were and say so, naming the file and the reason.
#include "app/main_window.h"
#include "core/globals.h"
#include "designer/component_creation.h"
#include "designer/live_component.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/full_folder.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QTabWidget>

namespace tarvel {
namespace {

using K = ComponentKind;
using test::DialogScope;

class FailedSave : public test::MainWindowTest {
protected:
    void TearDown() override {
        setEncryptionFailsForTesting(false);
        test::MainWindowTest::TearDown();
    }
    // A page whose project and side file both have content.
    MainWindow& startWithPage() {
        MainWindow& w = start();
        w.resize(1280, 900);
        createComponent(K::EditBox, QPoint(10, 10), QPoint(90, 50));
        setControlText(controlWidget(globals().kind(K::EditBox).current), gb("内容"));
        w.HTML_代码编辑框->setGbText(gb("<定义元素>旧</定义元素>"));
        w.项目_高级选择夹->setTabText(0, QString::fromUtf8("页.ZivHTML"));
        w.项目_高级选择夹->setTabText(1, QString::fromUtf8("样.ZivCSS"));
        w.CSS_代码编辑框->setGbText(gb("旧样式"));
        return w;
    }
    void trigger(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
    std::string run(const char* relative) { return world->runDir() + gb(relative); }
    std::optional<std::string> bytes(const char* relative) { return readFileBytes(run(relative)); }
};

TEST_F(FailedSave, AFullDiskKeepsTheProjectAndItsSideFile) {
    ASSERT_TRUE(createDirectory(run("/HTML")));
    test::FullFolder disk(run("/HTML"));
    MainWindow& w = startWithPage();
    trigger("保存.ZivHTML");
    const auto project = bytes("/HTML/页.ZivHTML"), side = bytes("/HTML/页.JM");
    ASSERT_TRUE(project && side && !side->empty());
    disk.fill();
    w.HTML_代码编辑框->setGbText(gb("<定义元素>新的，更长的代码</定义元素>"));
    setControlText(controlWidget(globals().kind(K::EditBox).current), gb("新的内容，更长"));
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("保存.ZivHTML");
    ASSERT_EQ(dialogs->messages.size(), 2u);
    const std::string full = gb("\r\n磁盘空间不足");
    EXPECT_EQ(dialogs->messages[0].text, gb("保存失败！\r\n") + run("/HTML/页.ZivHTML") + full);
    EXPECT_EQ(dialogs->messages[1].text, gb("写出界面失败！\r\n") + run("/HTML/页.JM") + full);
    EXPECT_EQ(bytes("/HTML/页.ZivHTML"), project);
    EXPECT_EQ(bytes("/HTML/页.JM"), side);
}

TEST_F(FailedSave, AFullDiskKeepsADialectFile) {
    ASSERT_TRUE(createDirectory(run("/CSS")));
    test::FullFolder disk(run("/CSS"));
    MainWindow& w = startWithPage();
    trigger("保存.ZivCSS");
    const auto old = bytes("/CSS/样.ZivCSS");
    ASSERT_TRUE(old && !old->empty());
    disk.fill();
    w.CSS_代码编辑框->setGbText(gb("新的样式"));
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("保存.ZivCSS");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("保存失败！\r\n") + run("/CSS/样.ZivCSS") + gb("\r\n磁盘空间不足"));
    EXPECT_EQ(bytes("/CSS/样.ZivCSS"), old);
}

// Without memory for the key the encryption gives nothing: no save may then
// put an empty file over a real one.
TEST_F(FailedSave, AFailedEncryptionWritesNothing) {
    // The save-as dialog gives its default extension to a name without one.
    struct Case { const char* name; const char* command; const char* chosen; const char* file; };
    const Case cases[] = {
        {"html save", "保存.ZivHTML", nullptr, "/HTML/页.ZivHTML"},
        {"html save-as", "另存为.ZivHTML", "/chosen.ZivHTML", ""},
        {"css save", "保存.ZivCSS", nullptr, "/CSS/样.ZivCSS"},
        {"css save-as", "另存为.ZivCSS", "/chosen.ZivCSS", ""},
    };
    startWithPage();
    trigger("保存.ZivHTML");
    trigger("保存.ZivCSS");
    const auto project = bytes("/HTML/页.ZivHTML"), side = bytes("/HTML/页.JM"), css = bytes("/CSS/样.ZivCSS");
    ASSERT_TRUE(project && side && css);
    setEncryptionFailsForTesting(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string chosen = world->root() + (c.chosen ? c.chosen : "/chosen");
        DialogScope dialogs;
        if (c.chosen) dialogs->expectFile(chosen);
        dialogs->expectMessage(DialogAnswer::Ok);
        trigger(c.command);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const std::string named = c.chosen ? chosen : run(c.file);
        EXPECT_EQ(dialogs->messages[0].text, gb("保存失败！\r\n") + named + gb("\r\n文件加密失败（内存不足），什么也没有写出"));
        EXPECT_EQ(bytes("/HTML/页.ZivHTML"), project);
        EXPECT_EQ(bytes("/HTML/页.JM"), side);
        EXPECT_EQ(bytes("/CSS/样.ZivCSS"), css);
        EXPECT_FALSE(fileExists(chosen));
        EXPECT_FALSE(fileExists(world->root() + "/chosen.JM"));
    }
}

}  // namespace
}  // namespace tarvel
