// The arrow keys reach the designer, as the identifiers 33001 to 33004, only
// while it is active and no editor, grid or combo box outside it has the
// focus; a refused close keeps them, destroying the designer lets them go.
#include "designer_fixture.h"

#include "designer/arrow_hot_keys.h"
#include "platform/controls.h"
#include "platform/hot_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>

namespace tarvel::test {
namespace {

// Drives the arrow keys through a real, active window and records the identifiers the designer
// reports. SetUp places an editor and a button beside the designer in the same host, and press
// gives a widget the focus before sending it a key, because the focused widget decides whether the
// arrows are taken. Each test then compares the recorded identifiers, or the editor, grid, combo
// box or menu that should have kept the key. The last test checks the conversion rules without a
// designer.
class ArrowKeys : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        editor = new QLineEdit(host.get());
        button = new QPushButton("ok", host.get());
        designer->onDesignerWindowCreated();
        designer->新建窗口_画板->hide();  // a page is being designed
        host->show();
        designer->show();
        host->activateWindow();
        // Arrows are delivered only in an active window, so activation must be complete before a
        // test sends a key. A fatal failure here also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        QObject::connect(designer, &DesignerWindow::hotKeyFeedback, [this](int32_t id) { keys.push_back(id); });
    }

    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        target->setFocus();
        QTest::keyClick(target, key, mods);
    }

    // Both widgets are children of host, which deletes them.
    QLineEdit* editor = nullptr;
    QPushButton* button = nullptr;
    std::vector<int> keys;
};

// The focus may be on the canvas or on a plain button beside the designer; both deliver. Left, up,
// right and down give 33001 to 33004 in that order.
TEST_F(ArrowKeys, DeliveredAsIdentifiersWhileDesignerActive) {
    press(button, Qt::Key_Left);
    press(button, Qt::Key_Up);
    press(designer->窗口画板, Qt::Key_Right);
    press(button, Qt::Key_Down);
    EXPECT_EQ(keys, (std::vector<int>{33001, 33002, 33003, 33004}));
}

TEST_F(ArrowKeys, StayWithAFocusedComboBoxOrGrid) {
    auto* combo = new QComboBox(host.get());
    combo->addItems({"a", "b", "c"});
    combo->show();
    press(combo, Qt::Key_Down);
    // The combo box starts at index 0, so index 1 proves that it received the key itself.
    EXPECT_EQ(combo->currentIndex(), 1);
    auto* grid = new QTableWidget(3, 1, host.get());
    grid->show();
    grid->setCurrentCell(0, 0);
    press(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_TRUE(keys.empty());
}

// An open menu, such as the component menu over the canvas, walks its items
// with the arrows; none of them nudges what lies under it.
TEST_F(ArrowKeys, StayWithAnOpenMenu) {
    QMenu menu(host.get());
    QAction* first = menu.addAction("a");
    QAction* second = menu.addAction("b");
    designer->窗口画板->setFocus();
    menu.popup(host->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    // A freshly opened menu has no active item, so the first Down lands on the first item and the
    // next on the second.
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(menu.activeAction(), first);
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(menu.activeAction(), second);
    // The press may reach the widget that had the focus before the menu opened.
    QTest::keyClick(designer->窗口画板, Qt::Key_Down);
    EXPECT_TRUE(keys.empty());
    menu.close();
    // The same press delivers once the menu is closed, which shows that the open menu alone held
    // it back.
    press(designer->窗口画板, Qt::Key_Down);
    EXPECT_EQ(keys, std::vector<int>{33004});
}

TEST_F(ArrowKeys, NotTakenFromEditorsWithModifiersOrOtherKeys) {
    editor->setText("abc");
    editor->setCursorPosition(3);
    press(editor, Qt::Key_Left);
    // The cursor moving from 3 to 2 shows that the editor got the key.
    EXPECT_EQ(editor->cursorPosition(), 2);
    press(button, Qt::Key_Left, Qt::ShiftModifier);
    press(button, Qt::Key_A);
    EXPECT_TRUE(keys.empty());
}

TEST_F(ArrowKeys, NotDeliveredWhileDesignerHiddenOrOnItsStartPage) {
    // The two conditions are tried one at a time: first the start page shown in a visible
    // designer, then the designer hidden with the start page away.
    designer->新建窗口_画板->show();
    press(button, Qt::Key_Left);
    designer->新建窗口_画板->hide();
    designer->hide();
    press(button, Qt::Key_Left);
    EXPECT_TRUE(keys.empty());
}

TEST_F(ArrowKeys, NotDeliveredWhileAnotherWindowIsActive) {
    QWidget other;
    auto* otherButton = new QPushButton("x", &other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    press(otherButton, Qt::Key_Left);
    EXPECT_TRUE(keys.empty());
}

TEST_F(ArrowKeys, RefusedCloseKeepsThemDestroyingTheDesignerFreesThem) {
    EXPECT_FALSE(designer->close());
    // The second attempt shows that the first refusal left nothing half closed.
    EXPECT_FALSE(designer->close());
    EXPECT_TRUE(designer->isVisible());
    EXPECT_TRUE(designer->hotKeys().isRegistered());
    press(button, Qt::Key_Left);
    EXPECT_EQ(keys, (std::vector<int>{33001}));
    delete designer;
    designer = nullptr;
    // Another owner may now take the bare arrows.
    const int32_t other = newWindowHandle();
    // Registers the bare left arrow, virtual key 37 with no modifiers, for a new owner. Getting
    // 33001 back shows that the deleted designer released it.
    const int32_t id = registerHotKey(other, 0, 37, [](int32_t) {});
    EXPECT_EQ(id, 33001);
    // Registrations are shared between owners, so this one is given back at the end.
    unregisterHotKey(other, id);
}

// Identifiers and virtual keys run in step, 33001 for 37 up to 33004 for 40, and anything outside
// gives 0. In nudgeStep y grows downwards, so up (38) is -1, and a key that is no arrow gives no
// movement.
TEST(ArrowKeyRules, VirtualKeysIdentifiersAndEditors) {
    EXPECT_EQ(arrowVirtualKey(Qt::Key_Left), 37);
    EXPECT_EQ(arrowVirtualKey(Qt::Key_Down), 40);
    EXPECT_EQ(arrowVirtualKey(Qt::Key_Home), 0);
    EXPECT_EQ(virtualKeyOfArrowHotKey(33001), 37);
    EXPECT_EQ(virtualKeyOfArrowHotKey(33004), 40);
    EXPECT_EQ(virtualKeyOfArrowHotKey(33005), 0);
    EXPECT_EQ(virtualKeyOfArrowHotKey(33000), 0);
    EXPECT_EQ(nudgeStep(37), QPoint(-1, 0));
    EXPECT_EQ(nudgeStep(38), QPoint(0, -1));
    EXPECT_EQ(nudgeStep(39), QPoint(1, 0));
    EXPECT_EQ(nudgeStep(40), QPoint(0, 1));
    EXPECT_EQ(nudgeStep(13), QPoint());
    QLineEdit line;
    QPushButton push;
    EXPECT_TRUE(keepsArrowKeys(&line));
    EXPECT_FALSE(keepsArrowKeys(&push));
    EXPECT_FALSE(keepsArrowKeys(nullptr));
}

}  // namespace
}  // namespace tarvel::test
