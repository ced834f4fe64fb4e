// The alignment tools: the geometry table, and toolbar 1's buttons 11 to 17
// on a group on the real designer after a group drag.
#include "designer/group_alignment.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/toolbar1.h"
#include "designer/group_selection.h"
#include "drawing_fixture.h"
#include "livecode/preview.h"
#include "platform/files.h"
#include "support/grid_typing.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;
using T = AlignTool;

// The table feeds rectangles straight to alignedGeometries and compares what comes back. The
// AlignTest cases go the whole way: three buttons are drawn, taken into a group by a band and
// dragged together, and then a toolbar action is triggered. The new geometry has to show in the
// widgets, the page code and the preview, and in the property grid for the current member. The
// band must come after the drawing, since the tools work on the group it leaves.
TEST(AlignedGeometries, Cases) {
    struct Case {
        const char* name;
        T tool;
        // The result keeps the order of the members, one rectangle for each.
        std::vector<QRect> members, expected;
    };
    // In the first right case the widest member ends at 10 + 100 = 110, so the 40 wide one goes to
    // 70 and the other 100 wide one to 10. In the second the edge is 100 + 60 = 160, which puts
    // the 50 wide one at 110. Same size takes width and height separately: 70 from one member and
    // 30 from the other.
    const Case cases[] = {
        {"left: the least left", T::Left, {{50, 5, 40, 10}, {10, 7, 100, 10}}, {{10, 5, 40, 10}, {10, 7, 100, 10}}},
        {"top: the least top", T::Top, {{50, 100, 40, 20}, {10, 40, 100, 30}}, {{50, 40, 40, 20}, {10, 40, 100, 30}}},
        {"right: the widest stays, first among equals",
         T::Right,
         {{50, 0, 40, 10}, {10, 0, 100, 10}, {30, 0, 100, 10}},
         {{70, 0, 40, 10}, {10, 0, 100, 10}, {10, 0, 100, 10}}},
        {"right: the widest's own edge, not the leftmost's left plus the width",
         T::Right,
         {{0, 0, 50, 10}, {100, 0, 60, 10}},
         {{110, 0, 50, 10}, {100, 0, 60, 10}}},
        {"bottom: the tallest stays", T::Bottom, {{0, 100, 5, 20}, {0, 40, 5, 30}}, {{0, 50, 5, 20}, {0, 40, 5, 30}}},
        {"same width", T::SameWidth, {{0, 0, 40, 10}, {5, 5, 70, 30}}, {{0, 0, 70, 10}, {5, 5, 70, 30}}},
        {"same height", T::SameHeight, {{0, 0, 40, 10}, {5, 5, 70, 30}}, {{0, 0, 40, 30}, {5, 5, 70, 30}}},
        {"same size from two members", T::SameSize, {{0, 0, 40, 30}, {5, 5, 70, 10}}, {{0, 0, 70, 30}, {5, 5, 70, 30}}},
        {"one member stays", T::Right, {{3, 4, 5, 6}}, {{3, 4, 5, 6}}},
        {"no member", T::SameSize, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(alignedGeometries(c.tool, c.members), c.expected) << c.name;
}

class AlignTest : public DrawingTest {
protected:
    // The sizes differ on purpose for the tests below: 60 by 40, 100 by 30 and 80 by 50. The
    // second button is the widest and the third the tallest, so width and height come from
    // different members.
    void SetUp() override {
        DrawingTest::SetUp();
        setModes(true, true);
        b1 = draw(K::Button, {40, 50}, {100, 90});
        b2 = draw(K::Button, {200, 80}, {300, 110});
        b3 = draw(K::Button, {120, 150}, {200, 200});
        drag({10, 10}, {400, 300});
        // A group drag of 30, 20: the boxes the band recorded are behind now.
        QTest::mousePress(b1, Qt::LeftButton, {}, {5, 5});
        // The canvas point is turned into the button's coordinates before the button moves: 75 -
        // 40 and 75 - 50 give 35, 25. Less the press at 5, 5 that is the drag of 30, 20.
        const QPoint to = b1->mapFrom(designer->窗口画板, QPoint(75, 75));
        QTest::mouseMove(b1, to);
        QTest::mouseRelease(b1, Qt::LeftButton, {}, to);
    }
    void click(int button) { window().工具条1->button(button)->trigger(); }
    // The geometry line of the button's rule in the page code.
    std::string ruleOf(const QWidget* b) {
        const std::string c = code();
        // The brace after the tag keeps button 1 from matching the rule of button 10.
        const size_t at = c.find("#" + gb("按钮") + toGb(b->property("tag").toString()) + " {");
        if (at == std::string::npos) return {};
        // The search uses the Chinese keyword, so this helper works only on a page generated in
        // Chinese mode.
        const size_t line = c.find(gb("左边:"), at);
        return c.substr(line, c.find("\r\n", line) - line);
    }
    // A button's rule holds its place; its size stands in its element.
    static std::string geometryLine(const QRect& r) {
        return gb("左边:") + std::to_string(r.x()) + gb("px; 上边:") + std::to_string(r.y()) + "px;";
    }
    void expectInCode() {
        for (const QWidget* b : {b1, b2, b3}) EXPECT_EQ(ruleOf(b), geometryLine(b->geometry())) << gbToUtf8(code());
        // The preview holds the translated page.
        const std::string preview = readFileBytes(previewPagePath()).value_or("");
        // The page code has Chinese keywords here, the preview the CSS ones, so this match also
        // shows that the translation ran again after the alignment.
        EXPECT_NE(preview.find("left:" + std::to_string(b3->x()) + "px; top:" + std::to_string(b3->y()) + "px;"),
                  std::string::npos)
            << preview;
    }
    QWidget* b1 = nullptr;
    QWidget* b2 = nullptr;
    QWidget* b3 = nullptr;
};

TEST_F(AlignTest, TheToolsUseTheLiveGeometryAndReachTheCodeAndThePreview) {
    // The drawn places plus the group drag: 40 + 30 and 50 + 20, then 120 + 30 and 150 + 20. The
    // boxes from the band would still say 40, 50 and 120, 150.
    ASSERT_EQ(b1->pos(), QPoint(70, 70));
    ASSERT_EQ(b3->pos(), QPoint(150, 170));
    click(kAlignLeftButton);
    for (const QWidget* b : {b1, b2, b3}) EXPECT_EQ(b->x(), 70);
    expectInCode();
    click(kAlignRightButton);  // on 按钮2's right edge, 70 + 100
    // The right edge is 170, so the lefts are 170 - 60, 170 - 100 and 170 - 80.
    EXPECT_EQ(b1->x(), 110);
    EXPECT_EQ(b2->x(), 70);
    EXPECT_EQ(b3->x(), 90);
    expectInCode();
    click(kAlignBottomButton);  // on 按钮3's bottom edge, 170 + 50
    // The bottom edge is 220, so the tops are 220 - 40, 220 - 30 and 220 - 50.
    EXPECT_EQ(b1->y(), 180);
    EXPECT_EQ(b2->y(), 190);
    EXPECT_EQ(b3->y(), 170);
    click(kAlignTopButton);
    for (const QWidget* b : {b1, b2, b3}) EXPECT_EQ(b->y(), 170);
    click(kSameWidthButton);
    for (const QWidget* b : {b1, b2, b3}) EXPECT_EQ(b->width(), 100);
    // Same width leaves the heights alone; the 50 of the third button comes with same size.
    EXPECT_EQ(b1->height(), 40);
    click(kSameSizeButton);
    for (const QWidget* b : {b1, b2, b3}) EXPECT_EQ(b->size(), QSize(100, 50));
    expectInCode();
    // One match for each button: the new size replaced the old one in each element.
    EXPECT_EQ(countOf(code(), gb("宽度:100px")), 3u) << gbToUtf8(code());
    EXPECT_EQ(countOf(code(), gb("高度:50px")), 3u) << gbToUtf8(code());
    // The outlines went with their members.
    const std::array<QPoint, 8> places = outlinePlaces(b3->geometry());
    // List 4 holds the fifth mark, at the bottom right corner, and place 2 is the third button. It
    // stands at 90, 170 and is 100 by 50, so the mark is at 190, 220.
    EXPECT_EQ(marks()[4].at(2), places[4]);
}

TEST_F(AlignTest, TheCurrentMemberShowsItsNewGeometrySoAGridEditKeepsIt) {
    // A press and release without a move makes the button current and keeps the group.
    QTest::mousePress(b2, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(b2, Qt::LeftButton, {}, {5, 5});
    ASSERT_EQ(b2->x(), 230);
    countPreviewWrites();
    const std::string before = code();
    click(kAlignLeftButton);
    // One step: one preview write, one undo.
    EXPECT_EQ(previewWrites, 1);
    const std::string aligned = code();
    // A single undo must take back the change of all three rules together.
    editor->undo();
    EXPECT_EQ(code(), before);
    editor->redo();
    ASSERT_EQ(code(), aligned);
    QTableWidget& grid = *window().高级表格1;
    const QRect r = b2->geometry();
    EXPECT_EQ(r.x(), 70);
    for (const auto& [row, value] : {std::pair{2, r.x()}, {3, r.y()}, {4, r.width()}, {5, r.height()}})
        EXPECT_EQ(grid.item(row, 1)->text().toInt(), value) << row;
    // Row 6 is the caption. Rows left at the old place, 230, could send the button back there with
    // this edit, so the geometry is compared again afterwards.
    typeIntoGrid(grid, 6, "新标题");
    EXPECT_EQ(qobject_cast<QPushButton*>(b2)->text(), QString::fromUtf8("新标题"));
    EXPECT_EQ(b2->geometry(), r);
    expectInCode();
}

TEST_F(AlignTest, ARecaptionedRadioButtonFollowsUnderTheNameThePageGivesIt) {
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        setModes(chinese, true);
        editor->setGbText("");
        QWidget* radio = draw(K::RadioButton, {40, 400}, {140, 420});
        QWidget* box = draw(K::CheckBox, {200, 380}, {300, 400});
        for (QWidget* w : {radio, box}) {
            QTest::mousePress(w, Qt::LeftButton, {}, {3, 3});
            QTest::mouseRelease(w, Qt::LeftButton, {}, {3, 3});
            typeIntoGrid(*window().高级表格1, 6, w == radio ? "甲" : "乙");
        }
        // Generated after the caption change: the page names them by their captions.
        editor->setGbText("");
        regeneratePageAndPreview();
        ASSERT_EQ(countOf(code(), gb("#甲 ")), 1u) << gbToUtf8(code());
        // The band takes in the two new components; the three buttons end well above its top at
        // 370.
        drag({20, 370}, {320, 440});
        click(kAlignTopButton);
        ASSERT_EQ(radio->y(), 380);
        for (const char* caption : {"#甲 {", "#乙 {"}) {
            const std::string c = code();
            const size_t rule = c.find(gb(caption));
            ASSERT_NE(rule, std::string::npos) << caption;
            const std::string top = chinese ? gb("上边:380px;") : std::string("top:380px;");
            // The new top must stand before the brace that closes this very rule. If it is
            // missing, find gives npos, the largest value, and the comparison fails.
            EXPECT_LT(c.find(top, rule), c.find("}", rule)) << caption << "\n" << gbToUtf8(c);
        }
        // The marks and both components go before the next pass, which draws the same kinds at the
        // same places.
        clearGroupSelectionOutlines();
        delete radio;
        delete box;
    }
}

TEST_F(AlignTest, WithoutAGroupNothingMoves) {
    // A band over empty canvas ends the group made in SetUp.
    drag({500, 500}, {510, 510});
    const QRect before = b2->geometry();
    click(kAlignLeftButton);
    click(kSameSizeButton);
    // With the group still there, align left would have put this button at 70 and same size would
    // have made it 50 high.
    EXPECT_EQ(b2->geometry(), before);
}

}  // namespace
}  // namespace tarvel::test
