// What the window shows of the canvas while the user draws and bands: the
// components, the band and the outline marks where they belong, as a fresh
// painting of the canvas shows them, and no component painted again where
// nothing of it changed.
#include "designer/rubber_band.h"

#include "drawing_fixture.h"
#include "platform/controls.h"
#include "properties/panel_edit.h"

#include <QEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// Paint events that reach each watched widget.
class PaintCounter : public QObject {
public:
    void watch(QWidget* w) {
        w->installEventFilter(this);
        counts[w] = 0;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts[watched];
        return false;
    }
    void reset() {
        for (auto& entry : counts) entry.second = 0;
    }
    std::map<QObject*, int> counts;
};

class CanvasRepaint : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        window().resize(1400, 900);
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        setModes(true, false);
    }
    QWidget* canvas() const { return designer->窗口画板; }
    // The part of the canvas the window shows, in canvas coordinates.
    QRect shownPart() const {
        QRect r = canvas()->rect();
        for (const QWidget* a = canvas()->parentWidget(); a; a = a->isWindow() ? nullptr : a->parentWidget())
            r &= QRect(canvas()->mapFrom(a, QPoint(0, 0)), a->size());
        return r;
    }
    // What the window holds now, the repaints asked for done.
    QImage onScreen() {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        const QImage shot = window().windowHandle()->screen()->grabWindow(window().winId()).toImage();
        const QRect r = shownPart();
        return shot.copy(QRect(canvas()->mapTo(&window(), r.topLeft()), r.size())).convertToFormat(QImage::Format_RGB32);
    }
    // The canvas painted afresh, every widget on it asked to paint.
    QImage paintedAfresh() { return canvas()->grab(shownPart()).toImage().convertToFormat(QImage::Format_RGB32); }
    void press(QPoint at) { QTest::mousePress(canvas(), Qt::LeftButton, {}, at); }
    void moveTo(QPoint to) { QTest::mouseMove(overlay(), to); }
    void release(QPoint at) { QTest::mouseRelease(overlay(), Qt::LeftButton, {}, at); }
    // A page of a rectangle bar, a button, an edit box and labels.
    void drawPage() {
        QWidget* bar = draw(K::RectBar, {300, 100}, {360, 160});
        paintRectBar(bar, 0x0000ff);
        draw(K::Button, {40, 40}, {140, 80});
        QWidget* edit = draw(K::EditBox, {200, 200}, {320, 260});
        static_cast<QPlainTextEdit*>(edit)->setPlainText("ab");
        for (int i = 0; i < 4; ++i) draw(K::Label, {40 + 90 * i, 300}, {110 + 90 * i, 330});
    }
};

// Off the band's outline (the stroke, corners included) the window shows
// the canvas it covers; on it, black dots with the canvas between them.
void expectBandOver(const QImage& shown, const QImage& under, QRect stroke) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool across = x >= stroke.left() - 1 && x <= stroke.right() + 1;
            const bool along = y >= stroke.top() - 1 && y <= stroke.bottom() + 1;
            const bool onStroke = (across && (near(y, stroke.top()) || near(y, stroke.bottom()))) ||
                                  (along && (near(x, stroke.left()) || near(x, stroke.right())));
            if (!onStroke) differing += shown.pixel(x, y) != under.pixel(x, y);
        }
    EXPECT_EQ(differing, 0);
    int dots = 0;
    for (int x = stroke.left(); x <= stroke.right(); ++x) dots += shown.pixelColor(x, stroke.top()) == Qt::black;
    EXPECT_GT(dots, stroke.width() / 5);
    EXPECT_LT(dots, stroke.width() * 4 / 5);
}

TEST_F(CanvasRepaint, TheWindowShowsTheComponentsTheBandAndTheMarksWhereTheyBelong) {
    drawPage();
    drag({20, 20}, {380, 280});  // selects the bar, the button and the edit box
    ASSERT_EQ(globals().selectedComponentBoxes.size(), 3u);
    ASSERT_TRUE(shownPart().contains(QRect(0, 0, 400, 340)));
    EXPECT_EQ(onScreen(), paintedAfresh());

    // The next press takes the marks away; the band moves over the canvas.
    designer->selectionMarks()->hide();
    const QImage withoutMarks = paintedAfresh();
    designer->selectionMarks()->show();
    ASSERT_NE(onScreen(), withoutMarks);
    press({30, 250});
    moveTo({200, 300});
    moveTo({250, 340});
    expectBandOver(onScreen(), withoutMarks, QRect(QPoint(30, 250), QPoint(250, 340)));

    release({250, 340});  // the labels are the new group
    EXPECT_EQ(globals().selectedComponentBoxes.size(), 2u);
    EXPECT_EQ(onScreen(), paintedAfresh());

    draw(K::Label, {180, 20}, {280, 60});
    EXPECT_EQ(onScreen(), paintedAfresh());
}

// The press, the band's moves and the release paint no component that
// neither the band's edges crossed nor a mark nor a new component covers.
TEST_F(CanvasRepaint, ABandRepaintsOnlyWhatItsEdgesCrossed) {
    QWidget* inside = draw(K::Label, {50, 50}, {110, 80});
    QWidget* crossed = draw(K::Button, {50, 150}, {150, 190});
    QWidget* apart = draw(K::Button, {300, 50}, {400, 90});
    draw(K::Label, {300, 300}, {350, 330});  // the grips go round it, far from the others
    ASSERT_TRUE(shownPart().contains(QRect(0, 0, 400, 340)));
    onScreen();
    PaintCounter paints;
    for (QWidget* w : {inside, crossed, apart}) paints.watch(w);

    press({30, 30});
    moveTo({100, 120});
    moveTo({130, 170});  // the band's bottom edge now crosses the button
    onScreen();
    for (const auto& [w, count] : paints.counts) EXPECT_EQ(count, 0) << w->objectName().toStdString();

    release({130, 170});
    const QImage shown = onScreen();
    EXPECT_EQ(globals().selectedComponentBoxes.size(), 1u);  // the label, now marked
    EXPECT_GT(paints.counts[inside], 0);
    EXPECT_GT(paints.counts[crossed], 0);
    EXPECT_EQ(paints.counts[apart], 0);
    EXPECT_EQ(shown, paintedAfresh());  // (which paints every component)

    // A new component below: the marked label loses its marks, nothing else is painted.
    paints.reset();
    draw(K::Label, {50, 250}, {150, 290});
    onScreen();
    EXPECT_EQ(paints.counts[crossed], 0);
    EXPECT_EQ(paints.counts[apart], 0);
}

// An edit box paints its own ground: white on a page of any colour.
TEST_F(CanvasRepaint, AnEditBoxKeepsItsGroundOnAColouredPage) {
    QWidget* edit = draw(K::EditBox, {100, 100}, {220, 160});
    showPageBackgroundColour(*canvas(), 0x0000ff);
    const QImage shown = onScreen();
    const QRect r = edit->geometry().translated(-shownPart().topLeft());
    EXPECT_EQ(shown.pixelColor(r.center()), edit->palette().color(QPalette::Base));
    EXPECT_EQ(shown.pixelColor(r.topLeft() - QPoint(5, 5)), QColor(Qt::red));
    EXPECT_EQ(shown, paintedAfresh());
}

}  // namespace
}  // namespace tarvel::test
