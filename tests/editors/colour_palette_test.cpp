// The colour palettes: captions of a pick and what the HTML and CSS picks
// write into their editors.
#include "editor_window_fixture.h"
#include "editors/colour_palette.h"
#include "platform/text.h"
#include "properties/swatch_picker.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(PaletteTexts, TwoUpperCaseHexDigitsPerPart) {
    struct Case {
        ScreenColour colour;
        const char* red;
        const char* green;
        const char* blue;
        const char* value;
    };
    for (const Case& c : {Case{{255, 0, 0}, "红FF", "绿00", "蓝00", "#FF0000"},
                          Case{{10, 5, 171}, "红0A", "绿05", "蓝AB", "#0A05AB"},
                          Case{{0, 0, 0}, "红00", "绿00", "蓝00", "#000000"}}) {
        const PaletteTexts t = paletteTexts(c.colour);
        EXPECT_EQ(t.red, gb(c.red));
        EXPECT_EQ(t.green, gb(c.green));
        EXPECT_EQ(t.blue, gb(c.blue));
        EXPECT_EQ(t.value, c.value);
    }
}

// The chart's picture is made on first use: a chart never shown still
// answers for its points, and a shown one shows that picture.
TEST(ColourChartPicture, ReadBeforeAnyShowAndShownWhenShown) {
    ColourChart chart;
    const QImage& image = chart.image();
    ASSERT_EQ(image.size(), colourChartImage(image.size()).size());
    EXPECT_EQ(image, colourChartImage(image.size()));
    const QPoint middle(image.width() / 2, image.height() / 2);
    const QColor c = image.pixelColor(middle);
    const ScreenColour at = chart.colourAt(middle);
    EXPECT_EQ(QColor(at.red, at.green, at.blue), c);
    chart.show();
    EXPECT_EQ(chart.pixmap().toImage().convertToFormat(image.format()), image);
    EXPECT_EQ(&ColourChart().image(), &image);  // one picture for every chart
}

// The pop-up's swatches are made when it first opens, once.
TEST(SwatchPickerPopUp, OffersTheSwatchesWhenOpenedAndPicksOne) {
    SwatchPicker picker;
    QMenu* menu = picker.menu();
    ASSERT_NE(menu, nullptr);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        menu->popup(QPoint(0, 0));
        const QList<QToolButton*> swatches = menu->findChildren<QToolButton*>();
        EXPECT_EQ(swatches.size(), 48);
        menu->close();
    }
    QSignalSpy picked(&picker, &SwatchPicker::colourChanged);
    menu->popup(QPoint(0, 0));
    const QList<QToolButton*> swatches = menu->findChildren<QToolButton*>();
    ASSERT_FALSE(swatches.isEmpty());
    swatches.at(1)->click();  // the palette's second colour, 0xFF8080
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(picker.colour(), swatchBgr(QColor(0xFF, 0x80, 0x80)));
    EXPECT_FALSE(menu->isVisible());
}

class PalettePicks : public test::EditorWindowTest {
protected:
    QGroupBox& palette(QGroupBox* MainWindow::*box) { return *(window().*box); }
    // Clicks the chart where it shows pure red.
    static void clickRed(QGroupBox& box, const char* chartName) {
        auto* chart = box.findChild<ColourChart*>(chartName);
        ASSERT_NE(chart, nullptr);
        QPoint red(-1, -1);
        for (int y = 0; y < chart->image().height() && red.x() < 0; ++y)
            for (int x = 0; x < chart->image().width(); ++x)
                if (chart->image().pixelColor(x, y) == QColor(255, 0, 0)) {
                    red = {x, y};
                    break;
                }
        ASSERT_GE(red.x(), 0) << "the chart shows pure red";
        // Where the screen is read, the chart must be on it first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->window()));
        chart->repaint();
        QCoreApplication::processEvents();
        QTest::mouseClick(chart, Qt::LeftButton, {}, red);
    }
    static QString textOf(QGroupBox& box, const char* name) {
        if (auto* l = box.findChild<QLabel*>(name)) return l->text();
        if (auto* e = box.findChild<QLineEdit*>(name)) return e->text();
        return "(missing)";
    }
};

TEST_F(PalettePicks, HtmlPickAfterEqualsShowsTheCaptionsAndInsertsTheColour) {
    CodeEditor& e = openEditor(&MainWindow::HTML_代码编辑框);
    setText(e, "<内容 背景颜色>", static_cast<int>(std::string("<内容 背景颜色").size()));
    QTest::keyClicks(&e, "=");
    QGroupBox& box = palette(&MainWindow::配色版_HTML_分组框);
    ASSERT_TRUE(box.isVisible());
    clickRed(box, "HTML_图片框");
    EXPECT_EQ(textOf(box, "HTML_标签红"), "红FF");
    EXPECT_EQ(textOf(box, "HTML_标签绿"), "绿00");
    EXPECT_EQ(textOf(box, "HTML_标签蓝"), "蓝00");
    EXPECT_EQ(textOf(box, "合值_编辑框"), "#FF0000");
    EXPECT_EQ(textOf(box, "标签3"), "上次的值");
    EXPECT_EQ(e.utf8Text(), "<内容 背景颜色=#FF0000>");
    EXPECT_FALSE(box.isVisible());
}

TEST_F(PalettePicks, HtmlPickAfterBackspaceReplacesTheHashAndWhatFollows) {
    CodeEditor& e = openEditor(&MainWindow::HTML_代码编辑框);
    setText(e, "<内容 背景颜色=#FFx>", static_cast<int>(std::string("<内容 背景颜色=#FFx").size()));
    QTest::keyClick(&e, Qt::Key_Backspace);
    QGroupBox& box = palette(&MainWindow::配色版_HTML_分组框);
    ASSERT_TRUE(box.isVisible());
    clickRed(box, "HTML_图片框");
    EXPECT_EQ(e.utf8Text(), "<内容 背景颜色=#FF0000>");
}

// An earlier Backspace list leaves its mode behind; a palette opened by "="
// still inserts at its own place.
TEST_F(PalettePicks, HtmlPickAfterEqualsInsertsEvenWithABackspaceModeLeft) {
    CodeEditor& e = openEditor(&MainWindow::HTML_代码编辑框);
    setText(e, "<内容 背景颜色=#Fx>", static_cast<int>(std::string("<内容 背景颜色=#Fx").size()));
    QTest::keyClick(&e, Qt::Key_Backspace);
    setText(e, "<内容 文字颜色>", static_cast<int>(std::string("<内容 文字颜色").size()));
    QTest::keyClicks(&e, "=");
    clickRed(palette(&MainWindow::配色版_HTML_分组框), "HTML_图片框");
    EXPECT_EQ(e.utf8Text(), "<内容 文字颜色=#FF0000>");
}

TEST_F(PalettePicks, CssPickAfterAColonWritesTheColourAndASemicolon) {
    CodeEditor& e = openEditor(&MainWindow::CSS_代码编辑框);
    setText(e, "字体颜色");
    QTest::keyClicks(&e, ":");
    QGroupBox& box = palette(&MainWindow::配色版_CSS_分组框);
    ASSERT_TRUE(box.isVisible());
    clickRed(box, "CSS_图片框");
    EXPECT_EQ(textOf(box, "CSS_合值_编辑框"), "#FF0000");
    EXPECT_EQ(textOf(box, "CSS_标签红"), "红FF");
    EXPECT_EQ(e.utf8Text(), "字体颜色:#FF0000;");
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(globals().cssTypedCount, 0);
}

TEST_F(PalettePicks, CssPickAfterBackspaceReplacesTheValue) {
    CodeEditor& e = openEditor(&MainWindow::CSS_代码编辑框);
    setText(e, "a:b; 字体颜色:#F0x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    clickRed(palette(&MainWindow::配色版_CSS_分组框), "CSS_图片框");
    EXPECT_EQ(e.utf8Text(), "a:b; 字体颜色:#FF0000;");
}

// Delete, a paste, cut or undo raise no character event: a pick whose place no longer
// holds the text the palette was shown for goes in at the caret instead of over
// what stands there now.
TEST_F(PalettePicks, APickWhoseTextWasEditedAwayGoesInAtTheCaret) {
    struct Case {
        CodeEditor* MainWindow::*editor;
        QGroupBox* MainWindow::*box;
        const char* chart;
        const char* line;
        int caretBack;     // bytes from the caret to the line end, kept across the paste
        const char* key;   // typed; empty: Backspace
        const char* pasted;
        const char* expected;
    };
    for (const Case& c : {
             Case{&MainWindow::HTML_代码编辑框, &MainWindow::配色版_HTML_分组框, "HTML_图片框", "<内容 背景颜色=#FFx", 0,
                  "", "<p>", "<p><内容 背景颜色=#FF#FF0000"},
             Case{&MainWindow::HTML_代码编辑框, &MainWindow::配色版_HTML_分组框, "HTML_图片框", "<内容 背景颜色>", 1,
                  "=", "<p>", "<p><内容 背景颜色=#FF0000>"},
             Case{&MainWindow::CSS_代码编辑框, &MainWindow::配色版_CSS_分组框, "CSS_图片框", "字体颜色:#F0x", 0, "", "a;",
                  "a;字体颜色:#F0#FF0000;"},
         }) {
        CodeEditor& e = openEditor(c.editor);
        setText(e, c.line, static_cast<int>(std::string(c.line).size()) - c.caretBack);
        if (*c.key)
            QTest::keyClicks(&e, c.key);
        else
            QTest::keyClick(&e, Qt::Key_Backspace);
        ASSERT_TRUE(palette(c.box).isVisible()) << c.line;
        e.insertGbAt(0, c.pasted);
        e.setCaretPos(e.byteLength() - c.caretBack);
        clickRed(palette(c.box), c.chart);
        EXPECT_EQ(e.utf8Text(), c.expected) << c.line;
    }
}

// Untouched, or with text typed or deleted behind it, the place is still written as shown.
TEST_F(PalettePicks, APickReplacesWhileItsTextStandsAlsoWithEditsBehindIt) {
    CodeEditor& e = openEditor(&MainWindow::HTML_代码编辑框);
    setText(e, "<内容 背景颜色=#FFx> 文字", static_cast<int>(std::string("<内容 背景颜色=#FFx").size()));
    QTest::keyClick(&e, Qt::Key_Backspace);
    e.setCaretPos(e.byteLength() - static_cast<int>(std::string("字").size()));
    e.deleteForward();
    QTest::keyClicks(&e, "1");
    clickRed(palette(&MainWindow::配色版_HTML_分组框), "HTML_图片框");
    EXPECT_EQ(e.utf8Text(), "<内容 背景颜色=#FF0000> 文1");
}

// The picker writes the colour chosen in it, whatever lies under the pointer.
TEST_F(PalettePicks, ThePickerWritesTheColourChosenInIt) {
    CodeEditor& e = openEditor(&MainWindow::CSS_代码编辑框);
    setText(e, "边框颜色");
    QTest::keyClicks(&e, ":");
    auto* picker = palette(&MainWindow::配色版_CSS_分组框).findChild<SwatchPicker*>("CSS_颜色选择器");
    ASSERT_NE(picker, nullptr);
    picker->pick(0x0080FFu);  // 0x00BBGGRR: orange
    EXPECT_EQ(e.utf8Text(), "边框颜色:#FF8000;");
}

TEST_F(PalettePicks, EveryPaletteHasItsControlsInPlace) {
    start();
    for (auto [box, chart, picker] : {std::tuple{&MainWindow::配色版_HTML_分组框, "HTML_图片框", "HTML_颜色选择器"},
                                      std::tuple{&MainWindow::配色版_CSS_分组框, "CSS_图片框", "CSS_颜色选择器"},
                                      std::tuple{&MainWindow::配色版_JS_分组框, "JS_图片框", "CSS_颜色选择器1"}}) {
        QGroupBox& b = palette(box);
        EXPECT_EQ(b.size(), QSize(255, 187));
        auto* c = b.findChild<ColourChart*>(chart);
        ASSERT_NE(c, nullptr) << chart;
        EXPECT_EQ(c->size(), QSize(248, 153));
        auto* p = b.findChild<SwatchPicker*>(picker);
        ASSERT_NE(p, nullptr) << picker;
        EXPECT_EQ(p->geometry(), QRect(212, 166, 40, 19));
    }
}

}  // namespace
}  // namespace tarvel
