// The HTML hints inside the started main window.
#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/web_view.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Checks that the started main window joins its own HTML editor, hint list, palette, toolbar and
// browser to the HTML hints. openHtmlEditor() starts the window, switches hints on and shows the
// editor before focusing it; the tests then type and look at the window's widgets. The last test
// follows Enter through to the preview file and the page the browser loads.
class HtmlHintsInMainWindow : public test::MainWindowTest {
protected:
    CodeEditor& openHtmlEditor() {
        MainWindow& w = start();
        globals().hintsEnabled = true;
        w.show();
        w.项目_高级选择夹->show();
        w.designerWindow()->hide();
        w.HTML_代码编辑框->show();
        w.HTML_代码编辑框->setFocus();
        return *w.HTML_代码编辑框;
    }
};

TEST_F(HtmlHintsInMainWindow, TagHintsOpenInTheWindowsListAndAChoiceGoesIn) {
    CodeEditor& editor = openHtmlEditor();
    MainWindow& w = window();
    ASSERT_EQ(globals().htmlTagHints.size(), 84u);
    editor.setUtf8Text("<p>");
    editor.setCaretPos(3);
    QTest::keyClicks(&editor, "<bg");
    QListWidget* list = w.HTML_语法提示_超级列表框;
    ASSERT_EQ(list->count(), 5);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(w.工具条1->buttonEnabled(8));  // the editor can undo
    list->setCurrentRow(0);
    // Emits the signal by hand in place of a mouse click. The choice is queued, so the text
    // changes only once events are processed.
    emit list->itemClicked(list->item(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.utf8Text(), "<p><表格");
    EXPECT_FALSE(list->isVisible());
}

TEST_F(HtmlHintsInMainWindow, ColourAttributeOpensTheHtmlPalette) {
    CodeEditor& editor = openHtmlEditor();
    editor.setUtf8Text("<内容 背景颜色>");
    editor.setCaretPos(static_cast<int>(std::string("<内容 背景颜色").size()));
    QTest::keyClicks(&editor, "=");
    EXPECT_TRUE(window().配色版_HTML_分组框->isVisible());
}

TEST_F(HtmlHintsInMainWindow, EnterWithDynamicGenerationWritesTheTranslatedPreview) {
    CodeEditor& editor = openHtmlEditor();
    MainWindow& w = window();
    // The folder has to exist before Enter, otherwise no page is written.
    createDirectory(runPath(gb("测试程序")));
    w.动态代码生成_选择框->setChecked(true);
    editor.setUtf8Text("<换行>");
    editor.setCaretPos(editor.byteLength());
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(w.信息提示高级选择夹->currentIndex(), 4);
    const auto page = readFileBytes(previewPagePath());
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("<BR>"), std::string::npos) << *page;
    // The browser takes the address as it loads the page.
    QWebEngineView* browser = w.实时运行网页_超文本浏览框();
    const QUrl address = pageAddress(fileNameOf(previewPagePath()));
    // Loading runs in the event loop, so the address is polled for up to ten seconds and not read
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->url() == address; }, 10000)) << browser->url().toString().toStdString();
}

}  // namespace
}  // namespace tarvel
