// Reading the colour of a screen pixel and the editor's caret position.
#include "platform/screen.h"

#include "platform/code_editor.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(Screen, PixelColourOfAShownWindow) {
    QWidget w;
    w.setAutoFillBackground(true);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor(200, 30, 60));
    w.setPalette(p);
    w.setGeometry(100, 120, 50, 40);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const ScreenColour c = screenPixelColour(w.mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(c.red, 200);
    EXPECT_EQ(c.green, 30);
    EXPECT_EQ(c.blue, 60);
    const ScreenColour outside = screenPixelColour(QPoint(-5000, -5000));
    EXPECT_EQ(outside.red + outside.green + outside.blue, 0);
}

TEST(Screen, CaretPointFollowsTheCaret) {
    CodeEditor editor;
    editor.resize(400, 300);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.setGbText("abc\r\nxyz");
    editor.setCaretPos(0);
    const QPoint start = editor.caretPoint();
    editor.setCaretPos(3);
    const QPoint end = editor.caretPoint();
    editor.setCaretPos(5);
    const QPoint second = editor.caretPoint();
    EXPECT_GT(end.x(), start.x());
    EXPECT_EQ(end.y(), start.y());
    EXPECT_GT(second.y(), start.y());
    EXPECT_EQ(second.x(), start.x());
}

}  // namespace
}  // namespace tarvel
