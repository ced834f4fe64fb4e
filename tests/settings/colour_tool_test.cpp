// The colour tool: its notations, the sliders, the chart and screen picking.
#include "settings/colour_tool_window.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/widget_colours.h"
#include "core/globals.h"
#include "settings/colour_readout.h"
#include "support/main_window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QtTest/QTest>

namespace tarvel {
namespace {

// Checks how one colour is turned into its notations and how the colour tool shows it. Sliders,
// chart and screen picking all end in the same readout fields, but only the sliders keep a colour
// of their own, so a sampled colour stays until a slider moves. Screen picking runs from press to
// release with a timer in between, and a flag in the globals tells the rest of the program that it
// is going on. The tests call some handlers directly, so the results do not depend on the real
// mouse or on waiting for the timer.
TEST(ColourReadoutTest, NotationsOfAColour) {
    struct Row { int r, g, b; const char* hex[3]; const char* combined; uint32_t value; };
    // The value keeps red in the lowest byte: r + g * 256 + b * 65536. For (5, 1, 0) that is 5 +
    // 256 = 261, while the combined text runs red, green, blue and reads #050100.
    const Row rows[] = {
        {5, 1, 0, {"05", "01", "00"}, "#050100", 261},
        {5, 0, 16, {"05", "00", "10"}, "#050010", 5 + 16 * 65536},
        {0, 0, 0, {"00", "00", "00"}, "#000000", 0},
        {255, 255, 255, {"FF", "FF", "FF"}, "#FFFFFF", 16777215},
        {255, 0, 0, {"FF", "00", "00"}, "#FF0000", 255},
        {0, 0, 171, {"00", "00", "AB"}, "#0000AB", 171u * 65536},
    };
    for (const Row& row : rows) {
        const ColourReadout c = colourReadout(row.r, row.g, row.b);
        SCOPED_TRACE(row.combined);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.hex[i], row.hex[i]);
        EXPECT_EQ(c.decimal[0], std::to_string(row.r));
        EXPECT_EQ(c.decimal[2], std::to_string(row.b));
        EXPECT_EQ(c.combinedHex, row.combined);
        EXPECT_EQ(c.value, row.value);
    }
}

class ColourTool : public test::MainWindowTest {
protected:
    // The tool is a child of the main window, so it is deleted before the base class takes that
    // window down. After a test that closed it the pointer is null and the delete does nothing.
    void TearDown() override {
        delete colourToolWindow();
        test::MainWindowTest::TearDown();
    }
    // Opens the tool through its toolbar button, so the main window has to be started first.
    ColourToolWindow& open() {
        start();
        window().工具条2->buttonClicked(11);
        EXPECT_NE(colourToolWindow(), nullptr);
        return *colourToolWindow();
    }
    // Order of the result: red, green and blue in hex, the same three in decimal, then the
    // combined text and the value.
    static std::vector<QString> readouts(ColourToolWindow& t) {
        std::vector<QString> out;
        for (QLineEdit* e : {t.编辑框1, t.编辑框2, t.编辑框3, t.编辑框4, t.编辑框5, t.编辑框6, t.编辑框7, t.编辑框8})
            out.push_back(e->text());
        return out;
    }
};

TEST_F(ColourTool, OpensIdleOnTheMainWindow) {
    ColourToolWindow& t = open();
    EXPECT_EQ(t.parentWidget(), &window());
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Tarvel配色工具"));
    EXPECT_EQ(t.size(), QSize(448, 305));
    // 255 is pure red with red in the low byte: the idle colour of the picking box.
    EXPECT_EQ(backgroundColour(t.屏幕取色_图片框), 255u);
    EXPECT_FALSE(t.时钟1->isActive());
    EXPECT_TRUE(t.编辑框7->text().isEmpty());
    EXPECT_EQ(t.标签18->text(), QString::fromUtf8("点击红方框自由获取颜色"));
}

TEST_F(ColourTool, SlidersShowEveryNotation) {
    ColourToolWindow& t = open();
    t.滑块条1->setValue(5);
    t.滑块条2->setValue(1);
    t.滑块条3->setValue(0);
    EXPECT_EQ(readouts(t), (std::vector<QString>{"05", "01", "00", "5", "1", "0", "#050100", "261"}));
    EXPECT_EQ(t.标签15->text(), "5");
    EXPECT_EQ(t.标签16->text(), "1");
    // The sample label is painted in the same value that the last field shows.
    EXPECT_EQ(backgroundColour(t.显示颜色值_标签), 261u);
}

TEST_F(ColourTool, ChartPressLeavesTheSlidersUntilTheNextMove) {
    ColourToolWindow& t = open();
    // Gives the sliders a known state that the chart press must not overwrite.
    t.滑块条1->setValue(10);
    const QImage chart = t.图片框1->pixmap().toImage();
    // One point serves both as a position on the label and as a pixel of the picture, so the chart
    // has to be drawn unscaled from the label's top left corner.
    const QPoint at(100, 20);
    const QColor expected = chart.pixelColor(at);
    QTest::mouseClick(t.图片框1, Qt::LeftButton, {}, at);
    const ColourReadout c = colourReadout(expected.red(), expected.green(), expected.blue());
    EXPECT_EQ(t.编辑框7->text().toStdString(), c.combinedHex);
    EXPECT_EQ(t.编辑框8->text().toStdString(), std::to_string(c.value));
    EXPECT_EQ(backgroundColour(t.显示颜色值_标签), c.value);
    EXPECT_EQ(t.滑块条1->value(), 10);
    EXPECT_EQ(t.标签15->text(), "10");
    t.滑块条2->setValue(2);
    // The colour is built from the sliders again: 10 gives 0A, 2 gives 02 and the third is still
    // 0. Nothing of the chart's colour is left in it.
    EXPECT_EQ(t.编辑框7->text(), "#0A0200");
}

TEST_F(ColourTool, ScreenPickingFromPressToRelease) {
    ColourToolWindow& t = open();
    // Moving over the box without a press must not start anything.
    QTest::mouseMove(t.屏幕取色_图片框, {5, 5});
    EXPECT_EQ(t.标签18->text(), QString::fromUtf8("点击红方框自由获取颜色"));
    t.onScreenPickBoxLeftPressed();
    EXPECT_TRUE(globals().screenPicking);
    // 65280 is 255 * 256, pure green, shown while picking is on.
    EXPECT_EQ(backgroundColour(t.屏幕取色_图片框), 65280u);
    EXPECT_EQ(t.时钟1->interval(), 100);
    EXPECT_TRUE(t.时钟1->isActive());
    t.onScreenPickBoxMouseMoved();
    EXPECT_EQ(t.标签18->text(), QString::fromUtf8("正在获取屏幕颜色..."));
    t.onColourToolTimerTick();
    // The colour depends on what the screen shows, so just the form is checked: "#" and six
    // digits.
    EXPECT_EQ(t.编辑框7->text().size(), 7);
    const QString sample = t.编辑框7->text();
    t.onScreenPickBoxLeftReleased();
    EXPECT_FALSE(globals().screenPicking);
    EXPECT_FALSE(t.时钟1->isActive());
    EXPECT_EQ(backgroundColour(t.屏幕取色_图片框), 255u);
    EXPECT_EQ(t.标签18->text(), QString::fromUtf8("结束获取屏幕颜色..."));
    // Releasing ends the picking but keeps the last sample on show.
    EXPECT_EQ(t.编辑框7->text(), sample);
}

TEST_F(ColourTool, ClosingWhilePickingEndsThePicking) {
    ColourToolWindow& t = open();
    // Kept by pointer because the tool can no longer be looked up after closing. Reading it below
    // needs the window object to outlive close(), so it must not be destroyed inside that call.
    QTimer* timer = t.时钟1;
    t.onScreenPickBoxLeftPressed();
    ASSERT_TRUE(timer->isActive());
    t.close();
    EXPECT_FALSE(globals().screenPicking);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(colourToolWindow(), nullptr);
}

TEST_F(ColourTool, SampledDisplayFillsTheReadoutsOnly) {
    ColourToolWindow& t = open();
    t.showSampledColour(255, 0, 0);
    EXPECT_EQ(readouts(t), (std::vector<QString>{"FF", "00", "00", "255", "0", "0", "#FF0000", "255"}));
    // The slider labels are untouched, and they are still empty as no slider has moved yet.
    EXPECT_TRUE(t.标签15->text().isEmpty());
}

}  // namespace
}  // namespace tarvel
