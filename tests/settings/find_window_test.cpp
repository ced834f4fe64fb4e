// The find window on the six dialect editors.
#include "settings/find_window.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvel {
namespace {

// Opens the find window over an editor with known text and checks the selection that each button
// leaves there. The window takes its search range from the active dialect's editor when it opens,
// but looks the editor up again at each click. Positions are byte offsets into the UTF-8 text,
// with a selection given as start and end. When nothing is found the selection must stay and a
// message appears, so those tests queue an answer before they click.
class FindWindow : public test::MainWindowTest {
protected:
    // The find window belongs to the main window and goes first, before the base class ends that
    // window.
    void TearDown() override {
        delete textFindWindow();
        test::MainWindowTest::TearDown();
    }
    // The dialect and the text must be set before the button is pressed, because the range fields
    // are filled from them at opening.
    TextFindWindow& open(const char* dialect, const char* utf8Text) {
        start();
        globals().activeDialect = dialect;
        editorOfDialect(window(), dialect)->setUtf8Text(utf8Text);
        window().工具条1->buttonClicked(10);
        EXPECT_NE(textFindWindow(), nullptr);
        return *textFindWindow();
    }
    static std::pair<int, int> selection(CodeEditor* e) { return {e->selectionStartPos(), e->selectionEndPos()}; }
};

// Two characters of three bytes each make 6, not 2, for both the byte count and the end of the
// range.
TEST_F(FindWindow, CountsTheEditorsUtf8Bytes) {
    TextFindWindow& f = open("CSS", "中文");
    EXPECT_EQ(f.parentWidget(), &window());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("查找窗口"));
    EXPECT_EQ(f.字节数_标签->text(), "6");
    EXPECT_EQ(f.结束编辑框->text(), "6");
    EXPECT_EQ(f.开始编辑框->text(), "0");
    EXPECT_EQ(f.查找方式组合框->currentIndex(), 0);
}

TEST_F(FindWindow, UnknownDialectLeavesTheRangeEmpty) {
    start();
    window().HTML_代码编辑框->setUtf8Text("abc");
    globals().activeDialect = "XYZ";
    // Loaded directly instead of by the toolbar, with no editor behind the dialect name.
    TextFindWindow& again = *loadTextFindWindow();
    EXPECT_TRUE(again.字节数_标签->text().isEmpty());
    again.要查找的_编辑框->setPlainText("a");
    again.查找下一个_按钮->click();  // nothing to search: no crash
    EXPECT_EQ(window().HTML_代码编辑框->selectionEndPos(), window().HTML_代码编辑框->selectionStartPos());
}

// Mode 0 matches case, mode 1 whole words and mode 2 regular expressions, as the searches below
// show. A combo box without a current entry reports -1, which is treated like mode 2.
TEST(FindFlags, ModesMapToOneFlagEach) {
    EXPECT_EQ(findFlagsOfMode(0), 4);
    EXPECT_EQ(findFlagsOfMode(1), 2);
    EXPECT_EQ(findFlagsOfMode(2), 0x200000);
    EXPECT_EQ(findFlagsOfMode(-1), 0x200000);
}

TEST_F(FindWindow, FindTextInTheRangeSelectsTheHit) {
    TextFindWindow& f = open("JS", "abc Abc abc");
    CodeEditor* e = window().JS_代码编辑框;
    f.要查找的_编辑框->setPlainText("Abc");
    f.查找文本_按钮->click();
    // The lower-case abc at 0 is passed over for the hit at 4.
    EXPECT_EQ(selection(e), std::make_pair(4, 7));  // match case
    // The range now starts inside the former hit, and the only text left that resembles it is the
    // lower-case one at 8.
    f.开始编辑框->setText("5");
    {
        test::DialogScope dialogs;
        // The message appears during the click, so its answer has to be waiting beforehand.
        dialogs->expectMessage(DialogAnswer::Ok);
        f.查找文本_按钮->click();  // not in the range: the selection stays, and the user is told
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("找不到要查找的文本！"));
    }
    EXPECT_EQ(selection(e), std::make_pair(4, 7));
    f.查找方式组合框->setCurrentIndex(2);
    f.开始编辑框->setText("0");
    f.要查找的_编辑框->setPlainText("b+c");
    f.查找文本_按钮->click();
    // In "abc" the pattern covers the bytes at 1 and 2, so the end is 3. Using the pattern's own
    // length would give 4.
    EXPECT_EQ(selection(e), std::make_pair(1, 3));  // the regular expression's hit exactly
}

TEST_F(FindWindow, NextAndPreviousStepFromHitToHit) {
    TextFindWindow& f = open("PHP", "ab xab ab");
    CodeEditor* e = window().PHP_代码编辑框;
    // Puts the caret at the start, since stepping continues from the current selection.
    e->selectRange(0, 0);
    f.要查找的_编辑框->setPlainText("ab");
    f.查找下一个_按钮->click();
    EXPECT_EQ(selection(e), std::make_pair(0, 2));
    f.查找下一个_按钮->click();
    // The search goes on from the end of the last hit, and without whole-word mode the "ab" inside
    // "xab" at 4 counts.
    EXPECT_EQ(selection(e), std::make_pair(4, 6));
    f.查找方式组合框->setCurrentIndex(1);  // whole word skips "xab"
    f.查找上一个_按钮->click();
    // Going back starts before the selection at 4 and reaches the word at 0.
    EXPECT_EQ(selection(e), std::make_pair(0, 2));
    f.查找下一个_按钮->click();
    // From 2 onwards the "ab" at 4 has a letter before it and is skipped, so the next whole word
    // is at 7.
    EXPECT_EQ(selection(e), std::make_pair(7, 9));
    {
        test::DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Ok);
        f.查找下一个_按钮->click();  // no more: the selection stays, and the user is told
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("找不到要查找的文本！"));
    }
    EXPECT_EQ(selection(e), std::make_pair(7, 9));
}

TEST_F(FindWindow, NextAndPreviousSelectTheWholeRegularExpressionHit) {
    TextFindWindow& f = open("JS", "xaaay xaay");
    CodeEditor* e = window().JS_代码编辑框;
    e->selectRange(0, 0);
    f.查找方式组合框->setCurrentIndex(2);
    f.要查找的_编辑框->setPlainText("a+");
    f.查找下一个_按钮->click();
    // The three letters at 1 to 3 are taken in one hit, so the next search starts at 4 and finds
    // the two at 7.
    EXPECT_EQ(selection(e), std::make_pair(1, 4));
    f.查找下一个_按钮->click();
    EXPECT_EQ(selection(e), std::make_pair(7, 9));
    f.查找上一个_按钮->click();
    EXPECT_EQ(selection(e), std::make_pair(3, 4)) << "backwards the match starts at the last a before the selection";
    // A selection that no search made shows that a failed search does not move it.
    e->selectRange(5, 6);
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    f.要查找的_编辑框->setPlainText("b+");
    f.查找上一个_按钮->click();
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(selection(e), std::make_pair(5, 6));
}

TEST_F(FindWindow, LineBreaksAreSearchedAsTheEditorsCrlf) {
    TextFindWindow& f = open("ASP", "x\r\ny");
    // The find box holds "\n" where the editor holds "\r\n". The break is widened before
    // searching, so the hit covers four bytes, 0 to 4.
    f.要查找的_编辑框->setPlainText("x\ny");
    f.查找文本_按钮->click();
    EXPECT_EQ(selection(window().ASP_代码编辑框), std::make_pair(0, 4));
}

TEST_F(FindWindow, ButtonsSearchTheDialectActiveAtTheClick) {
    TextFindWindow& f = open("HTML", "aaaaaaaaaa");
    // One find window stays open throughout while the active dialect changes under it.
    for (const char* d : {"HTML", "CSS", "JS", "ASP", "VS", "PHP"}) {
        SCOPED_TRACE(d);
        CodeEditor* e = editorOfDialect(window(), d);
        e->setUtf8Text("zz target");
        e->selectRange(0, 0);
        globals().activeDialect = d;
        f.要查找的_编辑框->setPlainText("target");
        f.查找下一个_按钮->click();
        // "target" starts after the two letters and the space, at 3, and its six bytes end at 9.
        EXPECT_EQ(selection(e), std::make_pair(3, 9));
    }
    EXPECT_EQ(f.结束编辑框->text(), "10");  // filled once, at opening
}

}  // namespace
}  // namespace tarvel
