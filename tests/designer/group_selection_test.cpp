// Group selection by the rubber band: the inside test, outline places, and
// bands dragged over the real designer, locked and scrolled cases included.
#include "designer/group_selection.h"

#include "designer/component_factory.h"
#include "designer/component_lock.h"
#include "designer/live_component.h"
#include "drawing_fixture.h"
#include "platform/controls.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// The first two tests check the plain geometry: which rectangles a band encloses and where the
// eight marks of a component go. The GroupSelection tests then drag bands over drawn components. A
// band ends up in globals() as its bounds, a list of selected controls for each kind, and one box
// for each member; the mark layer paints the outlines from the same members. A press on the canvas
// clears all of this before a new band starts, and two tests set the bounds themselves and call
// selectAllInRubberBand directly.
TEST(RubberBandInside, StrictOnEverySide) {
    // The four numbers are edges, left, top, right and bottom, not a place and a size.
    const RubberBandRect band{10, 20, 110, 120};
    struct Case {
        const char* name;
        RubberBandRect band;
        QRect component;
        bool inside;
    };
    // Touching an edge counts as outside: 30 + 80 = 110 meets the right edge and fails, while 11 +
    // 98 = 109 passes. A band whose left is greater than its right is not turned round, so nothing
    // lies inside it. Negative coordinates follow the same comparisons.
    const Case cases[] = {
        {"one pixel to spare", band, {11, 21, 98, 98}, true},
        {"left on the border", band, {10, 30, 20, 20}, false},
        {"top on the border", band, {30, 20, 20, 20}, false},
        {"right on the border", band, {30, 30, 80, 20}, false},
        {"bottom on the border", band, {30, 30, 20, 90}, false},
        {"wider than the band", band, {0, 30, 200, 20}, false},
        {"zeroed band", {0, 0, 0, 0}, {1, 1, 0, 0}, false},
        {"zero width band", {10, 20, 10, 120}, {11, 21, 0, 10}, false},
        {"left right of right", {110, 20, 10, 120}, {30, 30, 10, 10}, false},
        {"negative band", {-50, -50, -10, -10}, {-40, -40, 10, 10}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(insideRubberBand(c.band, c.component), c.inside) << c.name;
}

TEST(OutlinePlaces, AroundTheComponentWithTruncatedHalves) {
    const auto p = outlinePlaces({40, 50, 31, 21});
    // The marks run clockwise from the top left corner. Those on the left and top stand 8 pixels
    // outside, those on the right and bottom start at the edge: 40 + 31 = 71 and 50 + 21 = 71. The
    // middle ones are centred on their side with the half pixel dropped, giving 51 and 56.
    const QPoint expected[] = {{32, 42}, {51, 42}, {71, 42}, {71, 56}, {71, 71}, {51, 71}, {32, 71}, {32, 56}};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(p[n], expected[n]) << n + 1;
    // Negative sums truncate toward zero, not down.
    EXPECT_EQ(outlinePlaces({-10, -10, 3, 3})[1], QPoint(-12, -18));
}

class GroupSelection : public DrawingTest {
protected:
    // Dynamic generation is off, since these tests look at the selection and not at the page code.
    // The locked button lies among the first three components, so a band over them covers it too;
    // the edit box stands apart at 400.
    void SetUp() override {
        DrawingTest::SetUp();
        setModes(true, false);
        label = draw(K::Label, {20, 20}, {80, 44});
        table = draw(K::Table, {100, 20}, {228, 116});
        radio = draw(K::RadioButton, {20, 60}, {80, 84});
        locked = draw(K::Button, {20, 100}, {80, 130});
        // The lock is carried by the control's mouse pointer value.
        setMousePointer(locked, kLockedMousePointer);
        outside = draw(K::EditBox, {400, 20}, {500, 80});
    }
    QWidget *label = nullptr, *table = nullptr, *radio = nullptr, *locked = nullptr, *outside = nullptr;
};

TEST_F(GroupSelection, ABandOverThreeSelectsThemAndSkipsTheLockedOne) {
    drag({10, 10}, {300, 150});
    const Globals& g = globals();
    EXPECT_EQ(g.kind(K::Label).selected, std::vector<ControlRef>{controlRefOf(label)});
    EXPECT_EQ(g.kind(K::Table).selected, std::vector<ControlRef>{controlRefOf(table)});
    EXPECT_EQ(g.kind(K::RadioButton).selected, std::vector<ControlRef>{controlRefOf(radio)});
    // The button at 20, 100 lies wholly inside the band, so the lock alone keeps it out; the edit
    // box is simply beyond the right edge at 300.
    EXPECT_TRUE(g.kind(K::Button).selected.empty());
    EXPECT_TRUE(g.kind(K::EditBox).selected.empty());
    // List order: label, radio button, then the table.
    ASSERT_EQ(g.selectedComponentBoxes.size(), 3u);
    // The table was drawn before the radio button yet comes after it: the boxes follow the kinds'
    // list order, not the order of creation. The marks use the same places.
    EXPECT_EQ(g.selectedComponentBoxes[0].name, gb("标签1"));
    EXPECT_EQ(g.selectedComponentBoxes[1].name, gb("单选框1"));
    EXPECT_EQ(g.selectedComponentBoxes[2].name, gb("高级表格1"));
    const SelectedComponentBox& t = g.selectedComponentBoxes[2];
    EXPECT_EQ(QRect(t.left, t.top, t.width, t.height), QRect(100, 20, 128, 96));
    for (int n = 0; n < 8; ++n) {
        ASSERT_EQ(marks()[n].size(), 3u);
        EXPECT_EQ(marks()[n][2], outlinePlaces(table->geometry())[n]);
        EXPECT_EQ(marks()[n][1], outlinePlaces(radio->geometry())[n]);
        EXPECT_EQ(marks()[n][0], outlinePlaces(label->geometry())[n]);
        EXPECT_EQ(designer->selectionMarks()->markRect(n, marks()[n][0]).size(), QSize(8, 8));
    }
    EXPECT_FALSE(designer->selectionMarks()->isHidden());
    // The marks' layer lies over the members and lets the mouse through to them.
    QWidget* canvas = designer->窗口画板;
    // The hit may be a child of the table, such as its viewport.
    const QWidget* hit = canvas->childAt(table->geometry().center());
    EXPECT_TRUE(hit == table || table->isAncestorOf(hit));
    // The point 13, 13 lies on the label's first mark, where no widget is found: the layer passes
    // the mouse on, and the canvas itself gets the press.
    EXPECT_EQ(canvas->childAt(outlinePlaces(label->geometry())[0] + QPoint(1, 1)), nullptr);
    // A group shows marks only; the grips belong to a single current component.
    for (QWidget* grip : designer->画板) EXPECT_TRUE(grip->isHidden());
}

TEST_F(GroupSelection, ThePressClearsOutlinesAndTheGroupWithThem) {
    drag({10, 10}, {300, 150});
    size_t shown = 0;
    for (const auto& list : marks()) shown += list.size();
    // Three members with eight marks each.
    ASSERT_EQ(shown, 24u);
    // The checks come before the release: the press alone has to empty the group.
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_FALSE(anyMarks());
    EXPECT_TRUE(globals().selectedComponentBoxes.empty());
    // No group is left without its outlines, to be moved unseen.
    EXPECT_TRUE(globals().kind(K::Label).selected.empty());
    EXPECT_TRUE(globals().kind(K::Table).selected.empty());
    // The band that follows covers empty canvas, so the group stays empty after the release as
    // well.
    QTest::mouseMove(overlay(), {610, 310});
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, {610, 310});
    EXPECT_TRUE(globals().kind(K::Label).selected.empty());
    clearGroupSelectionOutlines();  // twice in a row: nothing left to remove
    clearGroupSelectionOutlines();
    for (const auto& list : globals().selectionOutlines) EXPECT_TRUE(list.empty());
    EXPECT_FALSE(anyMarks());
}

// A real click: the press goes to the canvas, the release to the overlay
// that holds the mouse, with no move between them.
TEST_F(GroupSelection, AClickOnTheEmptyCanvasEndsTheGroup) {
    // The key clicks below need the focus, which a widget gets only in an active window.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    drag({10, 10}, {300, 150});
    ASSERT_EQ(globals().selectedComponentBoxes.size(), 3u);
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, {600, 300});
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, {600, 300});
    EXPECT_TRUE(globals().selectedComponentBoxes.empty());
    for (const auto& list : globals().selectionOutlines) EXPECT_TRUE(list.empty());
    EXPECT_FALSE(anyMarks());
    for (const K kind : listOrder()) EXPECT_TRUE(globals().kind(kind).selected.empty()) << kindInfo(kind).name;
    // The positions are taken after the click. If a member were still selected, the arrow keys
    // could move it, and the comparison would show it.
    const QPoint before[] = {label->pos(), table->pos(), radio->pos()};
    designer->窗口画板->setFocus();
    QTest::keyClick(designer->窗口画板, Qt::Key_Down);
    QTest::keyClick(designer->窗口画板, Qt::Key_Right);
    EXPECT_EQ(label->pos(), before[0]);
    EXPECT_EQ(table->pos(), before[1]);
    EXPECT_EQ(radio->pos(), before[2]);
}

// What the canvas shows: each mark's frame at its place around a member,
// the canvas through its middle, nothing round the locked one left out; a
// click on the empty canvas takes the marks away.
TEST_F(GroupSelection, TheCanvasShowsTheMarksWhereTheyBelongUntilAClick) {
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    drag({10, 10}, {300, 150});
    ASSERT_EQ(globals().selectedComponentBoxes.size(), 3u);
    QWidget* canvas = designer->窗口画板;
    // Colours are compared as text with alpha, so a failed check prints readable values.
    const QString white = QColor(Qt::white).name(QColor::HexArgb);
    auto pixel = [](const QImage& image, QPoint at) { return image.pixelColor(at).name(QColor::HexArgb); };
    const QImage shown = canvas->grab().toImage();
    for (QWidget* member : {label, radio, table}) {
        const std::array<QPoint, 8> places = outlinePlaces(member->geometry());
        for (int n = 0; n < 8; ++n) {
            SCOPED_TRACE(n + 1);
            const QString frame = designer->外形框[n]->palette().color(QPalette::WindowText).name(QColor::HexArgb);
            // If the frame were white as well, the checks below could not tell a mark from bare
            // canvas.
            ASSERT_NE(frame, white);
            // A mark is 8 by 8, so its corner pixels are at 0 and 7. The white pixel at 4, 4 shows
            // that only the frame is painted.
            for (const QPoint corner : {QPoint(0, 0), QPoint(7, 0), QPoint(0, 7), QPoint(7, 7)})
                EXPECT_EQ(pixel(shown, places[n] + corner), frame);
            EXPECT_EQ(pixel(shown, places[n] + QPoint(4, 4)), white);
        }
    }
    // The neighbours' marks do not reach these points: the radio button's lower marks cover y 84
    // to 91, and the locked button's upper ones would begin at 92.
    for (const QPoint place : outlinePlaces(locked->geometry())) EXPECT_EQ(pixel(shown, place), white);

    QTest::mousePress(canvas, Qt::LeftButton, {}, {600, 300});
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, {600, 300});
    const QImage after = canvas->grab().toImage();
    for (QWidget* member : {label, radio, table})
        for (const QPoint place : outlinePlaces(member->geometry())) EXPECT_EQ(pixel(after, place), white);
}

// Five thousand members: the marks make no widgets, so a whole repaint of the
// canvas stays within Qt's painter (eight widgets a member overflowed its stack).
TEST_F(GroupSelection, AWholeRepaintOfFiveThousandMembersShowsTheirMarks) {
    // The drawn components go first, so that the count of marks is that of the new members alone.
    for (QWidget* w : {label, table, radio, locked, outside}) delete w;
    QWidget* canvas = designer->窗口画板;
    // The members stand in 100 columns and 50 rows, 20 apart. The last one is at 2000, 1000, which
    // the canvas must be large enough to hold.
    canvas->resize(2040, 1040);
    std::vector<QWidget*> members;
    for (int i = 0; i < 5000; ++i) {
        auto* w = new QWidget(canvas);
        w->setGeometry(20 + i % 100 * 20, 20 + i / 100 * 20, 4, 4);
        setTag(w, std::to_string(100 + i));
        w->show();
        // Plain widgets join the selection as labels: it goes through the controls registered for
        // a kind, so the tag and the list entry are enough.
        globals().kind(K::Label).controls.push_back(registerControl(w, kDesignerWindowNumber));
        members.push_back(w);
    }
    // The bounds are set by hand and enclose the last member, which ends at 2004, 1004, with room
    // to spare.
    globals().rubberBandBounds = {10, 10, 2030, 1030};
    selectAllInRubberBand();
    ASSERT_EQ(marks()[0].size(), 5000u);
    const QImage shown = canvas->grab().toImage();
    const QColor frame = designer->外形框[4]->palette().color(QPalette::WindowText);
    // The fifth mark starts at the member's bottom right corner, 4 pixels in, so its last pixel is
    // at 11. The first mark of the diagonal neighbour starts at 12, so the two do not overlap. The
    // first, a middle and the last member stand for the rest.
    for (QWidget* member : {members.front(), members[2550], members.back()})
        EXPECT_EQ(shown.pixelColor(outlinePlaces(member->geometry())[4] + QPoint(7, 7)), frame);
}

TEST_F(GroupSelection, ACaptionEditedAfterCreationNamesTheBox) {
    // The box must take the caption as it is when the band is released, not the name given at
    // creation.
    setControlText(radio, gb("选项甲"));
    drag({10, 50}, {100, 90});
    ASSERT_EQ(globals().selectedComponentBoxes.size(), 1u);
    EXPECT_EQ(globals().selectedComponentBoxes[0].name, gb("选项甲"));
}

TEST_F(GroupSelection, AScrolledCanvasSelectsWhatTheBandCovers) {
    // Scrolling moves the canvas itself to negative coordinates, while its children keep their
    // places on it.
    designer->纵向滚动条1->setValue(40);
    designer->横向滚动条1->setValue(15);
    ASSERT_EQ(designer->窗口画板->pos(), QPoint(-15, -40));
    drag({90, 10}, {240, 125});  // canvas points: only the table lies inside
    // The overlay covers the whole canvas from its origin, so a point on one is the same point on
    // the other and the scroll offset must not be added to the band.
    EXPECT_EQ(overlay()->geometry(), designer->窗口画板->rect());
    const RubberBandRect b = globals().rubberBandBounds;
    EXPECT_EQ(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)), QRect(QPoint(90, 10), QPoint(240, 125)));
    ASSERT_EQ(globals().selectedComponentBoxes.size(), 1u);
    EXPECT_EQ(globals().selectedComponentBoxes[0].name, gb("高级表格1"));
    // The mark is in canvas points too: 100 - 8 and 20 - 8.
    EXPECT_EQ(marks()[0].front(), QPoint(92, 12));
}

TEST_F(GroupSelection, DeadComponentsAreSkippedAndLeaveTheGripsAlone) {
    // The widgets are gone but their references are still in the lists that the selection goes
    // through.
    for (QWidget* w : {label, table, radio, locked, outside}) delete w;
    for (QWidget* grip : designer->画板) grip->show();
    globals().rubberBandBounds = {0, 0, 900, 900};
    selectAllInRubberBand();
    EXPECT_TRUE(globals().selectedComponentBoxes.empty());
    // A band that finds a member hides the grips; one that finds none has to leave them as they
    // were.
    for (QWidget* grip : designer->画板) EXPECT_FALSE(grip->isHidden());
}

}  // namespace
}  // namespace tarvel::test
