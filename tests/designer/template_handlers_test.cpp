// Typing into a drawn edit box: a single-line box takes no line break.
#include "designer/template_handlers.h"

#include "drawing_fixture.h"
#include "properties/panel_editors.h"
#include "properties/property_grid.h"
#include "properties/property_panel.h"

#include <QPlainTextEdit>
#include <QTest>

namespace tarvel::test {
namespace {

using K = ComponentKind;
using EditBoxTyping = DrawingTest;

// The caret stays after what was typed, so typing goes on where it was.
TEST_F(EditBoxTyping, EnterInASingleLineBoxJoinsTheLinesAndTypingGoesOn) {
    auto* box = qobject_cast<QPlainTextEdit*>(draw(K::EditBox, {200, 150}, {300, 200}));
    ASSERT_NE(box, nullptr);
    box->setPlainText("ab\ncd");
    QTextCursor at = box->textCursor();
    at.setPosition(4);  // after "ab\nc"
    box->setTextCursor(at);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->toPlainText(), "abcd");
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->toPlainText(), "abcxd");
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "hello");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "world");
    EXPECT_EQ(box->toPlainText(), "abcxdhelloworld");
}

// Only a single-line box joins; the others take the Enter as a line break.
TEST_F(EditBoxTyping, EnterInAMultiLineOrPasswordBoxIsTheBoxsOwn) {
    auto* box = qobject_cast<QPlainTextEdit*>(draw(K::EditBox, {200, 150}, {300, 200}));
    ASSERT_NE(box, nullptr);
    for (const char* mode : {"多行输入", "密码方式"}) {
        propertyWidgets().panel->setText(PanelEditor::InputModeCombo, gb(mode));
        box->setPlainText("ab");
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "c");
        EXPECT_EQ(box->toPlainText(), "ab\nc") << mode;
    }
}

}  // namespace
}  // namespace tarvel::test
