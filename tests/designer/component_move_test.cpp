// Dragging components on the real designer: the component follows the
// pointer, the drop carries exactly its own rule into the page code and
// writes the preview, a group follows its dropped member.
#include "designer/component_move.h"

#include "designer/component_lock.h"
#include "designer/group_selection.h"
#include "designer/live_component.h"
#include "drawing_fixture.h"
#include "livecode/preview.h"
#include "platform/controls.h"

#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// The lines of after that differ from before (same line count expected).
std::vector<std::string> changedLines(const std::string& before, const std::string& after) {
    const std::vector<std::string> a = splitLines(before), b = splitLines(after);
    // Comparing by index would report nearly everything after an inserted line. The marker is a
    // single entry, so a caller that expects one changed line passes its size check and fails on
    // the text, where the message shows the reason.
    if (a.size() != b.size()) return {"<line count changed>"};
    std::vector<std::string> out;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) out.push_back(b[i]);
    return out;
}

// Adds the drag itself and readers for what a drop leaves behind: the property table, the preview
// page and the places of the outline marks. The press point is in the component's coordinates, the
// later points in the canvas's.
class MoveTest : public DrawingTest {
protected:
    // Press at the point inside the component, moves to the canvas points, release.
    void dragComponent(QWidget* c, QPoint pressAt, std::initializer_list<QPoint> canvasPoints) {
        QTest::mousePress(c, Qt::LeftButton, {}, pressAt);
        QPoint last = pressAt;
        for (const QPoint p : canvasPoints) {
            // Worked out anew for each point, because the component moves under the pointer and
            // the same canvas point then has other coordinates inside it.
            last = c->mapFrom(designer->窗口画板, p);
            QTest::mouseMove(c, last);
        }
        // With no canvas points, last is still the press point, and the whole call is a plain
        // click.
        QTest::mouseRelease(c, Qt::LeftButton, {}, last);
    }
    // Column 1 holds the values; the tests read the left edge from row 2 and the top edge from row
    // 3.
    std::string row(int r) { return toGb(window().高级表格1->item(r, 1)->text()); }
    // A missing page reads as empty text, so a check for a position fails in the ordinary way.
    std::string preview() { return readFileBytes(previewPagePath()).value_or(""); }
    static std::vector<QPoint> placesAround(const QWidget* w) {
        // Taken from the geometry at the time of the call, so after a drag it gives the places the
        // marks should have now.
        const std::array<QPoint, 8> p = outlinePlaces(w->geometry());
        return {p.begin(), p.end()};
    }
};

// The rule line a move writes, in the page's keys.
std::string positionText(bool chinese, int left, int top) {
    const std::string l = std::to_string(left), t = std::to_string(top);
    // For 200 and 100 the English form is "left:200px; top:100px;". The spacing and the closing
    // semicolon matter, since the tests search for this exact text.
    return chinese ? gb("左边:") + l + gb("px; 上边:") + t + "px;" : "left:" + l + "px; top:" + t + "px;";
}

TEST_F(MoveTest, EachKindFollowsThePointerAndRewritesOnlyItsRule) {
    struct Case {
        ComponentKind kind;
        bool chinese;
    };
    std::vector<Case> cases;
    for (const ComponentKind kind : listOrder())
        for (const bool chinese : {true, false}) cases.push_back({kind, chinese});
    for (const Case& c : cases) {
        const std::string name = gbToUtf8(kindWord(c.kind)) + (c.chinese ? " chinese" : " english");
        SCOPED_TRACE(name);
        // The language changes between cases, so page text in the other language is cleared out
        // before drawing.
        editor->setGbText("");
        setModes(c.chinese, true);
        QWidget* w = draw(c.kind, {40, 50}, {100, 90});
        ASSERT_NE(w, nullptr);
        const std::string before = code();
        // Makes sure the drawn place is in the code to begin with; without it, a single changed
        // line would say little.
        ASSERT_NE(before.find(positionText(c.chinese, 40, 50)), std::string::npos) << gbToUtf8(before);
        const QSize size = w->size();
        dragComponent(w, {5, 5}, {{70, 80}, {120, 140}});
        // The component was pressed 5 pixels inside its corner and the pointer ends at (120, 140),
        // so the corner ends at (115, 135).
        const QPoint expected(115, 135);
        EXPECT_EQ(w->pos(), expected);
        EXPECT_EQ(w->size(), size);
        EXPECT_EQ(row(2), std::to_string(expected.x()));
        EXPECT_EQ(row(3), std::to_string(expected.y()));
        const std::vector<std::string> changed = changedLines(before, code());
        ASSERT_EQ(changed.size(), 1u) << gbToUtf8(code());
        // Position 0 means that the rule line starts with the new place; whatever follows it on
        // the line is left open.
        EXPECT_EQ(changed[0].find(positionText(c.chinese, expected.x(), expected.y())), 0u) << gbToUtf8(changed[0]);
        EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 4);
        // An English page goes into the preview unchanged. A Chinese one does not, so only the
        // pixel value is looked for there.
        if (c.chinese) EXPECT_NE(preview().find(std::to_string(expected.x()) + "px"), std::string::npos);
        else EXPECT_EQ(preview(), code());
        EXPECT_FALSE(globals().componentDragging);
    }
}

// The press goes where a user's would: to the child under the point (a
// scroll area's viewport); the moves and the release to the grabber.
void pressAndMoveBy(QWidget* c, QPoint pressAt, std::initializer_list<QPoint> travels) {
    QWidget* under = c->childAt(pressAt);
    // childAt() gives null where no child covers the point, and then the component itself gets the
    // press.
    QWidget* target = under ? under : c;
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(c, pressAt));
    // Fixed once, before anything moves. Each travel is therefore counted from the press, not from
    // the previous step: {travel / 2, travel} ends at travel, not at one and a half times it.
    const QPoint pressOnCanvas = c->mapTo(c->parentWidget(), pressAt);
    QPoint last = pressAt;
    for (const QPoint d : travels) {
        last = c->mapFrom(c->parentWidget(), pressOnCanvas + d);
        QTest::mouseMove(c, last);
    }
    QTest::mouseRelease(c, Qt::LeftButton, {}, last);
}

TEST_F(MoveTest, EveryKindTravelsExactlyWithThePointer) {
    setModes(true, true);
    int place = 0;
    for (const ComponentKind kind : listOrder()) {
        SCOPED_TRACE(gbToUtf8(kindWord(kind)));
        // Four to a row: place 5 gives column 1, row 1, so (180, 150). The cells are 150 by 120
        // for components drawn 100 by 80, and the travels below add up to only (17, 0), so
        // neighbours stay clear of each other.
        const QPoint from(30 + place % 4 * 150, 30 + place / 4 * 120);
        ++place;
        QWidget* w = draw(kind, from, from + QPoint(100, 80));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->pos(), from);
        // The middle is where a kind with an inner widget, such as a viewport, has that child take
        // the press.
        const QPoint pressAt(w->width() / 2, w->height() / 2);
        // One pixel, odd values and negative ones: any snapping or rounding would show as a
        // difference from start + travel.
        for (const QPoint travel : {QPoint(1, 1), QPoint(7, 7), QPoint(-3, -3), QPoint(12, -5)}) {
            SCOPED_TRACE(std::to_string(travel.x()) + "," + std::to_string(travel.y()));
            const QPoint start = w->pos();
            pressAndMoveBy(w, pressAt, {travel / 2, travel});
            EXPECT_EQ(w->pos(), start + travel);
            EXPECT_EQ(row(2), std::to_string(w->x()));
            EXPECT_EQ(row(3), std::to_string(w->y()));
            EXPECT_NE(code().find(positionText(true, w->x(), w->y())), std::string::npos) << gbToUtf8(code());
        }
        // A click, and a drag that comes back to where it started, leave it in place.
        const QPoint start = w->pos();
        const std::string before = code();
        // Three ways to end where it began: no move event at all, a move event of zero distance,
        // and a way out and back.
        pressAndMoveBy(w, pressAt, {});
        pressAndMoveBy(w, pressAt, {{0, 0}});
        pressAndMoveBy(w, pressAt, {{9, 4}, {0, 0}});
        EXPECT_EQ(w->pos(), start);
        EXPECT_EQ(code(), before);
    }
}

TEST_F(MoveTest, AScrolledCanvasKeepsThePointerOffset) {
    setModes(false, true);
    QWidget* edit = draw(K::EditBox, {200, 150}, {300, 200});
    designer->横向滚动条1->setValue(30);
    designer->纵向滚动条1->setValue(40);
    // Scrolling shifts the canvas the opposite way inside its parent.
    ASSERT_EQ(designer->窗口画板->pos(), QPoint(-30, -40));
    pressAndMoveBy(edit, {10, 10}, {{4, 6}});
    // Positions are relative to the canvas, so the scroll offset must not enter the result: 200 +
    // 4 and 150 + 6.
    EXPECT_EQ(edit->pos(), QPoint(204, 156));
    EXPECT_NE(code().find(positionText(false, 204, 156)), std::string::npos) << gbToUtf8(code());
}

TEST_F(MoveTest, ClickWithoutMoveAndStaticGenerationWriteNothing) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 90});
    // With the file gone, its mere existence afterwards tells whether the click wrote a preview.
    removeFile(previewPagePath());
    const std::string before = code();
    dragComponent(label, {5, 5}, {});
    EXPECT_EQ(code(), before);
    EXPECT_FALSE(fileExists(previewPagePath()));
    // With the second mode off, a drag still moves the component and fills the property table, but
    // leaves the code and the preview alone.
    setModes(true, false);
    dragComponent(label, {5, 5}, {{100, 100}});
    EXPECT_EQ(label->pos(), QPoint(95, 95));
    EXPECT_EQ(row(2), "95");
    EXPECT_EQ(code(), before);
    EXPECT_FALSE(fileExists(previewPagePath()));
}

TEST_F(MoveTest, EmptyEditorGetsTheWholePage) {
    setModes(false, true);
    QWidget* button = draw(K::Button, {40, 50}, {100, 90});
    // There is no rule left to rewrite, so the drop has to produce the page with the new place
    // already in it.
    editor->setGbText("");
    dragComponent(button, {5, 5}, {{205, 105}});
    EXPECT_NE(code().find(positionText(false, 200, 100)), std::string::npos) << gbToUtf8(code());
    EXPECT_EQ(preview(), code());
}

TEST_F(MoveTest, ALockedComponentStays) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 90});
    // A component counts as locked through this mouse pointer value; no other call is needed.
    setMousePointer(label, kLockedMousePointer);
    const std::string before = code();
    dragComponent(label, {5, 5}, {{150, 150}});
    EXPECT_EQ(label->pos(), QPoint(40, 50));
    EXPECT_EQ(code(), before);
}

TEST_F(MoveTest, AMoveWithoutTheButtonEndsTheDrag) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 90});
    QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(label, label->mapFrom(designer->窗口画板, QPoint(105, 105)));
    ASSERT_EQ(label->pos(), QPoint(100, 100));
    // The release went elsewhere: the next move has no button held.
    QMouseEvent hover(QEvent::MouseMove, QPointF(7, 7), label->mapToGlobal(QPointF(7, 7)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // The second NoButton in the event is the set of buttons held down. An empty one during a drag
    // counts as the drop: the component stays at the last dragged place, not at (7, 7), and its
    // rule is written.
    QApplication::sendEvent(label, &hover);
    EXPECT_FALSE(globals().componentDragging);
    EXPECT_EQ(label->pos(), QPoint(100, 100));
    EXPECT_NE(code().find(positionText(true, 100, 100)), std::string::npos) << gbToUtf8(code());
    QMouseEvent later(QEvent::MouseMove, QPointF(30, 30), label->mapToGlobal(QPointF(30, 30)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // Shows that the drag is really over and does not resume with the next move.
    QApplication::sendEvent(label, &later);
    EXPECT_EQ(label->pos(), QPoint(100, 100));
}

TEST_F(MoveTest, WholeNamesAndOwnKinds) {
    setModes(true, true);
    QWidget* twelve = draw(K::Button, {40, 50}, {100, 90});
    QWidget* one = draw(K::Button, {140, 50}, {200, 90});
    QWidget* radio = draw(K::RadioButton, {240, 50}, {300, 90});
    setTag(twelve, "12");
    setTag(one, "1");
    // The caption is the same text as the name of the button tagged 1, so a lookup by caption
    // would confuse the two.
    setControlText(radio, gb("按钮1"));
    // The numbers were changed after drawing, so the page is built again from nothing to get rules
    // under the new names.
    editor->setGbText("");
    regeneratePageAndPreview();
    const std::string before = code();
    // The rule for 12 has to come first: a search for #按钮1 without regard to the whole name would
    // then hit the wrong rule. The space after the 1 keeps this check itself from matching 12.
    ASSERT_LT(before.find(gb("#按钮12")), before.find(gb("#按钮1 ")));
    dragComponent(one, {5, 5}, {{155, 155}});
    const std::vector<std::string> changed = changedLines(before, code());
    ASSERT_EQ(changed.size(), 1u) << gbToUtf8(code());
    EXPECT_EQ(changed[0].find(positionText(true, 150, 150)), 0u);
    EXPECT_NE(code().find(positionText(true, 40, 50)), std::string::npos);   // 按钮12 stays
    EXPECT_NE(code().find(gb("左边:240px; 上边:50px;")), std::string::npos);  // the radio button too
    EXPECT_EQ(radio->pos(), QPoint(240, 50));
    // The radio button goes by its number, never by a caption naming the button.
    const std::string moved = code();
    dragComponent(radio, {5, 5}, {{305, 305}});
    EXPECT_EQ(radio->pos(), QPoint(300, 300));
    EXPECT_EQ(one->pos(), QPoint(150, 150));
    // The button's rule still holds its own place, so the radio button's drop was not written into
    // it.
    EXPECT_NE(code().find(positionText(true, 150, 150)), std::string::npos) << gbToUtf8(code());
    EXPECT_EQ(code().find(positionText(true, 300, 300)), std::string::npos) << gbToUtf8(code());
}

class GroupMoveTest : public MoveTest {
protected:
    // The base SetUp() runs first, since drawing needs the designer it prepares. The band from
    // (10, 10) to (400, 300) then covers all three components, and the ASSERT stops a test whose
    // group is not complete.
    void SetUp() override {
        MoveTest::SetUp();
        setModes(true, true);
        first = draw(K::Label, {40, 50}, {100, 90});
        locked = draw(K::Label, {200, 50}, {260, 90});
        button = draw(K::Button, {40, 200}, {100, 240});
        drag({10, 10}, {400, 300});
        ASSERT_EQ(globals().selectionOutlines[0].size(), 3u);
        setMousePointer(locked, kLockedMousePointer);  // locked after the band took it in
    }
    // The marks are numbered in this order, which is the order of drawing: marksAround(0) is
    // first, 1 is locked, 2 is button.
    QWidget* first = nullptr;
    QWidget* locked = nullptr;
    QWidget* button = nullptr;
};

TEST_F(GroupMoveTest, UnlockedMembersAndTheirOutlinesFollowTheDroppedOne) {
    const std::string before = code();
    // Called after SetUp(), so the previews written while drawing do not count towards the one
    // expected from the drop.
    countPreviewWrites();
    dragComponent(first, {5, 5}, {{60, 60}, {75, 75}});  // +30, +20
    EXPECT_EQ(first->pos(), QPoint(70, 70));
    EXPECT_EQ(button->pos(), QPoint(70, 220));
    EXPECT_EQ(locked->pos(), QPoint(200, 50));
    EXPECT_EQ(marksAround(0), placesAround(first));
    // The locked member stays where it is, but it remains in the group and keeps its outline.
    EXPECT_EQ(marksAround(1), placesAround(locked));
    EXPECT_EQ(marksAround(2), placesAround(button));
    // Every moved member's rule follows it, the locked one keeps its own.
    const std::vector<std::string> changed = changedLines(before, code());
    ASSERT_EQ(changed.size(), 2u) << gbToUtf8(code());
    for (const std::string& place : {positionText(true, 70, 70), positionText(true, 70, 220)})
        EXPECT_EQ(std::count_if(changed.begin(), changed.end(), [&](const std::string& l) { return l.find(place) == 0; }), 1)
            << gbToUtf8(place);
    // One step: one preview write, holding both, and one undo.
    EXPECT_EQ(previewWrites, 1);
    // The code is in Chinese mode here, yet the preview has English keys. The locked member's old
    // place must be in it too.
    for (const char* place : {"left:70px; top:70px;", "left:70px; top:220px;", "left:200px; top:50px;"})
        EXPECT_NE(preview().find(place), std::string::npos) << place;
    // A single undo has to bring back both rules; one edit per member would leave the first of
    // them changed.
    editor->undo();
    EXPECT_EQ(code(), before);
}

TEST_F(GroupMoveTest, EveryKindFollowsInTheCodeInBothModes) {
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        editor->setGbText("");
        setModes(chinese, true);
        // Each kind's rule carries its place; some carry the size with it.
        std::vector<QWidget*> members;
        int x = 20;
        for (const K kind : listOrder()) {
            members.push_back(draw(kind, {x, 320}, {x + 45, 360}));
            // Steps of 55 for components 45 wide leave gaps of 10, and x ends up to the right of
            // the last one, where the band can close.
            x += 55;
        }
        // Starts at y = 310, below the three components from SetUp(), which end at 240, so only
        // the new row is taken in.
        drag({10, 310}, {x + 10, 420});
        ASSERT_EQ(globals().selectionOutlines[0].size(), members.size());
        const std::vector<QPoint> from = [&] {
            std::vector<QPoint> p;
            for (const QWidget* w : members) p.push_back(w->pos());
            return p;
        }();
        // Pressing 5 pixels inside means that (25, 105) from the old corner moves it by (20, 100).
        // Any member could be the dropped one.
        dragComponent(members[3], {5, 5}, {from[3] + QPoint(25, 105)});  // +20, +100
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i]->pos(), from[i] + QPoint(20, 100)) << i;
            // The members have different left edges, so each place belongs to one of them; a count
            // of 2 would mean a rule written twice.
            EXPECT_EQ(countOf(code(), positionText(chinese, members[i]->x(), members[i]->y())), 1u)
                << gbToUtf8(kindWord(listOrder()[i])) << "\n" << gbToUtf8(code());
        }
        // The outlines go before the widgets they surround, and the next language then starts
        // without this round's members on the canvas.
        clearGroupSelectionOutlines();
        for (QWidget* w : members) delete w;
    }
}

TEST_F(GroupMoveTest, AComponentOutsideTheGroupMovesAlone) {
    QWidget* outsider = draw(K::Label, {500, 50}, {560, 90});  // the press cleared the group
    // The outsider begins at x = 500, beyond the band's right edge at 400, so the group is again
    // just the three from SetUp().
    drag({10, 10}, {400, 300});
    dragComponent(outsider, {5, 5}, {{515, 105}});
    EXPECT_EQ(outsider->pos(), QPoint(510, 100));
    EXPECT_EQ(first->pos(), QPoint(40, 50));
    EXPECT_EQ(button->pos(), QPoint(40, 200));
}

TEST_F(GroupMoveTest, ThePressOnTheCanvasEndsTheGroup) {
    // The point (300, 10) lies above and beside the three components, so the press lands on bare
    // canvas and dissolves the group; the drag after it moves one component only.
    QTest::mouseClick(designer->窗口画板, Qt::LeftButton, {}, {300, 10});
    dragComponent(first, {5, 5}, {{65, 65}});
    EXPECT_EQ(first->pos(), QPoint(60, 60));
    EXPECT_EQ(button->pos(), QPoint(40, 200));
}

}  // namespace
}  // namespace tarvel::test
