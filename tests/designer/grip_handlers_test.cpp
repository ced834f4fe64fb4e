// The grips on the real designer: a drag resizes the current component live
// and shows it in the property grid; the release commits it to the page code.
#include "designer/grip_handlers.h"

#include "designer/live_component.h"
#include "designer/make_current.h"
#include "drawing_fixture.h"
#include "properties/grid_cells.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// Each test draws a label or another component, makes it current, presses and drags one of the
// eight grips, and then reads the result in several places. The drag changes the live widget
// first, and the property grid and the grips follow it. With dynamic generation on, the release
// then carries the geometry into the page code. The drag state, the current component and the
// resize anchors live in globals(), so a component must be current and its grips placed before a
// grip is pressed.
class GripTest : public DrawingTest {
protected:
    // A drawn label 标签1 at 40,50, 60 by 40, current with its grips placed.
    QWidget* drawCurrentLabel(bool chinese, bool dynamic) {
        // Drawing with dynamic generation on puts the label's rule into the page code. The
        // caller's own mode is set afterwards, so a test with generation off still starts from a
        // page that holds a rule which could change.
        setModes(chinese, true);
        QWidget* label = draw(K::Label, {40, 50}, {100, 90});
        setModes(chinese, dynamic);
        globals().currentComponentName = gb("标签1");
        placeGripsAroundLabel(globals().kind(K::Label).current);
        return label;
    }
    // Grips are numbered from 1 while the array starts at 0. Grip 1 is the top left corner, 2 the
    // top edge, 4 the right edge and 5 the bottom right corner.
    QWidget* grip(int number) const { return designer->画板[number - 1]; }
    // Column 1 holds the values; rows 2 to 5 are left, top, width and height.
    std::string row(int r) { return toGb(window().高级表格1->item(r, 1)->text()); }
    // Press at (2, 2) in the grip, one move by delta, release where the grip went.
    void dragGrip(int number, QPoint delta) {
        QTest::mousePress(grip(number), Qt::LeftButton, {}, {2, 2});
        // QTest takes a null point as the middle of the widget, so a delta of -2, -2 would not
        // arrive as written.
        QTest::mouseMove(grip(number), QPoint(2, 2) + delta);
        // By now the grip has moved along with the component, so the pointer is back at the press
        // point in the grip's own coordinates.
        QTest::mouseRelease(grip(number), Qt::LeftButton, {}, {2, 2});
    }
};

TEST_F(GripTest, BottomRightDragResizesLiveAndCommitsTheRule) {
    QWidget* label = drawCurrentLabel(true, true);
    ASSERT_NE(label, nullptr);
    // Grip 5 starts at the label's right and bottom edge: 40 + 60 and 50 + 40.
    ASSERT_EQ(grip(5)->pos(), QPoint(100, 90));
    ASSERT_NE(code().find(gb("\r\n左边:40px; 上边:50px; 宽度:60px; 高度:40px;\r\n")), std::string::npos) << gbToUtf8(code());
    dragGrip(5, {20, 10});
    EXPECT_EQ(label->geometry(), QRect(40, 50, 80, 50));
    EXPECT_EQ(row(4), "80");
    EXPECT_EQ(row(5), "50");
    EXPECT_EQ(grip(5)->pos(), QPoint(120, 100));
    // The top left corner did not move, so grip 1 stays 8 pixels outside it: 40 - 8 and 50 - 8.
    EXPECT_EQ(grip(1)->pos(), QPoint(32, 42));
    EXPECT_NE(code().find(gb("\r\n左边:40px; 上边:50px; 宽度:80px; 高度:50px;\r\n")), std::string::npos)
        << gbToUtf8(code());
    EXPECT_FALSE(globals().gripDragging);
    EXPECT_EQ(globals().gripPressX, 0);
    EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 4);
}

TEST_F(GripTest, TopLeftDragKeepsTheRightAndBottomEdges) {
    QWidget* label = drawCurrentLabel(false, true);
    dragGrip(1, {-10, -5});
    // Left and top follow the pointer to 40 - 10 and 50 - 5, and the size takes up the difference:
    // 60 + 10 and 40 + 5. The right edge stays at 30 + 70 = 100 and the bottom at 45 + 45 = 90,
    // the two anchors checked next.
    EXPECT_EQ(label->geometry(), QRect(30, 45, 70, 45));
    EXPECT_EQ(globals().resizeAnchorRight, 100);
    EXPECT_EQ(globals().resizeAnchorBottom, 90);
    for (int r : {2, 3, 4, 5}) EXPECT_EQ(row(r), std::to_string(std::array{30, 45, 70, 45}[r - 2]));
    EXPECT_NE(code().find("\r\nleft:30px; top:45px; width:70px; height:45px;\r\n"), std::string::npos)
        << gbToUtf8(code());
}

TEST_F(GripTest, WithoutDynamicGenerationTheCodeStays) {
    QWidget* label = drawCurrentLabel(true, false);
    const std::string before = code();
    dragGrip(4, {15, 0});
    // The widget still follows the grip, 60 + 15; it is the code alone that stays behind.
    EXPECT_EQ(label->width(), 75);
    EXPECT_EQ(code(), before);
    EXPECT_FALSE(globals().gripDragging);
    EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 4);
}

TEST_F(GripTest, NoDragWithoutAPressAndNothingForThePage) {
    QWidget* label = drawCurrentLabel(true, true);
    // A move with no press before it must not resize, although the label is current.
    QTest::mouseMove(grip(4), {9, 2});
    EXPECT_EQ(label->width(), 60);
    makePageCurrent();
    const std::string before = code();
    dragGrip(4, {15, 0});
    EXPECT_EQ(label->width(), 60);
    EXPECT_EQ(code(), before);
    // The label is current again, so the page being current cannot be the reason why the right
    // button starts no drag.
    makeComponentCurrent(K::Label, controlRefOf(label));
    QTest::mousePress(grip(4), Qt::RightButton, {}, {2, 2});
    EXPECT_FALSE(globals().gripDragging);
    QTest::mouseRelease(grip(4), Qt::RightButton, {}, {2, 2});
}

TEST_F(GripTest, AReleaseLeavesTheArrowUntilTheNextMoveOverTheGrip) {
    drawCurrentLabel(true, true);
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        // A zero drag leaves the geometry alone but runs the whole press, move and release, which
        // is what resets the cursor.
        dragGrip(number, {0, 0});
        EXPECT_EQ(grip(number)->cursor().shape(), Qt::ArrowCursor);
        // A move with no button held is enough to bring back the cursor that the table gives this
        // grip.
        QTest::mouseMove(grip(number), {3, 3});
        EXPECT_EQ(grip(number)->cursor().shape(), gripTable()[number - 1].cursor);
    }
}

TEST_F(GripTest, TheCommitTakesTheComponentsOwnGeometryNotWhatTheGridLastShowed) {
    drawCurrentLabel(true, true);
    // A group nudge shows its last member's place in rows 2 and 3.
    setCellText(*window().高级表格1, 2, 1, "999");
    // Had the commit read the grid, 999 and 888 would turn up in the rule instead of 40 and 50.
    setCellText(*window().高级表格1, 3, 1, "888");
    dragGrip(4, {10, 0});
    EXPECT_NE(code().find(gb("左边:40px; 上边:50px; 宽度:70px; 高度:40px;")), std::string::npos) << gbToUtf8(code());
}

TEST_F(GripTest, ADragPastTheOppositeEdgeStopsAtEightPixels) {
    QWidget* label = drawCurrentLabel(true, true);
    // 60 - 200 would be negative, so the width stops at 8 and the left edge stays at 40.
    dragGrip(4, {-200, 0});
    EXPECT_EQ(label->geometry(), QRect(40, 50, 8, 40));
    // The bottom edge stays at 50 + 40 = 90, so with the height held at 8 the top can go no lower
    // than 82.
    dragGrip(2, {0, 200});
    EXPECT_EQ(label->geometry(), QRect(40, 82, 8, 8));
    EXPECT_NE(code().find(gb("左边:40px; 上边:82px; 宽度:8px; 高度:8px;")), std::string::npos) << gbToUtf8(code());
}

TEST_F(GripTest, TheGripsFollowEveryChangeOfTheirComponent) {
    QWidget* label = drawCurrentLabel(true, true);
    // No grip is touched here: the grips must follow the widget's own move and resize, whoever
    // causes them.
    label->move(100, 120);  // as a grid edit, an alignment or a paste of values does
    EXPECT_EQ(grip(1)->pos(), QPoint(92, 112));
    label->resize(80, 20);
    EXPECT_EQ(grip(5)->pos(), QPoint(180, 140));
}

TEST_F(GripTest, ARadioButtonCaptionedLikeAButtonResizesItself) {
    setModes(true, true);
    QWidget* button = draw(K::Button, {40, 50}, {100, 90});
    QWidget* radio = draw(K::RadioButton, {200, 50}, {260, 90});
    // The caption now equals the button's name, so a lookup by caption could pick the wrong
    // component.
    setControlText(radio, gb("按钮1"));
    QTest::mouseClick(radio, Qt::LeftButton, {}, {5, 5});
    dragGrip(5, {20, 10});
    EXPECT_EQ(radio->size(), QSize(80, 50));
    EXPECT_EQ(button->size(), QSize(60, 40));
    // The button's element keeps its old size, so the commit did not land under the shared name.
    EXPECT_NE(code().find(gb("样式=宽度:60px;高度:40px;")), std::string::npos) << gbToUtf8(code());
}

// The generated lines of the kinds sized in their element, resized by grip 5.
TEST_F(GripTest, ElementSizesFollowInTheGeneratedCode) {
    struct Case {
        ComponentKind kind;
        const char* name;
        bool chinese;
        const char* sizeText;  // UTF-8
    };
    // The trailing space after 80 keeps a longer number such as 800 from matching.
    const Case cases[] = {
        {K::Button, "按钮1", true, "样式=宽度:80px;高度:50px;"},
        {K::EditBox, "编辑框1", false, "style=width:80px;height:50px;"},
        {K::PictureBox, "图片框1", true, "宽度=80 "},
        {K::Table, "表格1", false, "width=80 "},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty page, so text left by the case before cannot satisfy the
        // searches.
        editor->setGbText("");
        setModes(c.chinese, true);
        QWidget* w = draw(c.kind, {40, 50}, {100, 90});
        ASSERT_NE(w, nullptr) << c.name;
        // A fixed start of 60 by 40 gives each kind the same result after the drag, 80 by 50.
        w->setGeometry(40, 50, 60, 40);
        globals().currentComponentName = gb(c.name);
        placeGripsAround(globals().kind(c.kind).current);
        dragGrip(5, {20, 10});
        const std::string page = code();
        // For these kinds the rule ends after the top; a width or height in it would break the
        // match.
        const std::string rule = c.chinese ? gb("\r\n左边:40px; 上边:50px;\r\n") : "\r\nleft:40px; top:50px;\r\n";
        EXPECT_NE(page.find(rule), std::string::npos) << c.name << "\n" << gbToUtf8(page);
        EXPECT_NE(page.find(gb(c.sizeText)), std::string::npos) << c.name << "\n" << gbToUtf8(page);
    }
}

}  // namespace
}  // namespace tarvel::test
