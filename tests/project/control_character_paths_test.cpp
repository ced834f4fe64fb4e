// A chosen path or name holding a control character is refused the same way
// on every route: the file dialogs, the command line, the file box, the
// example list, a save under the page's name, the close's save and a new
// project's name. One message; nothing opened, nothing written.
#include "app/close_request.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/project_pages.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/example_list.h"
#include "project/open_by_extension.h"
#include "project/project_file_layout.h"
#include "project/start_page.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QListWidget>
#include <QTabWidget>

#include <functional>

namespace tarvel {
namespace {

using test::DialogScope;

// Names a file system takes and a user never means: a tab, a line break, a
// byte below the blank, DEL.
const std::pair<int, const char*> kNames[] = {
    {kHtmlPage, "a\tb.ZivHTML"}, {kCssPage, "c\nd.ZivCSS"}, {kJsPage, "e\x01" "f.ZivJS"}, {5, "g\x7fh.ZivPHP"}};

const char* const kOpenMenus[] = {"打开.ZivHTML", "打开.ZivCSS", "打开.ZivJavascript", "", "", "打开.ZivPHP"};
const char* const kSaveMenus[] = {"保存.ZivHTML", "保存.ZivCSS", "保存.ZivJavascript", "", "", "保存.ZivPHP"};

class ControlCharacterPaths : public test::MainWindowTest {
protected:
    std::string folder() { return world->root() + "/files"; }
    std::string examples() { return world->runDir() + gb("/例程"); }
    void writeFiles() {
        for (const std::string& in : {folder(), examples()}) {
            ASSERT_TRUE(createDirectory(in));
            for (const auto& [page, name] : kNames) ASSERT_TRUE(writeFileBytes(in + "/" + name, "x"));
        }
    }
    // The editors' texts and the tabs' captions, which no refused open touches.
    std::vector<std::string> work() {
        std::vector<std::string> out;
        for (int page = 0; page < kProjectPageCount; ++page) {
            out.push_back(projectEditor(window(), page)->gbText());
            out.push_back(toGb(window().项目_高级选择夹->tabText(page)));
        }
        out.push_back(window().项目_高级选择夹->isHidden() ? "tabs hidden" : "tabs shown");
        out.push_back(window().designerWindow()->新建窗口_画板->isHidden() ? "start page hidden" : "start page shown");
        return out;
    }
};

TEST_F(ControlCharacterPaths, EveryOpenRefusesThem) {
    writeFiles();
    start();
    const std::vector<std::string> fresh = work();
    enum class Way { CommandLine, FileBox, ExampleList, Menu };
    const std::pair<Way, const char*> ways[] = {
        {Way::CommandLine, "command line"}, {Way::FileBox, "file box"}, {Way::ExampleList, "example list"}, {Way::Menu, "menu"}};
    for (const auto& [way, wayName] : ways)
        for (const auto& [page, name] : kNames) {
            SCOPED_TRACE(std::string(wayName) + " " + std::to_string(page));
            window_.reset();
            initGlobals();
            window_ = std::make_unique<MainWindow>();
            const std::string path = folder() + "/" + name;
            DialogScope dialogs;
            if (way == Way::Menu) dialogs->expectFile(path);
            dialogs->expectMessage(DialogAnswer::Ok);
            if (way == Way::Menu) {
                // The dialog asks again after the refusal; the user cancels then.
                dialogs->expectFile(std::nullopt);
                if (page != kHtmlPage) dialogs->expectMessage(DialogAnswer::Ok);  // "您已取消了打开此文件！"
            }
            MainWindow& w = start(way == Way::CommandLine ? path : std::string());
            if (way == Way::FileBox) {
                openFileByExtension(w, folder(), name);
            } else if (way == Way::ExampleList) {
                const auto items = w.例程_列表框->findItems(fromGb(name), Qt::MatchExactly);
                ASSERT_EQ(items.size(), 1);
                w.例程_列表框->setCurrentItem(items.first());
                onExampleListItemSelected(w);
            } else if (way == Way::Menu) {
                w.menuItem(QString::fromUtf8(kOpenMenus[page]))->trigger();
            }
            EXPECT_TRUE(dialogs->allAnswered());
            ASSERT_GE(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text, controlCharacterPathMessage());
            // The menu shows the project tabs even when it opened nothing.
            if (way != Way::Menu) {
                EXPECT_EQ(work(), fresh);
            }
        }
}

// A page whose name holds one (however it came there) is not written under it.
TEST_F(ControlCharacterPaths, NoSaveWritesUnderSuchAName) {
    MainWindow& w = start();
    w.resize(1280, 900);
    for (const auto& [page, name] : kNames) {
        SCOPED_TRACE(page);
        const std::string caption = name;
        w.项目_高级选择夹->setTabText(page, fromGb(caption));
        projectEditor(w, page)->setGbText("text");
        globals().activeDialect = dialectOfPage(page);
        const std::string folderOfPage = world->runDir() + dialectFolder(dialectOfPage(page));
        const std::vector<std::string> saved = listFiles(folderOfPage);
        for (const bool onClose : {false, true}) {
            SCOPED_TRACE(onClose ? "close" : "保存");
            DialogScope dialogs;
            if (onClose) dialogs->expectMessage(DialogAnswer::Yes);  // "是否保存当前项目！"
            dialogs->expectMessage(DialogAnswer::Ok);
            if (onClose) EXPECT_FALSE(askToSaveProject(w, page));
            else w.menuItem(QString::fromUtf8(kSaveMenus[page]))->trigger();
            ASSERT_EQ(dialogs->messages.size(), onClose ? 2u : 1u);
            EXPECT_EQ(dialogs->messages.back().text, controlCharacterPathMessage());
            EXPECT_EQ(listFiles(folderOfPage), saved);
        }
    }
}

TEST_F(ControlCharacterPaths, ANewProjectsNameIsRefused) {
    start();
    for (const char* typed : {"a\tb", "c\nd", "e\x1b" "f"}) {
        SCOPED_TRACE(typed);
        DialogScope dialogs;
        dialogs->expectInput(std::string(typed));
        dialogs->expectMessage(DialogAnswer::Ok);
        EXPECT_EQ(askNewProjectName(), std::nullopt);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, controlCharacterPathMessage());
    }
}

}  // namespace
}  // namespace tarvel
