// The designer's start page after New: the six pictures, the name prompt and
// the new project of each dialect.
#include "project/start_page.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "editors/css_js_hint_tables.h"
#include "platform/code_editor.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>

namespace tarvel {
namespace {

using test::DialogScope;

class StartPage : public test::MainWindowTest {
protected:
    MainWindow& startAtTheStartPage() {
        MainWindow& w = start();
        w.resize(1280, 900);
        w.show();
        onNewMenuSelected(w);
        return w;
    }
    DesignerWindow& designer() { return *window().designerWindow(); }
    QLabel* picture(int n) { return designer().新建窗口_画板->findChild<QLabel*>(QString::fromUtf8("图片框%1").arg(n)); }
    void press(int n) { QTest::mousePress(picture(n), Qt::LeftButton, {}, QPoint(10, 10)); }
    void saveScreenshot(const char* name) {
        if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(window().grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
        }
    }
    std::string caption(int page) { return toGb(window().项目_高级选择夹->tabText(page)); }
};

struct TextDialect {
    int picture;
    const char* dialect;
    const char* extension;
    bool dialectSetBeforePrompt;
};
const TextDialect kTextDialects[] = {
    {2, "CSS", ".ZivCSS", true}, {3, "JS", ".ZivJS", false}, {4, "ASP", ".ZivASP", true},
    {5, "VS", ".ZivVS", true},   {6, "PHP", ".ZivPHP", true},
};

TEST_F(StartPage, HoldsSixPicturesWithTheirCaptions) {
    startAtTheStartPage();
    QWidget* page = designer().新建窗口_画板;
    EXPECT_EQ(page->geometry(), QRect(1, 0, 552, 392));
    const QRect places[] = {{30, 14, 82, 128}, {208, 22, 88, 121}, {384, 17, 88, 129},
                            {32, 165, 88, 113}, {208, 166, 88, 112}, {400, 174, 72, 104}};
    for (int n = 1; n <= 6; ++n) {
        ASSERT_NE(picture(n), nullptr) << n;
        EXPECT_EQ(picture(n)->geometry(), places[n - 1]);
        EXPECT_FALSE(picture(n)->pixmap().isNull());
    }
    auto* group = page->findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QString::fromUtf8("开发从这里开始"));
    EXPECT_EQ(group->geometry(), QRect(6, 77, 533, 304));
    saveScreenshot("issue-6-start-page.png");
}

TEST_F(StartPage, TextDialectPicturesBeginTheirProject) {
    MainWindow& w = startAtTheStartPage();
    for (const TextDialect& t : kTextDialects) {
        SCOPED_TRACE(t.dialect);
        onNewMenuSelected(w);
        DialogScope dialogs;
        dialogs->expectInput(gb("我的项目"));
        press(t.picture);
        ASSERT_EQ(dialogs->inputs.size(), 1u);
        EXPECT_EQ(dialogs->inputs[0].prompt, gb("请输入你要保存的文件名称"));
        EXPECT_EQ(dialogs->inputs[0].title, gb("文件名称"));
        EXPECT_EQ(dialogs->inputs[0].defaultText, gb("在这里输入"));
        const int page = t.picture - 1;
        EXPECT_EQ(globals().activeDialect, t.dialect);
        EXPECT_EQ(caption(page), gb("我的项目") + t.extension);
        EXPECT_TRUE(designer().isHidden());
        EXPECT_TRUE(designer().新建窗口_画板->isHidden());
        EXPECT_FALSE(w.项目_高级选择夹->isHidden());
        EXPECT_TRUE(w.项目_高级选择夹->isTabVisible(page));
        EXPECT_EQ(w.项目_高级选择夹->currentIndex(), page);
        EXPECT_FALSE(projectEditor(w, page)->isHidden());
        const int tab = w.项目_高级选择夹->width();
        EXPECT_EQ(w.组件箱_分组框->x(), page == 2 ? tab : tab - w.组件箱_分组框->width());
    }
}

TEST_F(StartPage, CancelledPromptLeavesTheStartPage) {
    MainWindow& w = startAtTheStartPage();
    for (const TextDialect& t : kTextDialects) {
        SCOPED_TRACE(t.dialect);
        globals().activeDialect = "HTML";
        DialogScope dialogs;
        dialogs->expectInput(std::nullopt);
        dialogs->expectMessage(DialogAnswer::Ok);
        press(t.picture);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("你已经取消了，项目"));
        EXPECT_EQ(dialogs->messages[0].title, "");
        EXPECT_EQ(globals().activeDialect, t.dialectSetBeforePrompt ? t.dialect : "HTML");
        EXPECT_FALSE(designer().新建窗口_画板->isHidden());
        EXPECT_TRUE(w.项目_高级选择夹->isHidden());
    }
}

TEST_F(StartPage, ANameWithFoldersIsRefused) {
    MainWindow& w = startAtTheStartPage();
    for (const char* name : {"../x", "a/b", "a\\b", ".."}) {
        DialogScope dialogs;
        dialogs->expectInput(std::string(name));
        dialogs->expectMessage(DialogAnswer::Ok);
        press(1);
        EXPECT_FALSE(designer().新建窗口_画板->isHidden()) << name;
        EXPECT_EQ(caption(0), gb("无标题.ZivHTML"));
    }
    EXPECT_TRUE(w.项目_高级选择夹->isHidden());
}

TEST_F(StartPage, TextDialectAsksOnlyWhenItsEditorHoldsText) {
    MainWindow& w = startAtTheStartPage();
    w.HTML_代码编辑框->setUtf8Text("<p>");  // another editor's text is not asked about
    {
        DialogScope dialogs;
        dialogs->expectInput(std::string());
        press(2);
        EXPECT_EQ(caption(1), ".ZivCSS");  // an empty entry leaves the extension alone
    }
    for (const DialogAnswer answer : {DialogAnswer::No, DialogAnswer::Cancel, DialogAnswer::Yes}) {
        onNewMenuSelected(w);
        w.CSS_代码编辑框->setUtf8Text("a{}");
        DialogScope dialogs;
        dialogs->expectInput(gb("在这里输入"));
        dialogs->expectMessage(answer);
        press(2);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("当前编辑区 ：已有内容！新建 后会将其清除！  你要执行吗？"));
        EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
        EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(w.CSS_代码编辑框->utf8Text(), answer == DialogAnswer::Yes ? "" : "a{}");
        EXPECT_EQ(caption(1), gb("在这里输入.ZivCSS"));
    }
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), "<p>");
}

TEST_F(StartPage, CssAndJavascriptFillTheirHintArrays) {
    startAtTheStartPage();
    Globals& g = globals();
    g.cssPropertyHints = {"old"};
    g.jsMemberHints = {"old"};
    {
        DialogScope dialogs;
        dialogs->expectInput(std::nullopt);
        dialogs->expectMessage(DialogAnswer::Ok);
        press(3);
        dialogs->expectInput(std::nullopt);
        dialogs->expectMessage(DialogAnswer::Ok);
        press(2);
        EXPECT_EQ(g.jsMemberHints, std::vector<std::string>{"old"});  // kept on cancel
        EXPECT_EQ(g.cssPropertyHints, std::vector<std::string>{"old"});
    }
    DialogScope dialogs;
    dialogs->expectInput(gb("样式"));
    press(2);
    EXPECT_EQ(g.cssPropertyHints, splitLines(cssPropertyHintText()));
    ASSERT_FALSE(g.cssPropertyHints.empty());
    EXPECT_EQ(g.cssPropertyHints.front(), gb("动画"));
    onNewMenuSelected(window());
    dialogs->expectInput(gb("脚本"));
    press(3);
    EXPECT_EQ(g.jsMemberHints, splitLines(jsMemberHintText()));
    EXPECT_EQ(g.jsTypeMemberHints, splitLines(jsTypeMemberHintText()));
    ASSERT_FALSE(g.jsTypeMemberHints.empty());
    EXPECT_EQ(g.jsTypeMemberHints.front(), gb("数组型"));
}

TEST_F(StartPage, HtmlOnAnEmptyPageAsksNothing) {
    MainWindow& w = startAtTheStartPage();
    globals().rememberedCanvasWidth = "640";  // one remembered size alone is not used
    globals().rememberedCanvasHeight = "";
    const QSize startDesigner = designer().size();
    DialogScope dialogs;
    dialogs->expectInput(gb("主页"));
    press(1);
    EXPECT_TRUE(dialogs->messages.empty());
    const Globals& g = globals();
    EXPECT_EQ(g.activeDialect, "HTML");
    EXPECT_EQ(g.currentComponentName, gb("开发窗口"));
    EXPECT_EQ(caption(0), gb("主页.ZivHTML"));
    EXPECT_TRUE(w.HTML_代码编辑框->isHidden());
    EXPECT_EQ(QSize(g.designerDockedWidth, g.designerDockedHeight), startDesigner);
    DesignerWindow& d = designer();
    const QRect tab = w.项目_高级选择夹->geometry();
    EXPECT_EQ(d.geometry(), QRect(tab.left() + 10, tab.top() + 31, tab.width() - w.组件箱_分组框->width() - 19,
                                  tab.height() - 28));
    EXPECT_EQ(w.组件箱_分组框->x(), w.frameGeometry().width() - w.组件箱_分组框->width() - tab.left() - 17);
    EXPECT_EQ(d.窗口画板->size(), QSize(d.width() - 33, d.height() - 55));
    EXPECT_EQ(d.画组件_画板->geometry(), d.窗口画板->geometry());
    EXPECT_TRUE(g.rememberedCanvasWidth.empty());
    EXPECT_TRUE(d.新建窗口_画板->isHidden());
    EXPECT_EQ(d.新建窗口_画板->size(), QSize(0, 0));
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(d.borderStyle(), 1);
    EXPECT_TRUE(d.titleBarButtonsVisible());
    EXPECT_FALSE(d.横向滚动条1->isHidden());
    EXPECT_EQ(d.横向滚动条1->value(), 1);
    EXPECT_EQ(d.窗口画板->pos(), QPoint(0, 0));
    EXPECT_EQ(g.designerScrollX, 0);
    EXPECT_TRUE(w.高级表格1->isEnabled());
    EXPECT_FALSE(w.项目_高级选择夹->isHidden());
    EXPECT_FALSE(w.组件箱_分组框->isHidden());
    EXPECT_EQ(w.项目_高级选择夹->width(), w.frameGeometry().width() - w.功能高级选择夹->width());
    for (int b = 0; b <= 12; ++b) EXPECT_TRUE(w.工具条2->buttonEnabled(b)) << b;
    EXPECT_TRUE(w.工具条1->buttonEnabled(13));
    EXPECT_TRUE(w.工具条1->buttonEnabled(kCompileButton));
    saveScreenshot("issue-6-empty-html-page.png");
}

struct HtmlRow {
    const char* name;
    bool components;
    bool text;
    DialogAnswer answer;
    const char* question;
};

TEST_F(StartPage, HtmlAsksBeforeClearingComponentsOrText) {
    const HtmlRow rows[] = {
        {"both, yes", true, true, DialogAnswer::Yes, "当前窗口跟编辑区 ：已有组件和内容，新建 后会将其清除！  你要执行吗？"},
        {"both, no", true, true, DialogAnswer::No, "当前窗口跟编辑区 ：已有组件和内容，新建 后会将其清除！  你要执行吗？"},
        {"text, yes", false, true, DialogAnswer::Yes, "当前编辑区 ：已有内容，新建 后会将其清除！  你要执行吗？"},
        {"text, cancel", false, true, DialogAnswer::Cancel, "当前编辑区 ：已有内容，新建 后会将其清除！  你要执行吗？"},
        {"components, yes", true, false, DialogAnswer::Yes, "当前窗口 ：已有组件，新建 后会将其清除！  你要执行吗？"},
        {"components, no", true, false, DialogAnswer::No, "当前窗口 ：已有组件，新建 后会将其清除！  你要执行吗？"},
    };
    MainWindow& w = start();
    w.resize(1280, 900);
    w.show();
    for (const HtmlRow& r : rows) {
        SCOPED_TRACE(r.name);
        DesignerWindow& d = designer();
        ControlRef button;
        if (r.components) {
            button = copyComponentTemplate(ComponentKind::Button);
            globals().kind(ComponentKind::Button).controls = {button};
        }
        w.HTML_代码编辑框->setUtf8Text(r.text ? "<定义元素>" : "");
        d.窗口画板->resize(333, 222);
        onNewMenuSelected(w);
        globals().designerDockedWidth = 7;
        DialogScope dialogs;
        dialogs->expectInput(gb("页"));
        dialogs->expectMessage(r.answer);
        press(1);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb(r.question));
        EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
        EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Warning);
        const bool yes = r.answer == DialogAnswer::Yes;
        EXPECT_EQ(isLive(button), r.components && !yes);
        EXPECT_EQ(w.HTML_代码编辑框->byteLength() > 0, r.text && !yes);
        EXPECT_FALSE(w.HTML_代码编辑框->isHidden());
        EXPECT_EQ(globals().designerDockedWidth, 7);
        EXPECT_EQ(caption(0), gb("页.ZivHTML"));
        EXPECT_EQ(d.窗口画板->size(), yes ? QSize(d.width() - 33, d.height() - 55) : QSize(333, 222));
        EXPECT_TRUE(globals().rememberedCanvasWidth.empty());
        EXPECT_TRUE(globals().rememberedCanvasHeight.empty());
        delete controlWidget(button);
        globals().kind(ComponentKind::Button).controls = {};
    }
}

TEST_F(StartPage, HtmlCancelledPromptChangesNothing) {
    MainWindow& w = startAtTheStartPage();
    globals().activeDialect = "CSS";
    DialogScope dialogs;
    dialogs->expectInput(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    press(1);
    EXPECT_EQ(dialogs->messages[0].text, gb("你已经取消了，项目"));
    EXPECT_EQ(globals().activeDialect, "CSS");
    EXPECT_FALSE(designer().新建窗口_画板->isHidden());
    EXPECT_EQ(designer().新建窗口_画板->size(), QSize(552, 392));
    EXPECT_TRUE(w.项目_高级选择夹->isHidden());
    EXPECT_FALSE(w.高级表格1->isEnabled());
}

}  // namespace
}  // namespace tarvel
