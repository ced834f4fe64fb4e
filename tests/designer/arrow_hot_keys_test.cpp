// The arrow keys reach the designer only while it is active and no editor
// outside it has the focus; a refused close unregisters them.
#include "designer_fixture.h"

#include "designer/arrow_hot_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tarvel::test {
namespace {

class ArrowKeys : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        editor = new QLineEdit(host.get());
        button = new QPushButton("ok", host.get());
        designer->onDesignerWindowCreated();
        host->show();
        designer->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        QObject::connect(designer, &DesignerWindow::hotKeyPressed, [this](int vk) { keys.push_back(vk); });
    }

    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        target->setFocus();
        QTest::keyClick(target, key, mods);
    }

    QLineEdit* editor = nullptr;
    QPushButton* button = nullptr;
    std::vector<int> keys;
};

TEST_F(ArrowKeys, DeliveredAsVirtualKeysWhileDesignerActive) {
    press(button, Qt::Key_Left);
    press(button, Qt::Key_Up);
    press(designer->窗口画板, Qt::Key_Right);
    press(button, Qt::Key_Down);
    EXPECT_EQ(keys, (std::vector<int>{37, 38, 39, 40}));
}

TEST_F(ArrowKeys, NotTakenFromEditorsWithModifiersOrOtherKeys) {
    editor->setText("abc");
    editor->setCursorPosition(3);
    press(editor, Qt::Key_Left);
    EXPECT_EQ(editor->cursorPosition(), 2);
    press(button, Qt::Key_Left, Qt::ShiftModifier);
    press(button, Qt::Key_A);
    EXPECT_TRUE(keys.empty());
}

TEST_F(ArrowKeys, NotDeliveredWhileDesignerHidden) {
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

TEST_F(ArrowKeys, RefusedCloseUnregisters) {
    EXPECT_FALSE(designer->close());
    EXPECT_TRUE(designer->isVisible());
    EXPECT_FALSE(designer->hotKeys().isRegistered());
    press(button, Qt::Key_Left);
    EXPECT_TRUE(keys.empty());
    registerArrowHotKeys();
    press(button, Qt::Key_Left);
    EXPECT_EQ(keys, (std::vector<int>{37}));
}

TEST(ArrowKeyRules, VirtualKeysAndEditors) {
    EXPECT_EQ(arrowVirtualKey(Qt::Key_Left), 37);
    EXPECT_EQ(arrowVirtualKey(Qt::Key_Down), 40);
    EXPECT_EQ(arrowVirtualKey(Qt::Key_Home), 0);
    QLineEdit line;
    QPushButton push;
    EXPECT_TRUE(keepsArrowKeys(&line));
    EXPECT_FALSE(keepsArrowKeys(&push));
    EXPECT_FALSE(keepsArrowKeys(nullptr));
}

}  // namespace
}  // namespace tarvel::test
