// Toolbar 2's buttons on the main window: menus, views, the two previews of
// the compiled page and the fixed-text windows.
#include "platform/web_view.h"
#include "translate/toolbar2.h"

#include "app/numbered_toolbar.h"
#include "app/shell_services.h"
#include "designer/designer_window.h"
#include "livecode/preview.h"
#include "support/opened_urls.h"
#include "support/scripted_dialogs.h"
#include "translate/info_windows.h"
#include "translate/test_programs.h"
#include "window_compile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace tarvel {
namespace {

using test::DialogScope;
using test::OpenedUrls;

class Toolbar2 : public test::WindowCompileTest {
protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<InfoTextWindow*>(w)) delete w;
        shellServices().loadColourToolWindow = nullptr;
        shellServices().loadSettingsWindow = nullptr;
        test::WindowCompileTest::TearDown();
    }
    void testCompileHtml(const char* text) {
        usePage(0, "HTML", "abc.ZivHTML", text);
        window().menuItem(QString::fromUtf8("测试编译"))->trigger();
    }
};

TEST_F(Toolbar2, ButtonsPopUpTheirMenus) {
    MainWindow& w = window();
    const std::pair<int, QMenu*> menus[] = {{0, w.程序菜单}, {1, w.功能菜单}, {2, w.查看功能菜单},
                                            {4, w.编译菜单}, {15, w.工具菜单}, {16, w.历史记录菜单}};
    for (const auto& [button, menu] : menus) {
        SCOPED_TRACE(button);
        onToolbar2ButtonClicked(button);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
}

TEST_F(Toolbar2, AClickReachesTheHandler) {
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    window().工具条2->setButtonEnabled(10, true);
    window().工具条2->button(10)->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("你还没有编译，请编译后在预览！"));
    // Outside the seventeen nothing happens.
    onToolbar2ButtonClicked(-1);
    onToolbar2ButtonClicked(17);
}

TEST_F(Toolbar2, RunOpensOnlyACompiledPage) {
    DialogScope dialogs;
    OpenedUrls opened;
    dialogs->expectMessage(DialogAnswer::Ok);
    onToolbar2ButtonClicked(3);
    EXPECT_TRUE(opened.urls.empty());
    testCompileHtml("<段落>");
    onToolbar2ButtonClicked(3);
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(fromGb(inFolder("abc.html"))));
}

// Without a program of the desktop for it (the offscreen platform has none),
// each command that hands the desktop a page or folder says so.
TEST_F(Toolbar2, WithoutADesktopBrowserTheDesktopCommandsSaySo) {
    testCompileHtml("<段落>");
    const std::string noBrowser = gb("桌面没有可以打开网页的浏览器：请安装一个浏览器，并把它设为默认浏览器。");
    const struct {
        const char* name;
        std::function<void()> command;
        std::string path, reason;
    } cases[] = {
        {"运行", [] { onToolbar2ButtonClicked(3); }, inFolder("abc.html"), noBrowser},
        {"在外部预览", onPreviewExternallyMenuSelected, inFolder("abc.html"), noBrowser},
        {"查看测试程序", [this] { window().menuItem(QString::fromUtf8("查看测试程序"))->trigger(); }, folder,
         gb("桌面没有可以打开文件夹的文件管理器。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Ok);
        c.command();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("无法打开：\r\n") + c.path + "\r\n" + c.reason);
    }
    // A folder gone since is named as gone, not as a program missing.
    ASSERT_TRUE(removeDirectoryRecursively(folder));
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    window().menuItem(QString::fromUtf8("查看测试程序"))->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("无法打开：\r\n") + folder + "\r\n" + gb("文件或文件夹不存在"));
}

TEST_F(Toolbar2, ComponentBoxDesignerAndCodeViews) {
    MainWindow& w = window();
    const int mainWidth = w.frameGeometry().width();
    onToolbar2ButtonClicked(5);
    QGroupBox* box = w.组件箱_分组框;
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->x(), mainWidth - box->width() - w.项目_高级选择夹->x() - 17);
    EXPECT_EQ(w.HTML_代码编辑框->width(), mainWidth - w.功能高级选择夹->width() - box->width() - 16);

    onToolbar2ButtonClicked(6);
    EXPECT_FALSE(w.HTML_代码编辑框->isHidden());
    EXPECT_FALSE(w.designerWindow()->isHidden());

    globals().activeDialect = "CSS";
    onToolbar2ButtonClicked(7);
    EXPECT_EQ(w.HTML_代码编辑框->width(), mainWidth - w.高级表格1->width() - 15);
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(w.designerWindow()->isHidden());
    EXPECT_EQ(globals().activeDialect, "HTML");
}

// After the code view the designer comes back with its component box,
// through 窗口 and through any other command that shows the designer.
TEST_F(Toolbar2, TheComponentBoxComesBackWithTheDesigner) {
    MainWindow& w = window();
    w.show();
    w.项目_高级选择夹->setCurrentIndex(0);
    w.onProjectTabChanged();
    QGroupBox* box = w.组件箱_分组框;
    DesignerWindow* designer = w.designerWindow();
    ASSERT_TRUE(designer->isVisible());
    ASSERT_TRUE(box->isVisible());
    const QPoint place = box->pos();
    w.动态代码生成_选择框->setChecked(true);
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "窗口" : "a regeneration");
        w.工具条2->button(7)->trigger();  // 代码区
        ASSERT_FALSE(designer->isVisible());
        ASSERT_FALSE(box->isVisible());
        if (byButton) w.工具条2->button(6)->trigger();  // 窗口
        else regeneratePageAndPreview();
        EXPECT_TRUE(designer->isVisible());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->pos(), place);
    }
}

TEST_F(Toolbar2, ToolWindowsGoThroughTheirServices) {
    int colour = 0, settings = 0;
    shellServices().loadColourToolWindow = [&] { ++colour; };
    shellServices().loadSettingsWindow = [&] { ++settings; };
    onToolbar2ButtonClicked(11);
    onToolbar2ButtonClicked(14);
    EXPECT_EQ(colour, 1);
    EXPECT_EQ(settings, 1);
}

TEST_F(Toolbar2, HelpAndUpgradeReportWindows) {
    struct Row { int button; const char* name; const char* title; QSize size; QRect box; const char* firstLine; };
    const Row rows[] = {{12, "helpWindow", "帮助窗口", {550, 399}, {8, 16, 528, 344}, "Tarvel3.0"},
                        {13, "upgradeReportWindow", "升级报告", {639, 493}, {8, 8, 616, 456}, "Tarvel1.1"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        onToolbar2ButtonClicked(r.button);
        onToolbar2ButtonClicked(r.button);  // the open one comes forward
        const QList<InfoTextWindow*> found = window().findChildren<InfoTextWindow*>(QString::fromUtf8(r.name));
        ASSERT_EQ(found.size(), 1);
        InfoTextWindow* info = found[0];
        EXPECT_TRUE(info->isWindow());
        EXPECT_EQ(info->windowTitle(), QString::fromUtf8(r.title));
        EXPECT_EQ(info->size(), r.size);
        EXPECT_EQ(info->编辑框1->geometry(), r.box);
        EXPECT_EQ(info->编辑框1->toPlainText().trimmed().section('\n', 0, 0), QString::fromUtf8(r.firstLine));
    }
}

TEST(InfoTexts, FixedLinesAndVersionSections) {
    const std::vector<std::string> help = splitLines(helpText());
    const char* const fixed[] = {
        "本软件是以：中文，中英混合，英文,等开发网页的可视化环境。",
        "目标计划：大量的引用组件，减少用户的代码量，不断的智能化。",
        "当前的版本： 汉化了HTML，CSS，以后汉化Javascript，英文没有任何限制，HTML，CSS，Javascript，PHP，ASP,"
        "VBscript 的都支持。",
        "",
        "希望高手可以，提供一些建议。",
        "",
        "",
        "本软件 系统要求Windows2000以上，硬件要求，CPU单核，2.0GHz，RAM 256MB，显示器屏幕要求1024x768px",
    };
    ASSERT_GT(help.size(), std::size(fixed) + 1);
    for (size_t i = 0; i < std::size(fixed); ++i) {
        const std::string& line = help[i + 1];
        EXPECT_EQ(line.substr(line.find_first_not_of(' ') == std::string::npos ? line.size()
                                                                               : line.find_first_not_of(' ')),
                  gb(fixed[i]));
    }
    std::vector<std::string> versions;
    for (const std::string& line : splitLines(upgradeReportText()))
        if (line.starts_with("Tarvel")) versions.push_back(line.substr(6));
    EXPECT_EQ(versions, (std::vector<std::string>{"1.1", "1.2", "1.3", "1.4", "2.1", "2.2", "2.3", "2.5", "2.7",
                                                  "2.7.1", "2.8", "2.9", "3.0"}));
}

// Bounded waits: a page that never answers fails the test instead of hanging it.
QString bodyText(QWebEngineView& view) {
    QString text;
    bool done = false;
    view.page()->runJavaScript("document.body ? document.body.innerText : ''", [&](const QVariant& v) {
        text = v.toString();
        done = true;
    });
    for (int waited = 0; !done && waited < 10000; waited += 20) QTest::qWait(20);
    return text;
}

TEST_F(Toolbar2, PreviewShowsTheTestCompiledPageInTheTestBrowser) {
    DialogScope dialogs;
    testCompileHtml("<文件声明>\r\n<内容 背景颜色=#FF0000>\r\n<段落>你好</段落>\r\n</内容>\r\n</文件声明>");
    ASSERT_TRUE(fileExists(inFolder("abc.html")));
    QWebEngineView* view = window().浏览测试网页_超文本浏览框();
    view->resize(400, 150);
    window().show();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    onToolbar2ButtonClicked(10);
    EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 1);
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_EQ(view->url(), pageAddress("abc.html"));
    EXPECT_EQ(bodyText(*view).trimmed(), QString::fromUtf8("你好"));
    // The page's own red background shows in the browser.
    QImage shot;
    for (int waited = 0; waited < 10000; waited += 100) {
        shot = view->grab().toImage();
        if (!shot.isNull() && shot.pixelColor(shot.width() - 5, shot.height() - 5) == QColor(255, 0, 0)) break;
        QTest::qWait(100);
    }
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(255, 0, 0));
    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR")) shot.save(QString::fromUtf8(dir) + "/compiled_page.png");
}

}  // namespace
}  // namespace tarvel
