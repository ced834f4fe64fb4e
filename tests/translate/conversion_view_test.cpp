// The conversion view on the main window: translate, show the snapshot,
// leave and come back, and the presses that are refused.
#include "translate/conversion_view.h"

#include "app/project_pages.h"
#include "designer/designer_window.h"
#include "support/scripted_dialogs.h"
#include "translate/toolbar2.h"
#include "window_compile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvel {
namespace {

using test::DialogScope;

// Drives the view through the toolbar handler on a real window: button 8 opens it or switches its
// text, and button 9 closes it. The tests compare the source editor, the conversion editor beside
// it and the mode fields in globals(), which outlast a single press.
class ConversionView : public test::WindowCompileTest {
protected:
    void press() { onToolbar2ButtonClicked(8); }
    void leave() { onToolbar2ButtonClicked(9); }
    // The source editor takes this whole width while the view is closed and about half of it while
    // the view is open.
    int tabWidth() { return window().项目_高级选择夹->width(); }
};

// Per dialect: page, source text, its translation, a later edit and its translation.
struct Dialect {
    const char* dialect;
    // One index selects the page, its source editor and its conversion editor, so it has to follow
    // the order of the array in conversionEditor.
    int page;
    const char* source;
    const char* translated;
    const char* edited;
    const char* editedTranslated;
};
const Dialect kDialects[] = {
    {"HTML", 0, "<段落>", "<P>\r\n", "<标题>", "<TITLE>\r\n"},
    {"CSS", 1, "左边:1px;", "left:1px;\r\n", "左边:2px;", "left:2px;\r\n"},
    {"JS", 2, "返回;", "return;\r\n", "返回 1;", "return 1;\r\n"},
};

// Valid for pages 0 to 2. Page 3, used for ASP below, would read past the array.
CodeEditor* conversionEditor(MainWindow& w, int page) {
    CodeEditor* const editors[] = {w.HTML_转换_代码编辑框, w.CSS_转换_代码编辑框, w.JS_转换_代码编辑框};
    return editors[page];
}

// For HTML the conversion editor goes from <P> to the snapshot <段落>, then to <TITLE> once the
// source has been edited to <标题>. Each translation takes a new snapshot, and the press after it
// shows that snapshot instead of the current source.
TEST_F(ConversionView, PressesAlternateTranslationAndSnapshot) {
    for (const Dialect& d : kDialects) {
        SCOPED_TRACE(d.dialect);
        DialogScope dialogs;
        usePage(d.page, d.dialect, "a", d.source);
        CodeEditor* source = projectEditor(window(), d.page);
        CodeEditor* conversion = conversionEditor(window(), d.page);
        press();
        EXPECT_FALSE(conversion->isHidden());
        EXPECT_EQ(conversion->gbText(), gb(d.translated));
        source->setUtf8Text(d.edited);
        press();  // the source as it was at the first press
        EXPECT_EQ(conversion->gbText(), gb(d.source));
        press();  // a fresh translation
        EXPECT_EQ(conversion->gbText(), gb(d.editedTranslated));
        // Translating fills the conversion editor alone; the user's own text must stay as typed.
        EXPECT_EQ(source->utf8Text(), d.edited);
        // Leaving keeps the state: coming back shows the snapshot.
        leave();
        EXPECT_TRUE(conversion->isHidden());
        EXPECT_EQ(source->width(), tabWidth());
        press();
        // The third press was a translation and stored the edited text, so the first press after
        // coming back shows that text and not another translation.
        EXPECT_EQ(conversion->gbText(), gb(d.edited));
        leave();
    }
}

TEST_F(ConversionView, HtmlViewSplitsThePageAndHidesTheBox) {
    DialogScope dialogs;
    usePage(0, "HTML", "a", "<段落>\r\n<定义元素 身份=按钮1>\r\n左边:10px;");
    // The page as a user has it: project open, code view, then the conversion.
    window().designerWindow()->新建窗口_画板->hide();
    window().项目_高级选择夹->show();
    window().onProjectTabChanged();
    onToolbar2ButtonClicked(7);
    window().组件箱_分组框->show();
    press();
    CodeEditor* html = window().HTML_代码编辑框;
    // Integer division, so an odd width loses a pixel. Two widths are accepted below, the half
    // itself and the half less 8.
    const int half = tabWidth() / 2;
    EXPECT_TRUE(html->width() == half - 8 || html->width() == half) << html->width();
    EXPECT_EQ(window().HTML_转换_代码编辑框->width(), html->width());
    EXPECT_TRUE(window().组件箱_分组框->isHidden());
    // TARVEL_SCREENSHOT_DIR keeps a picture of the view for a person to look at.
    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR")) {
        window().show();
        QTest::qWait(200);
        window().grab().save(QString::fromUtf8(dir) + "/conversion_view.png");
    }
    // Buttons 5 and 7 refuse while it shows; button 6 goes ahead.
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectMessage(DialogAnswer::Ok);
    onToolbar2ButtonClicked(5);
    onToolbar2ButtonClicked(7);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    for (const MessageRequest& m : dialogs->messages) EXPECT_EQ(m.text, gb("目前是转换模式，请退出转换后再试！"));
    EXPECT_TRUE(window().组件箱_分组框->isHidden());
    // The designer appears, yet the box stays hidden until the view is left. Leaving then shows
    // the box because the designer is visible by that time.
    onToolbar2ButtonClicked(6);
    EXPECT_FALSE(window().designerWindow()->isHidden());
    EXPECT_TRUE(window().组件箱_分组框->isHidden()) << "the conversion view keeps the box's place";
    leave();
    EXPECT_FALSE(window().组件箱_分组框->isHidden()) << "the box comes back with the shown designer";
}

TEST_F(ConversionView, JsViewPlacesItsEditorAndKeepsTheModeText) {
    DialogScope dialogs;
    usePage(2, "JS", "a", "返回;");
    press();
    CodeEditor* js = window().JS_代码编辑框;
    CodeEditor* conversion = window().JS_转换_代码编辑框;
    EXPECT_EQ(js->width(), tabWidth() / 2);
    // The conversion editor starts where the source editor ends, so the two stand side by side
    // without a gap.
    EXPECT_EQ(conversion->x(), js->width());
    EXPECT_EQ(conversion->height(), js->height());
    // The mode text reads 转换 while the view is open and 退出转换 after leaving it, and does not go
    // back to what it was before.
    EXPECT_EQ(globals().conversionModeText, gb("转换"));
    leave();
    EXPECT_EQ(globals().conversionModeText, gb("退出转换"));
}

TEST_F(ConversionView, RefusedAndIgnoredPresses) {
    DialogScope dialogs;
    usePage(1, "CSS", "a", "");
    dialogs->expectMessage(DialogAnswer::Ok);
    press();
    EXPECT_EQ(dialogs->messages.back().text, gb("没有可转换的内容！"));
    EXPECT_TRUE(window().CSS_转换_代码编辑框->isHidden());
    // The flag must stay false after a refusal, or the next press would show a snapshot instead of
    // translating the blanks.
    EXPECT_FALSE(globals().cssConversionShown);

    // Only the empty text is refused: blanks are translated.
    window().CSS_代码编辑框->setUtf8Text("  ");
    press();
    EXPECT_EQ(window().CSS_转换_代码编辑框->gbText(), "  \r\n");

    // ASP has no conversion view. The press is ignored without a message, so the count remains at
    // the one from the empty CSS page.
    usePage(3, "ASP", "a", "x");
    press();
    EXPECT_EQ(dialogs->messages.size(), 1u);

    usePage(0, "HTML", "a", "<段落>");
    // Switches the window to English mode by a real click, so the refusal comes from the mode and
    // not from missing text.
    window().英文模式_选择框->click();
    dialogs->expectMessage(DialogAnswer::Ok);
    press();
    EXPECT_EQ(dialogs->messages.back().text, gb("当前是英文模式不必转换： 本功能是为中文转英文打造的！"));
    EXPECT_EQ(dialogs->messages.back().icon, MessageIcon::None);
    EXPECT_TRUE(window().HTML_转换_代码编辑框->isHidden());
    EXPECT_FALSE(globals().htmlConversionShown);
}

TEST_F(ConversionView, ShownEditorsAreStyledForTheirDialect) {
    DialogScope dialogs;
    struct Row { int page; const char* dialect; const char* text; long lexer; int style; long colour; };
    // Scintilla keeps the red part of a colour in the lowest byte, so 0xFF0000 is blue here.
    const Row rows[] = {{1, "CSS", "左边:1px;", 38, 0, 0xFF0000}, {2, "JS", "返回;", 3, 1, 0x00FF00}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dialect);
        usePage(r.page, r.dialect, "a", r.text);
        press();
        CodeEditor* conversion = conversionEditor(window(), r.page);
        EXPECT_EQ(conversion->SendScintilla(QsciScintilla::SCI_GETLEXER), r.lexer);
        EXPECT_EQ(conversion->marginWidth(0), 25);
        EXPECT_EQ(conversion->SendScintilla(QsciScintilla::SCI_STYLEGETFORE, static_cast<unsigned long>(r.style)),
                  r.colour);
    }
}

// The state is handed over as shown and snapshot, and the call writes to both variables, so the
// same pair must be passed again each time. The text "b" of the second call is ignored, because
// that call returns the stored "a"; the third call translates it and stores it.
TEST(NextConversionText, TogglesAndSnapshots) {
    bool shown = false;
    std::string snapshot;
    const TextTranslation translate = [](const std::string& t) { return "T:" + t; };
    EXPECT_EQ(nextConversionText({shown, snapshot}, "a", translate), "T:a");
    EXPECT_TRUE(shown);
    EXPECT_EQ(snapshot, "a");
    EXPECT_EQ(nextConversionText({shown, snapshot}, "b", translate), "a");
    EXPECT_FALSE(shown);
    EXPECT_EQ(nextConversionText({shown, snapshot}, "b", translate), "T:b");
    EXPECT_EQ(snapshot, "b");
}

}  // namespace
}  // namespace tarvel
