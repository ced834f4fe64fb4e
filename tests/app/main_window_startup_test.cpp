// The main window right after its creation handler, and what start-up writes.
#include "app/main_window.h"

#include "app/numbered_toolbar.h"
#include "app/startup_files.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/component_creation.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "properties/swatch_picker.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QPoint>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace tarvel {
namespace {

using test::MainWindowTest;
using Startup = MainWindowTest;

TEST_F(Startup, WindowMatchesTheStartState) {
    MainWindow& w = start();
    EXPECT_EQ(w.geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.size(), QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(w.windowTitle(), "Tarvel3.0");
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w.HTML_代码编辑框, w.HTML_转换_代码编辑框, w.CSS_代码编辑框, w.CSS_转换_代码编辑框,
             w.JS_代码编辑框, w.JS_转换_代码编辑框, w.ASP_代码编辑框, w.VS_代码编辑框, w.PHP_代码编辑框,
             w.HTML_语法提示_超级列表框, w.CSS_语法提示_超级列表框, w.JS_语法提示_超级列表框,
             w.配色版_HTML_分组框, w.配色版_CSS_分组框, w.配色版_JS_分组框, w.超级链接框1,
             w.组件箱_分组框, w.超级列表框_组件列表, w.项目_高级选择夹, w.designerWindow()}) {
        SCOPED_TRACE(hidden->objectName().toStdString());
        EXPECT_TRUE(hidden->isHidden());
    }
    EXPECT_TRUE(w.中文模式_选择框->isChecked());
    EXPECT_FALSE(w.英文模式_选择框->isChecked());
    EXPECT_FALSE(w.动态代码生成_选择框->isChecked());
    EXPECT_EQ(w.动态代码生成_选择框->text(), "静态代码生成");
    EXPECT_EQ(w.按钮模式_标签->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(w.信息提示高级选择夹->currentIndex(), 0);
    EXPECT_TRUE(w.项目_高级选择夹->isTabVisible(0));
    for (int page = 1; page <= 5; ++page) EXPECT_FALSE(w.项目_高级选择夹->isTabVisible(page)) << page;
    EXPECT_EQ(w.高级表格1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w.高级表格1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(globals().propertyGridOldProc, 0);
    EXPECT_EQ(globals().activeDialect, "");
    ASSERT_EQ(globals().htmlTagHints.size(), 84u);
    EXPECT_EQ(globals().htmlTagHints.front(), gb("文件声明"));
    EXPECT_EQ(w.矩形条_颜色选择器->colour(), 0xFFFFFFu);
}

TEST_F(Startup, ToolbarButtonsDisabledAsListed) {
    MainWindow& w = start();
    ASSERT_EQ(w.工具条2->count(), 17);
    ASSERT_EQ(w.工具条1->count(), 19);
    for (int b = 0; b < 17; ++b) EXPECT_EQ(w.工具条2->buttonEnabled(b), b == 0 || b >= 11) << "toolbar 2 button " << b;
    for (int b = 0; b < 19; ++b) EXPECT_EQ(w.工具条1->buttonEnabled(b), b != 8 && b != 9 && b != 18) << "toolbar 1 button " << b;
    EXPECT_EQ(w.工具条1->hint(0), "新建(Ctlr+X)");
    EXPECT_EQ(w.工具条2->hint(8), "转换当前的代码");
    EXPECT_EQ(w.工具条2->hint(1), "");
}

TEST_F(Startup, ComponentBoxEntriesCarryTheirKindWords) {
    MainWindow& w = start();
    const char* words[] = {"标签", "按钮", "编辑框", "图片框", "表格", "单选框", "选择框", "组合框", "播放器", "文本框", "矩形条"};
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(w.componentBoxEntry(n)->toolTip(), QString::fromUtf8(words[n - 1])) << n;
    EXPECT_EQ(w.超级列表框_组件列表->y(), 70);
    EXPECT_EQ(w.超级列表框_组件列表->height(), w.组件箱_分组框->height() - 74);
}

TEST_F(Startup, HtmlEditorsAreStyledAndOthersSitWhereItStood) {
    MainWindow& w = start();
    EXPECT_EQ(w.HTML_代码编辑框->SendScintilla(QsciScintilla::SCI_GETLEXER), 4);
    EXPECT_EQ(w.HTML_转换_代码编辑框->SendScintilla(QsciScintilla::SCI_STYLEGETFORE, 1UL), 0x0000FF);
    EXPECT_EQ(w.HTML_代码编辑框->SendScintilla(QsciScintilla::SCI_STYLEGETFORE, 3UL), 0x00800C);
    EXPECT_NE(w.CSS_代码编辑框->SendScintilla(QsciScintilla::SCI_GETLEXER), 4);
    const QRect html = w.HTML_代码编辑框->geometry();
    for (CodeEditor* e : {w.CSS_代码编辑框, w.JS_代码编辑框, w.ASP_代码编辑框, w.VS_代码编辑框, w.PHP_代码编辑框}) {
        EXPECT_EQ(e->pos(), html.topLeft());
        EXPECT_EQ(e->height(), html.height());
    }
}

const char* const kRunFolders[] = {"/HTML", "/CSS", "/Javascript", "/ASP", "/VBscript", "/PHP", "/测试程序", "/例程"};

struct RunFolderCase {
    const char* name;
    const char* runBelowRoot;  // the run directory under the world's root
    const char* keptFolder;    // a folder there before, with a file in it, under the root; nullptr for none
    const char* plainFile;     // a file put in a folder's way, under the root; nullptr for none
    std::vector<const char*> missing;  // folders the warning names, under the run directory
};

const RunFolderCase kRunFolderCases[] = {
    {"only the missing folders are made", "/run", "/run/CSS", nullptr, {}},
    {"a run directory that does not exist yet", "/fresh/run", nullptr, nullptr, {}},
    {"a file where the test folder goes", "/blocked/run", nullptr, "/blocked/run/测试程序", {"/测试程序"}},
    {"a run directory inside a file", "/plain/run", nullptr, "/plain",
     {"/HTML", "/CSS", "/Javascript", "/ASP", "/VBscript", "/PHP", "/测试程序", "/例程"}},
};

TEST_F(Startup, RunFoldersAreMadeAndAFailureIsToldOnce) {
    for (const RunFolderCase& c : kRunFolderCases) {
        SCOPED_TRACE(c.name);
        initGlobals();
        window_ = std::make_unique<MainWindow>();
        const std::string run = world->root() + gb(c.runBelowRoot);
        setRunDirectory(run);
        if (c.keptFolder) {
            ASSERT_TRUE(createDirectory(world->root() + gb(c.keptFolder)));
            ASSERT_TRUE(writeFileBytes(world->root() + gb(c.keptFolder) + "/keep.txt", "x"));
        }
        if (c.plainFile) {
            const std::string plain = world->root() + gb(c.plainFile);
            ASSERT_TRUE(createDirectory(folderOf(plain)));
            ASSERT_TRUE(writeFileBytes(plain, "x"));
        }
        test::DialogScope dialogs;
        if (!c.missing.empty()) dialogs->expectMessage(DialogAnswer::Ok);
        start();
        std::vector<std::string> missing;
        for (const char* name : kRunFolders)
            if (!directoryExists(run + gb(name))) missing.push_back(name);
        EXPECT_EQ(missing, std::vector<std::string>(c.missing.begin(), c.missing.end()));
        ASSERT_EQ(dialogs->messages.size(), c.missing.empty() ? 0u : 1u);
        if (!c.missing.empty()) {
            EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Warning);
            for (const char* name : c.missing)
                EXPECT_NE(dialogs->messages[0].text.find(run + gb(name)), std::string::npos) << name;
        }
        if (c.plainFile) {
            EXPECT_TRUE(fileExists(world->root() + gb(c.plainFile)));
        }
        if (c.keptFolder) {
            EXPECT_EQ(readFileBytes(world->root() + gb(c.keptFolder) + "/keep.txt"), "x");
        }
        window_.reset();
    }
}

// Nobody made the test folder by hand: the first component drawn with
// dynamic generation on reaches the preview.
TEST_F(Startup, AFreshRunDirectoryPreviewsTheFirstChange) {
    setRunDirectory(world->root() + "/fresh/run");
    MainWindow& w = start();
    std::vector<std::string> shown;
    LivePreviewControls c = livePreviewControls();
    c.showPage = [&shown](const std::string& path) { shown.push_back(path); };
    setLivePreviewControls(c);
    w.动态代码生成_选择框->setChecked(true);
    createComponent(ComponentKind::Button, QPoint(10, 10), QPoint(90, 40));
    ASSERT_EQ(shown, std::vector<std::string>{previewPagePath()});
    const std::optional<std::string> page = readFileBytes(previewPagePath());
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find(gb("按钮1")), std::string::npos);
}

TEST_F(Startup, IconsAreWrittenOnlyWhenMissing) {
    const std::string folder = systemFolder();
    writeFileBytes(folder + gb("ZivCSS图标.ico"), "mine");
    start();
    const auto html = readFileBytes(folder + gb("ZivHTML图标.ico"));
    ASSERT_TRUE(html.has_value());
    EXPECT_EQ(html->size(), 9662u);
    EXPECT_EQ(html->substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    EXPECT_EQ(readFileBytes(folder + gb("ZivCSS图标.ico")), "mine");
    EXPECT_NE(readFileBytes(folder + gb("ZivJS图标.ico")), html);
    // The program's own icon, which the VBscript, ASP and PHP types name.
    const auto own = readFileBytes(folder + gb("Tarvel图标.ico"));
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->size(), 9662u);
    EXPECT_NE(own, html);
}

}  // namespace
}  // namespace tarvel
