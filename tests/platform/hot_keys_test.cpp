// Hot keys: numbering, exact modifiers, reports wherever the focus is, unregistering.
#include "platform/hot_keys.h"

#include "platform/code_editor.h"
#include "platform/controls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace tarvel {
namespace {

class HotKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(button = new QPushButton("b"));
        layout->addWidget(editor = new CodeEditor);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        owner = newWindowHandle();
        for (int vk = 37; vk <= 40; ++vk)
            ids.push_back(registerHotKey(owner, 0, vk, [this](int32_t id) { reports.push_back(id); }));
    }
    void TearDown() override {
        for (int32_t id : ids) unregisterHotKey(owner, id);
    }
    QWidget window;
    QPushButton* button = nullptr;
    CodeEditor* editor = nullptr;
    int32_t owner = 0;
    std::vector<int32_t> ids;
    std::vector<int32_t> reports;
};

TEST_F(HotKeysTest, NumberedInRegistrationOrder) {
    EXPECT_EQ(ids, (std::vector<int32_t>{33001, 33002, 33003, 33004}));
    // The same key and modifiers cannot be held twice.
    EXPECT_EQ(registerHotKey(newWindowHandle(), 0, 37, [](int32_t) {}), 0);
    EXPECT_EQ(registerHotKey(owner, 0, 0xFFFF, [](int32_t) {}), 0);
}

TEST_F(HotKeysTest, ReportsBareKeysOnlyAndTakesThemFromPlainWidgets) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Left);
    QTest::keyClick(button, Qt::Key_Down);
    QTest::keyClick(button, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(button, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(reports, (std::vector<int32_t>{33001, 33004}));
}

TEST_F(HotKeysTest, ReportedInAnEditorWhichKeepsItsArrows) {
    editor->setGbText("abc");
    editor->setCaretPos(1);
    editor->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(reports, (std::vector<int32_t>{33003}));
    EXPECT_EQ(editor->caretPos(), 2);
}

TEST_F(HotKeysTest, UnregisteringStopsReports) {
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_TRUE(unregisterHotKey(owner, 33001));
    EXPECT_FALSE(unregisterHotKey(owner, 33001));
    QTest::keyClick(button, Qt::Key_Up);
    QTest::keyClick(button, Qt::Key_Left);  // reaches the button, which moves the focus on
    EXPECT_EQ(reports, (std::vector<int32_t>{33002}));
    EXPECT_NE(QApplication::focusWidget(), button);
}

}  // namespace
}  // namespace tarvel
