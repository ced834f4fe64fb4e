// The CSS editor's property and value hints on the real editor.
#include "editor_window_fixture.h"
#include "editors/css_js_hint_tables.h"
#include "editors/dialect_hints_hook.h"
#include "platform/text.h"
#include "support/scripted_dialogs.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel {
namespace {

// Presses real keys in the CSS editor and checks the hint list, the colour palette and the editor
// text that result. A test puts down a line, types or deletes one character behind it, reads the
// rows offered and often chooses one, then compares the whole text, so a misplaced replacement
// shows up as well. What carries over from key to key lies in globals(): the letters typed so far,
// their count and the hint mode. The fixture loads the property names before the first key is
// pressed.
class CssHints : public test::EditorWindowTest {
protected:
    CodeEditor& editor() {
        CodeEditor& e = openEditor(&MainWindow::CSS_代码编辑框);
        loadCssPropertyHints();
        return e;
    }
    QListWidget& list() { return *window().CSS_语法提示_超级列表框; }
    QGroupBox& palette() { return *window().配色版_CSS_分组框; }
};

// The letters are the pinyin initials of the name: bian kuang kuan du gives bkkd. The choice takes
// the place of those four letters alone, so the brace and line break before them stay, and the
// collected letters and their count start again from nothing.
TEST_F(CssHints, PinyinLettersListThePropertyAndAChoiceReplacesOnlyThem) {
    CodeEditor& e = editor();
    setText(e, "a{\r\n");
    QTest::keyClicks(&e, "bkkd");
    ASSERT_EQ(rows(list()), std::vector<std::string>{"边框宽度"});
    EXPECT_TRUE(list().isVisible());
    choose(list(), "边框宽度");
    EXPECT_EQ(e.utf8Text(), "a{\r\n边框宽度");
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(globals().cssTypedLetters.empty());
    EXPECT_EQ(globals().cssTypedCount, 0);
    // The next letter starts a sequence of its own.
    QTest::keyClicks(&e, ":1px;g");
    // The p and x of 1px were typed as well, yet only the g after the semicolon counts.
    EXPECT_EQ(globals().cssTypedLetters, std::vector<std::string>{"g"});
    const std::vector<std::string> g = rows(list());
    EXPECT_EQ(g.front(), "规定边框图片");
    // Two rows are right here, because the list of property names itself holds this name twice.
    EXPECT_EQ(std::count(g.begin(), g.end(), "高度"), 2);
}

TEST_F(CssHints, TheListsNamedHandlerWritesTheChosenRow) {
    CodeEditor& e = editor();
    setText(e, "a{\r\n");
    QTest::keyClicks(&e, "bkkd");
    ASSERT_EQ(rows(list()), std::vector<std::string>{"边框宽度"});
    list().setCurrentRow(0);
    // Calls the handler directly on the current row, so the row must be set first.
    onCssHintListItemChosen(window());
    EXPECT_EQ(e.utf8Text(), "a{\r\n边框宽度");
    EXPECT_FALSE(list().isVisible());
}

// The k after the blank starts a new word, so a and b drop out of the letters. They stay in the
// text, and the choice must not overwrite them.
TEST_F(CssHints, LettersTypedApartCountAsTheirOwnWord) {
    CodeEditor& e = editor();
    setText(e, "");
    QTest::keyClicks(&e, "ab kd");
    EXPECT_EQ(globals().cssTypedLetters, (std::vector<std::string>{"k", "d"}));
    ASSERT_GT(list().count(), 0);
    choose(list(), list().item(0)->text().toStdString());
    EXPECT_EQ(e.utf8Text().substr(0, 3), "ab ");
}

// None of these characters adds to the letters or clears them, not even the blank or the
// semicolon. A new word begins only with the next lower-case letter, as in "ab kd" above.
TEST_F(CssHints, UpperCaseDigitsBlanksAndSemicolonsLeaveTheLettersAlone) {
    CodeEditor& e = editor();
    setText(e, "");
    QTest::keyClicks(&e, "b");
    const std::vector<std::string> before = rows(list());
    QTest::keyClicks(&e, "K1 ;");
    EXPECT_EQ(globals().cssTypedLetters, std::vector<std::string>{"b"});
    EXPECT_EQ(globals().cssTypedCount, 1);
    EXPECT_EQ(rows(list()), before);
}

TEST_F(CssHints, ColonAfterAColourPropertyOpensThePalette) {
    CodeEditor& e = editor();
    // The second line has a finished declaration in front: the property is what follows the last
    // semicolon.
    for (const char* line : {"边框颜色", "宽度:1px;颜色查询表"}) {
        setText(e, line);
        // Both are set to the opposite of what is expected, or the second pass could succeed on
        // what the first one left behind.
        palette().hide();
        list().show();
        QTest::keyClicks(&e, ":");
        EXPECT_TRUE(palette().isVisible()) << line;
        EXPECT_FALSE(list().isVisible()) << line;
    }
}

TEST_F(CssHints, ColonAfterBorderStyleListsItsTenValuesAndAChoiceGoesAfterTheColon) {
    CodeEditor& e = editor();
    // The caret goes before the closing line break, at the byte length of the text ahead of it: 4
    // bytes for the brace part and 4 characters of 3 bytes in UTF-8, 16 in all.
    setText(e, "a{\r\n边框样式\r\n}", static_cast<int>(std::string("a{\r\n边框样式").size()));
    QTest::keyClicks(&e, ":");
    ASSERT_EQ(list().count(), 10);
    EXPECT_EQ(rows(list()).front(), "无轮廓");
    EXPECT_EQ(rows(list()).back(), "凸边轮廓");
    choose(list(), "实线轮廓");
    EXPECT_EQ(e.utf8Text(), "a{\r\n边框样式:实线轮廓\r\n}");
}

TEST_F(CssHints, ColonAfterAPropertyWithoutValuesListsNothing) {
    CodeEditor& e = editor();
    setText(e, "宽度");
    QTest::keyClicks(&e, ":");
    // The list must be empty, and the colon still goes into the text as typed.
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(e.utf8Text(), "宽度:");
}

TEST_F(CssHints, ColonAfterAPathPropertyInsertsTheQuotedPath) {
    CodeEditor& e = editor();
    test::DialogScope dialogs;
    dialogs->expectFile(gb("/图片/a\"b.png"));
    setText(e, "宽度:1px;背景图片");
    QTest::keyClicks(&e, ":");
    ASSERT_EQ(dialogs->files.size(), 1u);
    EXPECT_EQ(dialogs->files[0].title, gb("请选择：您要添加的媒体文件！"));
    // Each Chinese character becomes its three UTF-8 bytes in percent form, 图 being %E5%9B%BE. The
    // quote in the file name becomes %22, as a bare one would end the quoted path early. Slashes
    // and the dot stay.
    EXPECT_EQ(e.utf8Text(), "宽度:1px;背景图片:\"/%E5%9B%BE%E7%89%87/a%22b.png\";");
}

TEST_F(CssHints, CancelledPathDialogInsertsNothingAndAnIndentedWordAsksNoFile) {
    CodeEditor& e = editor();
    test::DialogScope dialogs;
    dialogs->expectFile(std::nullopt);
    setText(e, "背景图片");
    QTest::keyClicks(&e, ":");
    EXPECT_EQ(e.utf8Text(), "背景图片:");
    // With a blank before it the word is no path word: its values are listed.
    setText(e, "a; 背景图片");
    QTest::keyClicks(&e, ":");
    // The one dialog counted is the cancelled one from before; the second colon asked for none.
    EXPECT_EQ(dialogs->files.size(), 1u);
    EXPECT_EQ(list().count(), 6);
}

TEST_F(CssHints, BackspaceAfterASemicolonListsEveryPropertyName) {
    CodeEditor& e = editor();
    // The x is there to be deleted. That leaves the caret right behind the semicolon with no
    // fragment to match, so all 246 names are listed, repeats included.
    setText(e, "宽度:1px;x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(list().count(), 246);
    EXPECT_EQ(globals().hintMode, gb("退格语法提示属性"));
}

TEST_F(CssHints, BackspaceInAPropertyNameListsNamesAndAChoiceReplacesTheFragment) {
    CodeEditor& e = editor();
    setText(e, "宽度:1px; 边框样x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(rows(list()), std::vector<std::string>{"边框样式"});
    choose(list(), "边框样式");
    // Only the three characters of the fragment are replaced; the blank after the semicolon stays.
    EXPECT_EQ(e.utf8Text(), "宽度:1px; 边框样式");
}

TEST_F(CssHints, BackspaceInAValueListsMatchingValuesAndAChoiceReplacesTheFragment) {
    CodeEditor& e = editor();
    setText(e, "边框样式:实x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    // The fragment 实 is left after the colon and narrows the ten border styles to one.
    ASSERT_EQ(rows(list()), std::vector<std::string>{"实线轮廓"});
    EXPECT_EQ(globals().hintMode, gb("退格语法提示值"));
    EXPECT_FALSE(palette().isVisible());
    choose(list(), "实线轮廓");
    EXPECT_EQ(e.utf8Text(), "边框样式:实线轮廓");
}

TEST_F(CssHints, AValueListWhosePropertyWasPastedOverReplacesNothing) {
    CodeEditor& e = editor();
    setText(e, "边框样式:实x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    ASSERT_EQ(rows(list()), std::vector<std::string>{"实线轮廓"});
    e.insertGbAt(0, "a;");  // a paste raises no character event
    e.setCaretPos(e.byteLength());
    choose(list(), "实线轮廓");
    // The two pasted bytes moved the fragment away from the place noted for it. The choice
    // therefore goes in at the caret and 实 stays in front of it, which doubles that character.
    EXPECT_EQ(e.utf8Text(), "a;边框样式:实实线轮廓");
}

TEST_F(CssHints, AColonValueListWhosePropertyWasPastedOverGoesInAtTheCaret) {
    CodeEditor& e = editor();
    setText(e, "边框样式");
    QTest::keyClicks(&e, ":");
    ASSERT_EQ(list().count(), 10);
    e.insertGbAt(0, "a;");
    e.setCaretPos(e.byteLength());
    choose(list(), "实线轮廓");
    // No fragment was typed after the colon here, so going in at the caret gives the same line a
    // replacement would.
    EXPECT_EQ(e.utf8Text(), "a;边框样式:实线轮廓");
}

TEST_F(CssHints, BackspaceValueListsForKeysOutsideThePropertyList) {
    CodeEditor& e = editor();
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    // Deleting the x leaves nothing after the colon, so the full set of values is listed. The
    // table line for 过渡 ends in a comma, but no empty row may come of it.
    for (const Case& c : {Case{"点状线条:x", {"虚线", "波浪线"}}, Case{"背景图片区域:x", {" \\\\\\这个还没有翻译"}},
                          Case{"a:b;过渡:x", {"所有过渡", "指定过渡", "不指定过渡"}}}) {
        setText(e, c.text);
        QTest::keyClick(&e, Qt::Key_Backspace);
        EXPECT_EQ(rows(list()), c.values) << c.text;
    }
}

TEST_F(CssHints, BackspaceIntoAColourValueShowsThePalette) {
    CodeEditor& e = editor();
    setText(e, "字体颜色:#Fx");
    QTest::keyClick(&e, Qt::Key_Backspace);
    // A colour property offers the palette instead of rows, but the mode is still the one for
    // values.
    EXPECT_TRUE(palette().isVisible());
    EXPECT_EQ(globals().hintMode, gb("退格语法提示值"));
}

TEST_F(CssHints, BackspaceToTheLineStartOrABlankHidesTheList) {
    CodeEditor& e = editor();
    // The first text leaves an empty line, the second a caret right behind a blank.
    for (const char* text : {"x", "a x"}) {
        setText(e, "");
        QTest::keyClicks(&e, "b");
        ASSERT_TRUE(list().isVisible());
        setText(e, text);
        // A made-up mode shows that this Backspace leaves the mode untouched.
        globals().hintMode = "mode";
        QTest::keyClick(&e, Qt::Key_Backspace);
        EXPECT_FALSE(list().isVisible()) << text;
        EXPECT_EQ(globals().hintMode, "mode");
    }
}

TEST_F(CssHints, WithHintsOffNothingHappens) {
    CodeEditor& e = editor();
    globals().hintsEnabled = false;
    setText(e, "");
    QTest::keyClicks(&e, "bkkd");
    // With hints off the letters are not even collected, so nothing is left over for a later key
    // to build on.
    EXPECT_TRUE(globals().cssTypedLetters.empty());
    EXPECT_FALSE(list().isVisible());
}

}  // namespace
}  // namespace tarvel
