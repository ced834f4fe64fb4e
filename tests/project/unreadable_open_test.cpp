// A file that cannot be read is refused by every way of opening, in every
// dialect: a message names it, and editor, tab and canvas stay as they were.
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/project_pages.h"
#include "core/globals.h"
#include "designer/component_creation.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/example_list.h"
#include "project/open_by_extension.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>

#include <sys/stat.h>

namespace tarvel {
namespace {

using test::DialogScope;

struct Page {
    int page;
    const char* name;      // of the unreadable file
    const char* openMenu;  // the dialect's open command
};
const Page kPages[] = {{0, "坏.ZivHTML", "打开.ZivHTML"},     {1, "坏.ZivCSS", "打开.ZivCSS"},
                       {2, "坏.ZivJS", "打开.ZivJavascript"}, {3, "坏.ZivASP", "打开.ZivASP"},
                       {4, "坏.ZivVS", "打开.ZivVBscript"},   {5, "坏.ZivPHP", "打开.ZivPHP"}};

enum class Way { Menu, FilePanel, ExampleList, CommandLine };

class UnreadableOpen : public test::MainWindowTest {
protected:
    // Examples are listed at start-up and vanish afterwards; the other files are FIFOs,
    // which a plain read would wait on for ever.
    // fifos false: every file is a regular one that fill() gives its bytes.
    void startWithWork(bool fifos = true) {
        ASSERT_TRUE(createDirectory(examples()));
        ASSERT_TRUE(createDirectory(folder()));
        for (const Page& p : kPages) {
            ASSERT_TRUE(writeFileBytes(examples() + "/" + gb(p.name), "x"));
            if (fifos) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(fromGb(folder() + "/" + gb(p.name))).constData(), 0600), 0);
            }
        }
        MainWindow& w = start();
        if (fifos) {
            for (const Page& p : kPages) ASSERT_TRUE(removeFile(examples() + "/" + gb(p.name)));
        }
        w.resize(1280, 900);
        createComponent(ComponentKind::Button, QPoint(10, 10), QPoint(90, 50));
        component_ = globals().kind(ComponentKind::Button).current;
        for (const Page& p : kPages) {
            projectEditor(w, p.page)->setGbText(gb("旧的文本") + std::to_string(p.page));
            w.项目_高级选择夹->setTabText(p.page, QString::fromUtf8("旧") + QString::number(p.page));
        }
        globals().activeDialect = "CSS";
    }
    void fill(const std::string& bytes) {
        for (const Page& p : kPages)
            for (const std::string& in : {examples(), folder()})
                ASSERT_TRUE(writeFileBytes(in + "/" + gb(p.name), bytes));
    }
    std::string examples() { return world->runDir() + gb("/例程"); }
    std::string folder() { return world->root() + gb("/文件"); }

    // Opens the page's file one way; the path the message must name.
    std::string open(Way way, const Page& p) {
        MainWindow& w = window();
        const std::string name = gb(p.name);
        switch (way) {
        case Way::Menu: w.menuItem(QString::fromUtf8(p.openMenu))->trigger(); break;
        case Way::FilePanel: openFileByExtension(w, folder(), name); break;
        case Way::ExampleList: {
            const QList<QListWidgetItem*> items = w.例程_列表框->findItems(fromGb(name), Qt::MatchExactly);
            if (items.isEmpty()) return "not listed";
            w.例程_列表框->setCurrentItem(items[0]);
            onExampleListItemSelected(w);
            return examples() + "/" + name;
        }
        case Way::CommandLine: openCommandLineFile(w, folder() + "/" + name); break;
        }
        return folder() + "/" + name;
    }

    void expectNothingChanged() {
        for (const Page& p : kPages) {
            EXPECT_EQ(projectEditor(window(), p.page)->gbText(), gb("旧的文本") + std::to_string(p.page)) << p.page;
            EXPECT_EQ(window().项目_高级选择夹->tabText(p.page), QString::fromUtf8("旧") + QString::number(p.page));
        }
        EXPECT_TRUE(isLive(component_));
        EXPECT_EQ(globals().kind(ComponentKind::Button).controls.size(), 1u);
        EXPECT_EQ(globals().activeDialect, "CSS");
        EXPECT_TRUE(window().中文模式_选择框->isChecked());
        EXPECT_FALSE(window().英文模式_选择框->isChecked());
    }

    ControlRef component_;
};

TEST_F(UnreadableOpen, EveryWayAndEveryDialectRefusesAndKeepsTheWork) {
    startWithWork();
    const std::pair<Way, const char*> ways[] = {{Way::Menu, "menu"},
                                                {Way::FilePanel, "file panel"},
                                                {Way::ExampleList, "example list"},
                                                {Way::CommandLine, "command line"}};
    for (const auto& [way, wayName] : ways) {
        for (const Page& p : kPages) {
            SCOPED_TRACE(std::string(wayName) + " " + p.name);
            DialogScope dialogs;
            if (way == Way::Menu) dialogs->expectFile(folder() + "/" + gb(p.name));
            dialogs->expectMessage(DialogAnswer::Ok);
            const std::string path = open(way, p);
            ASSERT_EQ(dialogs->messages.size(), 1u);
            const std::string reason = gb(way == Way::ExampleList ? "文件或文件夹不存在" : "不是普通文件");
            EXPECT_EQ(dialogs->messages[0].text, gb("无法读取文件：\r\n") + path + "\r\n" + reason);
            expectNothingChanged();
        }
    }
}

// Neither a project nor text: random bytes, a picture, bytes that are valid
// neither as UTF-8 nor as GB18030. Every way of opening refuses them alike.
TEST_F(UnreadableOpen, AFileThatIsNeitherAProjectNorTextIsRefusedEveryWay) {
    startWithWork(false);
    std::string random;
    uint32_t seed = 32;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        random += static_cast<char>(seed >> 16);
    }
    const std::pair<const char*, std::string> files[] = {
        {"300 random bytes", random},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20)},
        {"no encoding", "<P>\x80\xff</P>\r\n"},
    };
    const std::pair<Way, const char*> ways[] = {{Way::Menu, "menu"},
                                                {Way::FilePanel, "file panel"},
                                                {Way::ExampleList, "example list"},
                                                {Way::CommandLine, "command line"}};
    for (const auto& [what, bytes] : files) {
        fill(bytes);
        for (const auto& [way, wayName] : ways) {
            for (const Page& p : kPages) {
                SCOPED_TRACE(std::string(what) + ", " + wayName + " " + p.name);
                DialogScope dialogs;
                if (way == Way::Menu) dialogs->expectFile(folder() + "/" + gb(p.name));
                dialogs->expectMessage(DialogAnswer::Ok);
                const std::string path = open(way, p);
                ASSERT_EQ(dialogs->messages.size(), 1u);
                EXPECT_EQ(dialogs->messages[0].text,
                          gb("无法读取文件：\r\n") + path + "\r\n" + gb("既不是项目文件，也不是文本文件"));
                expectNothingChanged();
            }
        }
    }
}

}  // namespace
}  // namespace tarvel
