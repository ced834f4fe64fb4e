// The press on the canvas, the band on the drawing overlay and the release.
#include "designer/rubber_band.h"

#include "designer/component_box.h"
#include "drawing_fixture.h"
#include "events/event_lists.h"
#include "platform/controls.h"

#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

// Mouse gestures are replayed on the canvas and the state they leave in globals() is checked. A
// press on 窗口画板 makes the page current, stores the start point and shows the overlay, which then
// holds the mouse; moves stretch rubberBandBounds, and the release hides the overlay and, with a
// kind armed, creates the component. The tests therefore send the press to the canvas and what
// follows to overlay(), in that order.
TEST(NormalisedBand, FourDirectionsAndTheUnorderedCases) {
    struct Case {
        QPoint start, current;
        RubberBandRect expected;
    };
    // The last two cases have no extent on one axis and come back as dragged: from 50,60 up to
    // 50,20 the top is 60 and the bottom 20. Users of a band can't assume left <= right or top <=
    // bottom there.
    const Case cases[] = {
        {{10, 20}, {50, 60}, {10, 20, 50, 60}}, {{50, 60}, {10, 20}, {10, 20, 50, 60}},
        {{50, 20}, {10, 60}, {10, 20, 50, 60}}, {{10, 60}, {50, 20}, {10, 20, 50, 60}},
        {{50, 60}, {50, 20}, {50, 60, 50, 20}}, {{50, 60}, {10, 60}, {50, 60, 10, 60}},
    };
    for (const Case& c : cases) {
        const RubberBandRect r = normalisedBand(c.start, c.current);
        EXPECT_EQ(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                  QRect(QPoint(c.expected.left, c.expected.top), QPoint(c.expected.right, c.expected.bottom)));
    }
}

TEST_F(DrawingTest, APressMakesThePageCurrentWithItsEventsAndHoldsTheMouse) {
    Globals& g = globals();
    g.currentComponentName = gb("按钮3");
    // Keys and labels pair up by position. The number after the bar is the item's index in the
    // events list, so 开发窗口|11 marks item 11 of the page's list, while 按钮3|4 belongs to the other
    // component.
    g.eventRegistryKeys = {gb("开发窗口|11"), gb("按钮3|4")};
    g.eventRegistryLabels = {gb("√ 单击鼠标"), gb("√ 单击鼠标")};
    window().功能高级选择夹->setCurrentIndex(0);
    for (QWidget* grip : designer->画板) grip->show();
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, QPoint(120, 80));

    EXPECT_EQ(g.currentComponentName, gb("开发窗口"));
    EXPECT_TRUE(g.rubberBandActive);
    EXPECT_TRUE(g.canvasPressPending);
    EXPECT_EQ(QPoint(g.rubberBandStartX, g.rubberBandStartY), QPoint(120, 80));
    QComboBox* events = window().事件_组合框;
    ASSERT_EQ(events->count(), 19);
    EXPECT_EQ(toGb(events->itemText(11)), gb("√ 单击鼠标"));
    EXPECT_EQ(toGb(events->itemText(12)), gb("   双击鼠标"));
    EXPECT_EQ(eventComboText(*events), eventComboRestingText());
    EXPECT_EQ(toGb(window().高级表格1->item(1, 1)->text()), gb("窗口"));
    EXPECT_EQ(window().功能高级选择夹->currentIndex(), 2);
    for (QWidget* grip : designer->画板) EXPECT_TRUE(grip->isHidden());
    EXPECT_FALSE(overlay()->isHidden());
    EXPECT_EQ(overlay()->geometry(), designer->窗口画板->rect());
    EXPECT_EQ(QWidget::mouseGrabber(), overlay());

    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, QPoint(120, 80));
    EXPECT_TRUE(overlay()->isHidden());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(g.rubberBandActive);
}

TEST_F(DrawingTest, TheOverlayShowsTheSnapshotAndADottedBand) {
    setModes(true, false);
    QWidget* rect = nullptr;
    {
        arm(ComponentKind::RectBar);
        drag({300, 100}, {360, 160});
        rect = controlWidget(globals().kind(ComponentKind::RectBar).current);
        // The colour is set before the press because the overlay paints a snapshot.
        rect->setStyleSheet("background:#ff0000;");
    }
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(overlay(), {120, 90});
    auto* o = static_cast<DrawingOverlay*>(overlay());
    ASSERT_TRUE(o->band().has_value());
    // grab() renders the overlay itself, so the red pixel can't come from the real bar beneath it.
    const QImage picture = o->grab().toImage();
    EXPECT_EQ(picture.pixelColor(330, 130), QColor(Qt::red));   // the component, from the snapshot
    EXPECT_EQ(picture.pixelColor(60, 60), QColor(Qt::white));   // inside the band: the canvas
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(Qt::black));   // the band's first dot
    // The top edge is sampled at 100 pixels, x from 20 to 119. A solid line would count 100, so
    // the bounds accept a dotted one without fixing its pattern.
    int dots = 0;
    for (int x = 20; x < 120; ++x) dots += picture.pixelColor(x, 20) == QColor(Qt::black);
    EXPECT_GT(dots, 20);
    EXPECT_LT(dots, 80);  // dotted, not solid
    const RubberBandRect b = globals().rubberBandBounds;
    EXPECT_EQ(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)), QRect(QPoint(20, 20), QPoint(120, 90)));
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, {120, 90});
}

// Through the window system: the press lands on the canvas, and the held
// mouse brings the moves and the release to the overlay, even outside it.
TEST_F(DrawingTest, TheOverlayHoldsTheMouseFromPressToRelease) {
    setModes(true, false);
    arm(ComponentKind::Button);
    QWindow* window = this->window().windowHandle();
    ASSERT_NE(window, nullptr);
    QWidget* canvas = designer->窗口画板;
    // Events sent to the QWindow let Qt choose the receiving widget, which puts the mouse grab to
    // the test. They need window coordinates, hence the mapping from the canvas through the
    // screen.
    const auto at = [&](QPoint canvasPoint) { return window->mapFromGlobal(canvas->mapToGlobal(canvasPoint)); };
    QTest::mousePress(window, Qt::LeftButton, {}, at({50, 40}));
    ASSERT_TRUE(globals().rubberBandActive);
    QTest::mouseMove(window, at({90, 70}));
    QTest::mouseMove(window, at({150, 5000}));  // far below the canvas
    const RubberBandRect b = globals().rubberBandBounds;
    EXPECT_EQ(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)), QRect(QPoint(50, 40), QPoint(150, 5000)));
    // The button is sized from the release point, not from the far move before it: 130 - 50 = 80
    // wide and 90 - 40 = 50 high.
    QTest::mouseRelease(window, Qt::LeftButton, {}, at({130, 90}));
    EXPECT_FALSE(globals().rubberBandActive);
    QWidget* button = controlWidget(globals().kind(ComponentKind::Button).current);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(50, 40, 80, 50));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DrawingTest, MovesAfterTheReleaseChangeNothing) {
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(overlay(), {60, 70});
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, {60, 70});
    const RubberBandRect stored = globals().rubberBandBounds;
    // The handler is called directly, as for a move arriving late, and has to ignore the point
    // once rubberBandActive is false.
    onCanvasOverlayMouseMoved({300, 300});
    EXPECT_EQ(globals().rubberBandBounds.right, stored.right);
    EXPECT_EQ(globals().rubberBandBounds.bottom, stored.bottom);
    EXPECT_FALSE(globals().rubberBandActive);
}

// The press starts a band of its own: the last one is not selected again.
TEST_F(DrawingTest, APressAndReleaseWithoutAMoveSelectsNothing) {
    setModes(true, false);
    draw(ComponentKind::Label, {50, 50}, {90, 70});
    // This leftover band encloses the label at 50,50 to 90,70, so a release that still used it
    // would select the label. The press must shrink the bounds to its own point.
    globals().rubberBandBounds = {10, 10, 200, 200};
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_TRUE(globals().kind(ComponentKind::Label).selected.empty());
    const RubberBandRect b = globals().rubberBandBounds;
    EXPECT_EQ(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)), QRect(QPoint(400, 300), QPoint(400, 300)));
}

TEST_F(DrawingTest, TheReleaseTurnsToThePreviewOnlyWhileGenerationIsDynamic) {
    for (const bool dynamic : {false, true}) {
        setModes(true, dynamic);
        // Both passes start from page 0, so a page 4 seen afterwards comes from that pass's own
        // release.
        window().信息提示高级选择夹->setCurrentIndex(0);
        QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(overlay(), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), dynamic ? 4 : 0);
    }
}

}  // namespace
}  // namespace tarvel::test
