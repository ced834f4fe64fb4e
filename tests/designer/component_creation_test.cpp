// Drawing components on the real designer: naming, records, the property
// grid and the page code in both modes with dynamic generation on and off.
#include "designer/component_creation.h"

#include "designer/component_box.h"
#include "designer/live_component.h"
#include "drawing_fixture.h"
#include "platform/controls.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// The four diagonals of one box must give the same rectangle: from (100, 90) to (40, 50) the left
// is 40, the top 50, the width 100 - 40 = 60 and the height 90 - 50 = 40. Without extent on either
// axis there is no rectangle at all.
TEST(DrawnGeometry, EveryDirectionAndTheTemplateCases) {
    struct Case {
        QPoint from, to;
        std::optional<CanvasRect> expected;
    };
    const Case cases[] = {
        {{40, 50}, {100, 90}, CanvasRect{40, 50, 60, 40}},  {{100, 90}, {40, 50}, CanvasRect{40, 50, 60, 40}},
        {{100, 50}, {40, 90}, CanvasRect{40, 50, 60, 40}},  {{40, 90}, {100, 50}, CanvasRect{40, 50, 60, 40}},
        {{100, 50}, {100, 90}, std::nullopt},                {{100, 50}, {140, 50}, std::nullopt},
        {{7, 7}, {7, 7}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = drawnGeometry(c.from, c.to);
        // Must stop the test on a difference: below, a value in got is taken to mean that expected
        // holds one too.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->left, c.expected->left);
            EXPECT_EQ(got->top, c.expected->top);
            EXPECT_EQ(got->width, c.expected->width);
            EXPECT_EQ(got->height, c.expected->height);
        }
    }
}

TEST_F(DrawingTest, AButtonDrawnBackwardsIsNamedRecordedAndLoaded) {
    setModes(true, false);
    QWidget* b = draw(K::Button, {100, 50}, {40, 90});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry(), QRect(40, 50, 60, 40));
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(tagOf(b), "1");
    EXPECT_EQ(controlText(b), gb("按钮1"));
    const KindModel& m = globals().kind(K::Button);
    EXPECT_EQ(m.counter, 1);
    ASSERT_EQ(m.controls.size(), 1u);
    EXPECT_EQ(m.controls.front(), m.current);
    ASSERT_EQ(m.records.size(), 1u);
    // The fields are joined by "|": name, handle in decimal, kind word, left, top, width, height
    // and caption, then two values of the kind. The rectangle is the normalised one, although the
    // drag ran from right to left.
    EXPECT_EQ(m.records.front(),
              gb("按钮1|") + std::to_string(handleOf(b)) + gb("|按钮|40|50|60|40|按钮1|真|普通按钮"));
    // The grid shows the new button, not the page the press loaded.
    QTableWidget* grid = window().高级表格1;
    EXPECT_EQ(toGb(grid->item(1, 0)->text()), gb("名称"));
    // The value is the kind word 按钮, not the name 按钮1 that the record starts with.
    EXPECT_EQ(toGb(grid->item(1, 1)->text()), gb("按钮"));
    EXPECT_EQ(toGb(grid->item(2, 1)->text()), "40");
    EXPECT_EQ(toGb(grid->item(5, 1)->text()), "40");
    // The tool is spent.
    EXPECT_FALSE(ComponentBox::instance()->isPressed(K::Button));
    // Qt sets this attribute while a widget has a cursor of its own, so false means the tool's
    // cursor was taken off the page, not replaced by another.
    EXPECT_FALSE(designer->窗口画板->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(globals().toolArmed);
    EXPECT_FALSE(globals().canvasPressPending);
    EXPECT_EQ(globals().rubberBandStartX, 0);
    EXPECT_TRUE(overlay()->isHidden());
    EXPECT_EQ(code(), "");  // empty editor, dynamic generation off
}

// Draws two of each kind, so that numbering is seen to run per kind and not over the whole page.
TEST_F(DrawingTest, CountersCaptionsAndRecordsOfEveryKind) {
    setModes(true, false);
    int x = 10;
    for (const K kind : boxOrder()) {
        SCOPED_TRACE(kindInfo(kind).name);
        for (int n = 1; n <= 2; ++n) {
            // The places never overlap: the first spans 20 to 35 and the second 40 to 55
            // downwards, and each kind moves 50 to the right with a width of 30. No press can land
            // on a component drawn earlier.
            QWidget* w = draw(kind, {x, 20 * n}, {x + 30, 20 * n + 15});
            ASSERT_NE(w, nullptr);
            const std::string name = kindWord(kind) + std::to_string(n);
            EXPECT_EQ(liveComponentName(kind, w), name);
            const std::vector<std::string>& records = globals().kind(kind).records;
            ASSERT_EQ(records.size(), static_cast<size_t>(n));
            // The separator belongs to the comparison; without it 按钮1 would also match a record of
            // 按钮12.
            EXPECT_EQ(records.back().substr(0, name.size() + 1), name + "|");
        }
        x += 50;
    }
    EXPECT_EQ(controlText(controlWidget(globals().kind(K::Label).current)), gb("标签2"));
    EXPECT_EQ(controlText(controlWidget(globals().kind(K::RadioButton).current)), gb("单选框2"));
    EXPECT_EQ(controlText(controlWidget(globals().kind(K::CheckBox).current)), gb("选择框2"));
    // A combo box has an entry in this separate list besides its record, and each drawing adds
    // one.
    EXPECT_EQ(globals().comboBoxItemLists, (std::vector<std::string>{gb("组合框1|项目"), gb("组合框2|项目")}));
    const std::string edit = globals().kind(K::EditBox).records.front();
    EXPECT_NE(edit.find(gb("|真|单行输入|1|10")), std::string::npos) << gbToUtf8(edit);
    const std::string table = globals().kind(K::Table).records.front();
    // Sixteen separators make seventeen fields.
    EXPECT_EQ(std::count(table.begin(), table.end(), '|'), 16);
    const std::string label = globals().kind(K::Label).records.front();
    EXPECT_NE(label.find(gb("|标签|")), std::string::npos);
}

// A drag along one axis counts as a click: from (100, 50) to (100, 90) the 40 of height is dropped
// along with the place, and the component stays where its kind's template puts it. Labels and
// tables have different template rectangles.
TEST_F(DrawingTest, AClickOrAOneAxisDragKeepsTheTemplatesRectangle) {
    setModes(true, false);
    QWidget* clicked = draw(K::Label, {300, 200}, {300, 200});
    EXPECT_EQ(clicked->geometry(), QRect(696, 24, 32, 32));
    QWidget* dragged = draw(K::Label, {100, 50}, {100, 90});
    EXPECT_EQ(dragged->geometry(), QRect(696, 24, 32, 32));
    QWidget* table = draw(K::Table, {10, 10}, {200, 10});
    EXPECT_EQ(table->geometry(), QRect(560, 80, 128, 96));
}

TEST_F(DrawingTest, TheListsPaintItemCreatesNothingAndDisarms) {
    setModes(true, true);
    QTest::mouseClick(window().列表模式_标签, Qt::LeftButton);
    chooseInList("画板");
    EXPECT_TRUE(globals().toolArmed);
    drag({20, 20}, {80, 60});
    for (const K kind : boxOrder()) EXPECT_TRUE(globals().kind(kind).controls.empty());
    // The tool is spent even though nothing was made. The pending press stays set, where a drawn
    // button leaves it cleared.
    EXPECT_FALSE(globals().toolArmed);
    EXPECT_EQ(globals().chosenComponentKind, "");
    EXPECT_TRUE(globals().canvasPressPending);
    EXPECT_EQ(code(), "");
    // A kind chosen in the list is drawn like a box entry.
    chooseInList("组合框");
    drag({20, 20}, {80, 40});
    EXPECT_EQ(globals().kind(K::ComboBox).controls.size(), 1u);
}

// Every kind in one mode and switch state: the first into an empty editor,
// the rest through the emitters into the page the first one made.
struct CodeCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits only.
    const char* name;
    bool chinese;
    bool dynamic;
};

class DrawingCode : public DrawingTest, public ::testing::WithParamInterface<CodeCase> {};

// Runs through the kinds on one page, so each drawing after the first meets the code of those
// before it. With generation off the page must not change at any step.
TEST_P(DrawingCode, EveryKindInBothEditorStates) {
    const CodeCase c = GetParam();
    setModes(c.chinese, c.dynamic);
    const std::string rule = c.chinese ? gb("<样式表>") : "<STYLE>";
    int x = 10;
    for (const K kind : boxOrder()) {
        SCOPED_TRACE(kindInfo(kind).name);
        const std::string before = code();
        QWidget* w = draw(kind, {x, 30}, {x + 40, 60});
        ASSERT_NE(w, nullptr);
        x += 50;
        const std::string selector = "#" + liveComponentName(kind, w) + " {";
        if (!c.dynamic) {
            EXPECT_EQ(code(), before);
            continue;
        }
        EXPECT_EQ(countOf(code(), selector), 1u) << gbToUtf8(code());
        // Each drawing brings a style sheet block of its own: the kind with index 0 leaves one,
        // index 1 leaves two. This relies on boxOrder() giving the kinds in the order of their
        // indexes.
        EXPECT_EQ(countOf(code(), rule), static_cast<size_t>(kindIndex(kind) + 1));
    }
    if (c.dynamic) {
        EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawingCode,
                         ::testing::Values(CodeCase{"ChineseDynamic", true, true},
                                           CodeCase{"EnglishDynamic", false, true},
                                           CodeCase{"ChineseStatic", true, false},
                                           CodeCase{"EnglishStatic", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, StaticGenerationLeavesAnExistingPageAlone) {
    setModes(true, true);
    draw(K::Button, {10, 10}, {60, 40});
    const std::string page = code();
    ASSERT_NE(page, "");
    // Switched by the check box in mid-session, with a page already written. Only the code is held
    // back; the label still gets its widget and its record.
    window().动态代码生成_选择框->setChecked(false);
    QWidget* label = draw(K::Label, {100, 10}, {160, 40});
    EXPECT_NE(label, nullptr);
    EXPECT_EQ(code(), page);
    EXPECT_EQ(globals().kind(K::Label).records.size(), 1u);
}

TEST_F(DrawingTest, AnEmptiedEditorGetsTheWholePageAgainInEnglishMode) {
    setModes(false, true);
    draw(K::Button, {10, 10}, {60, 40});
    draw(K::EditBox, {100, 10}, {160, 40});
    const std::string emitted = code();
    // Both components exist still, only their code is gone. The next drawing has to write all
    // three and not just its own, hence two elements before and three after.
    editor->setGbText("");
    draw(K::RectBar, {200, 10}, {260, 40});  // empty editor: the whole page again
    const std::string whole = code();
    // The " {" after the name keeps a longer name with the same start from being counted.
    for (const char* name : {"按钮1", "编辑框1", "矩形条1"})
        EXPECT_EQ(countOf(whole, gb("#") + gb(name) + " {"), 1u) << name;
    EXPECT_EQ(countOf(emitted, gb("<DIV id=")), 2u);
    EXPECT_EQ(countOf(whole, gb("<DIV id=")), 3u);
}

}  // namespace
}  // namespace tarvel::test
