// "复制组件" and "粘贴组件" chosen from the real component menu.
#include "designer/component_paste.h"

#include "core/component_record.h"
#include "designer/live_component.h"
#include "livecode/preview.h"
#include "menu_fixture.h"

#include <QCursor>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class PasteTest : public MenuTest {
protected:
    void copyOf(QWidget* c) {
        rightPress(c);
        choose("复制组件");
    }
    void pasteAt(QPoint canvasPoint) {
        QCursor::setPos(designer->窗口画板->mapToGlobal(canvasPoint));
        choose("粘贴组件");
    }
    QWidget* last(K kind) const { return controlWidget(globals().kind(kind).controls.back()); }
    static std::vector<std::string> fields(K kind, size_t i) { return recordFields(globals().kind(kind).records.at(i)); }
    static std::string elementLine(bool chinese, const std::string& name) {
        return (chinese ? gb("<定义元素 身份=") : std::string("<DIV id=")) + name + ">\r\n";
    }
};

TEST(PasteAnchors, LeftmostCornerAndBoxCorner) {
    EXPECT_EQ(leftmostCorner({{100, 50, 10, 10}, {40, 200, 10, 10}, {40, 10, 10, 10}}), QPoint(40, 200));
    EXPECT_EQ(leftmostCorner({}), std::nullopt);
    EXPECT_EQ(leftmostCorner({{100000, 5, 1, 1}}), std::nullopt);
    EXPECT_EQ(boxCorner({{100, 50, 10, 10}, {40, 200, 10, 10}}, {0, 0}), QPoint(40, 50));
    EXPECT_EQ(boxCorner({}, {7, 8}), QPoint(7, 8));
}

// Every kind in both modes: a new number, the copied size at the pointer,
// the copied values under its own name, and the page regenerated.
TEST_F(PasteTest, EveryKindInBothModes) {
    for (const bool chinese : {true, false}) {
        for (const K kind : boxOrder()) {
            SCOPED_TRACE(std::string(chinese ? "Chinese " : "English ") + kindInfo(kind).name);
            setModes(chinese, true);
            QWidget* source = draw(kind, {40, 50}, {140, 90});
            ASSERT_NE(source, nullptr);
            const std::vector<std::string> sourceFields = fields(kind, globals().kind(kind).records.size() - 1);
            copyOf(source);
            pasteAt({300, 310});
            QWidget* pasted = last(kind);
            ASSERT_NE(pasted, source);
            const std::string number = std::to_string(globals().kind(kind).counter);
            const std::string name = kindWord(kind) + number;
            EXPECT_EQ(tagOf(pasted), number);
            EXPECT_EQ(pasted->geometry(), QRect(300, 310, source->width(), source->height()));
            EXPECT_TRUE(pasted->isVisible());
            EXPECT_EQ(globals().currentComponentName, name);
            const std::vector<std::string> f = fields(kind, globals().kind(kind).records.size() - 1);
            ASSERT_EQ(f.size(), sourceFields.size());
            EXPECT_EQ(f[0], name);
            EXPECT_EQ(f.back(), sourceFields.back());
            EXPECT_EQ(countOf(code(), elementLine(chinese, name)), 1u) << gbToUtf8(code());
            const std::string pasteCode = code();
            regeneratePageAndPreview();
            EXPECT_EQ(code(), pasteCode);
        }
    }
}

TEST_F(PasteTest, APastedComponentTakesTheCopiedValuesAndItems) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    std::vector<std::string> f = fields(K::Label, 0);
    f[9] = "http://a.example";
    globals().kind(K::Label).records[0] = joinRecordFields(f);
    QWidget* combo = draw(K::ComboBox, {40, 150}, {140, 170});
    globals().comboBoxItemLists.back() = gb("组合框1|甲|乙|");
    copyOf(label);
    pasteAt({300, 50});
    EXPECT_EQ(controlText(last(K::Label)), gb("标签2"));
    EXPECT_EQ(fields(K::Label, 1)[9], "http://a.example");
    copyOf(combo);
    pasteAt({300, 150});
    EXPECT_EQ(globals().comboBoxItemLists.back(), gb("组合框2|甲|乙|"));
    EXPECT_EQ(fields(K::ComboBox, 1)[7], gb("无标题"));
}

// The group keeps its members' distances; after a canvas click the group is
// still what the paste makes, anchored at the box round its corners.
TEST_F(PasteTest, AGroupAcrossKindsKeepsItsOffsets) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {100, 50}, {160, 70});
    QWidget* button = draw(K::Button, {40, 200}, {100, 240});
    drag({10, 10}, {250, 300});
    ASSERT_EQ(globals().kind(K::Button).selected.size(), 1u);
    copyOf(label);
    EXPECT_TRUE(globals().copiedIsGroup);
    pasteAt({300, 300});
    EXPECT_EQ(last(K::Button)->geometry(), QRect(300, 300, 60, 40));
    EXPECT_EQ(last(K::Label)->geometry(), QRect(360, 150, 60, 20));
    EXPECT_EQ(controlText(last(K::Label)), gb("标签2"));
    EXPECT_EQ(countOf(code(), gb("#按钮2 ")), 1u) << gbToUtf8(code());

    drag({500, 500}, {510, 510});  // a click on the empty canvas
    pasteAt({300, 300});
    EXPECT_EQ(last(K::Label)->geometry(), QRect(360, 300, 60, 20));
    EXPECT_EQ(last(K::Button)->geometry(), QRect(300, 450, 60, 40));
    // Pasted again from the same two, and nothing is selected unseen.
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 3u);
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 3u);
    EXPECT_TRUE(globals().kind(K::Label).selected.empty());
    EXPECT_TRUE(isLive(controlRefOf(button)));
}

// A right press on a component outside the group copies that component; on
// a member, the group.
TEST_F(PasteTest, CopyTakesTheRightPressedComponentUnlessItIsAMember) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {100, 50}, {160, 70});
    draw(K::Button, {40, 200}, {100, 240});
    QWidget* edit = draw(K::EditBox, {400, 50}, {480, 80});
    drag({10, 10}, {250, 300});
    ASSERT_EQ(globals().kind(K::Label).selected.size(), 1u);
    copyOf(edit);
    EXPECT_FALSE(globals().copiedIsGroup);
    pasteAt({300, 400});
    EXPECT_EQ(globals().kind(K::EditBox).controls.size(), 2u);
    EXPECT_EQ(last(K::EditBox)->geometry(), QRect(300, 400, 80, 30));
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 1u);
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 1u);

    copyOf(label);
    EXPECT_TRUE(globals().copiedIsGroup);
    pasteAt({300, 300});
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 2u);
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 2u);
    EXPECT_EQ(globals().kind(K::EditBox).controls.size(), 2u);
}

TEST_F(PasteTest, StaticGenerationMakesTheComponentsAndLeavesTheCode) {
    setModes(true, true);
    QWidget* button = draw(K::Button, {40, 50}, {100, 90});
    setModes(true, false);
    const std::string before = code();
    copyOf(button);
    pasteAt({200, 50});
    pasteAt({300, 50});
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 3u);
    EXPECT_EQ(globals().kind(K::Button).records.size(), 3u);
    EXPECT_EQ(controlText(last(K::Button)), gb("按钮3"));
    EXPECT_EQ(code(), before);
}

TEST_F(PasteTest, ACopyWhileThePageIsCurrentCopiesNothing) {
    setModes(true, false);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    QTest::mousePress(label, Qt::LeftButton, {}, {3, 3});
    QTest::mouseRelease(label, Qt::LeftButton, {}, {3, 3});
    drag({300, 300}, {310, 310});
    choose("复制组件");
    pasteAt({200, 200});
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 1u);
}

}  // namespace
}  // namespace tarvel::test
