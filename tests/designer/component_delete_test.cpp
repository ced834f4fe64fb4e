// "删除组件" chosen from the component menu of the real designer.
#include "designer/component_lock.h"
#include "designer/live_component.h"
#include "menu_fixture.h"
#include "platform/controls.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QMenu>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class DeleteTest : public MenuTest {
protected:
    void chooseDelete() { choose("删除组件"); }
    void deleteByMenu(QWidget* c) {
        rightPress(c);
        chooseDelete();
    }
};

TEST_F(DeleteTest, DeletesExactlyThatComponentsControlRecordAndCode) {
    setModes(true, true);
    QWidget* one = draw(K::Button, {40, 50}, {100, 90});
    globals().kind(K::Button).counter = 11;
    QWidget* twelve = draw(K::Button, {200, 50}, {260, 90});
    ASSERT_EQ(tagOf(twelve), "12");
    auto& records = globals().kind(K::Button).records;
    std::swap(records[0], records[1]);  // 按钮12's record first
    const std::string before = code();
    ASSERT_EQ(countOf(before, gb("#按钮1 ")), 1u);
    const QPointer<QWidget> gone = one;
    deleteByMenu(one);
    EXPECT_TRUE(gone.isNull());
    ASSERT_EQ(globals().kind(K::Button).controls.size(), 1u);
    EXPECT_EQ(controlWidget(globals().kind(K::Button).controls[0]), twelve);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, records[0].find('|')), gb("按钮12"));
    EXPECT_EQ(countOf(code(), gb("#按钮1 ")), 0u);
    EXPECT_EQ(countOf(code(), gb("#按钮12 ")), 1u);
    EXPECT_EQ(countOf(code(), gb("\"按钮12\"")), countOf(before, gb("\"按钮12\"")));
    EXPECT_EQ(countOf(code(), gb("\"按钮1\"")), 0u);
    EXPECT_EQ(toGb(window().高级表格1->item(1, 1)->text()), gb("窗口"));
    for (QWidget* grip : designer->画板) EXPECT_TRUE(grip->isHidden());
    // A second delete finds nothing; the counter never goes back.
    chooseDelete();
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 1u);
    EXPECT_EQ(globals().kind(K::Button).counter, 12);
}

TEST_F(DeleteTest, ALockedComponentIsRefused) {
    setModes(true, true);
    QWidget* b = draw(K::Button, {40, 50}, {100, 90});
    setMousePointer(b, kLockedMousePointer);
    const std::string before = code();
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    deleteByMenu(b);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("本组件已锁定！\r\n请解锁后在进行删除。"));
    EXPECT_TRUE(isLive(globals().kind(K::Button).controls.at(0)));
    EXPECT_EQ(globals().kind(K::Button).records.size(), 1u);
    EXPECT_EQ(code(), before);
}

TEST_F(DeleteTest, AComboBoxTakesItsItemListAndStaticGenerationKeepsTheCode) {
    setModes(false, true);
    QWidget* combo = draw(K::ComboBox, {40, 50}, {140, 70});
    draw(K::CheckBox, {40, 150}, {140, 170});
    QWidget* edit = draw(K::EditBox, {240, 150}, {340, 170});
    ASSERT_EQ(globals().comboBoxItemLists.size(), 1u);
    const size_t checkRecords = globals().kind(K::CheckBox).records.size();
    deleteByMenu(combo);
    EXPECT_TRUE(globals().comboBoxItemLists.empty());
    EXPECT_TRUE(globals().kind(K::ComboBox).records.empty());
    EXPECT_EQ(globals().kind(K::CheckBox).records.size(), checkRecords);
    EXPECT_EQ(countOf(code(), "<SELECT "), 0u);
    window().动态代码生成_选择框->setChecked(false);
    const std::string before = code();
    deleteByMenu(edit);
    EXPECT_TRUE(globals().kind(K::EditBox).controls.empty());
    EXPECT_EQ(code(), before);
}

TEST_F(DeleteTest, ARadioButtonRenamedAwayFromItsKindWordIsStillDeleted) {
    setModes(true, false);
    QWidget* radio = draw(K::RadioButton, {40, 50}, {140, 70});
    setControlText(radio, gb("男"));
    deleteByMenu(radio);
    EXPECT_TRUE(globals().kind(K::RadioButton).controls.empty());
    EXPECT_TRUE(globals().kind(K::RadioButton).records.empty());
}

}  // namespace
}  // namespace tarvel::test
