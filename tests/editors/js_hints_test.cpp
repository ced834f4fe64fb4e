// The JavaScript editor's object and member hints on the real editor.
#include "editor_window_fixture.h"
#include "editors/css_js_hint_tables.h"
#include "editors/dialect_hints_hook.h"
#include "platform/text.h"
#include "support/scripted_dialogs.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Drives the JavaScript editor of a started main window and checks its hint list, palette and file
// dialog. Backspace lists members when a full stop precedes the word and objects when none does,
// typed letters match pinyin initials, and a colon opens the palette or asks for a path. The
// editor() helper starts the window first and then loads the hint arrays; without that load,
// letters list nothing. Expected rows are mostly computed from the same arrays in the globals.
class JsHints : public test::EditorWindowTest {
protected:
    CodeEditor& editor() {
        CodeEditor& e = openEditor(&MainWindow::JS_代码编辑框);
        loadJsHintLists();
        return e;
    }
    QListWidget& list() { return *window().JS_语法提示_超级列表框; }
    // The names of a hint array beginning with prefix, once per occurrence.
    static std::vector<std::string> namesWithPrefix(const std::vector<std::string>& names, const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& n : names)
            if (!n.empty() && n.compare(0, prefix.size(), prefix) == 0) out.push_back(fromGb(n).toStdString());
        return out;
    }
};

// Backspace removes the "x" and leaves 取 behind the full stop, which filters the members to 130.
// The choice replaces only 取, so the indentation and "对象." stay.
TEST_F(JsHints, BackspaceAfterAFullStopListsTheMembersAndAChoiceReplacesAfterIt) {
    CodeEditor& e = editor();
    setText(e, "    对象.取x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    const std::vector<std::string> expected = namesWithPrefix(globals().jsTypeMemberHints, gb("取"));
    ASSERT_EQ(expected.size(), 130u);
    EXPECT_EQ(rows(list()), expected);
    EXPECT_EQ(globals().hintMode, gb("退格语法提示属性"));
    choose(list(), "取对象类型");
    EXPECT_EQ(e.utf8Text(), "    对象.取对象类型");
    EXPECT_FALSE(list().isVisible());
}

TEST_F(JsHints, TheNamedHandlersRunTheEditorsHints) {
    CodeEditor& e = editor();
    setText(e, "    对象.取x");
    QTest::keyClick(&e, Qt::Key_Backspace);  // the editor applies it, then its handler runs
    const int listed = list().count();
    ASSERT_GT(listed, 0);
    list().clear();
    // Calls the handler by name with 8, the Backspace character. The text is already shortened, so
    // the emptied list must fill up with the same number of rows.
    onJsEditorCharInput(window(), 8);
    EXPECT_EQ(list().count(), listed);
    const QList<QListWidgetItem*> rows = list().findItems(QString::fromUtf8("取对象类型"), Qt::MatchExactly);
    ASSERT_FALSE(rows.isEmpty());
    list().setCurrentItem(rows.front());
    onJsHintListItemChosen(window());
    EXPECT_EQ(e.utf8Text(), "    对象.取对象类型");
}

// Nothing is left behind the full stop, so there is no beginning to filter by and the whole member
// list appears.
TEST_F(JsHints, BackspaceRightAfterAFullStopListsEveryMember) {
    CodeEditor& e = editor();
    setText(e, "对象.x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(list().count(), 913);
}

// Without a full stop, 文档 is matched against the object names. The two leading blanks are not part
// of the word and survive the choice.
TEST_F(JsHints, BackspaceWithoutAFullStopListsObjectsAndKeepsTheIndentation) {
    CodeEditor& e = editor();
    setText(e, "  文档x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(rows(list()), (std::vector<std::string>{"文档所有cookie", "文档与目标地址关联", "文档地址", "文档与目标地址"}));
    EXPECT_EQ(globals().hintMode, gb("对象语法提示"));
    choose(list(), "文档地址");
    EXPECT_EQ(e.utf8Text(), "  文档地址");
}

TEST_F(JsHints, PinyinLettersListMembersAndAChoiceReplacesOnlyTheLetters) {
    CodeEditor& e = editor();
    setText(e, "x = ");
    QTest::keyClicks(&e, "qdxy");
    // 取对象原始值 and 取对象源码 in every group that has them, in list order.
    std::vector<std::string> expected;
    // Both names have the initials q, d, x, y. A name that occurs in several groups is expected
    // once for each, so duplicates must not be merged.
    for (const std::string& n : globals().jsMemberHints)
        if (n == gb("取对象原始值") || n == gb("取对象源码")) expected.push_back(fromGb(n).toStdString());
    EXPECT_EQ(rows(list()), expected);
    choose(list(), "取对象源码");
    EXPECT_EQ(e.utf8Text(), "x = 取对象源码");
    EXPECT_EQ(globals().jsTypedCount, 0);
}

TEST_F(JsHints, BeforeAnyJavaScriptFileLettersListNothing) {
    // Opens the editor without the editor() helper, so the hint arrays have not been loaded.
    CodeEditor& e = openEditor(&MainWindow::JS_代码编辑框);
    setText(e, "");
    QTest::keyClicks(&e, "qd");
    EXPECT_EQ(list().count(), 0);
    EXPECT_FALSE(list().isVisible());
}

TEST_F(JsHints, ColonOpensTheInertPaletteOrAsksForAPath) {
    CodeEditor& e = editor();
    setText(e, "字体颜色");
    QTest::keyClicks(&e, ":");
    QGroupBox& palette = *window().配色版_JS_分组框;
    ASSERT_TRUE(palette.isVisible());
    // Clicking into the JavaScript chart writes nothing.
    QWidget* chart = palette.findChild<QWidget*>("JS_图片框");
    ASSERT_NE(chart, nullptr);
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(5, 140));
    EXPECT_EQ(e.utf8Text(), "字体颜色:");
    EXPECT_TRUE(palette.isVisible());

    test::DialogScope dialogs;
    dialogs->expectFile(gb("/a/b.png"));
    setText(e, "图片地址");
    QTest::keyClicks(&e, ":");
    // After a path name the colon adds the chosen file in quotes and closes the statement with a
    // semicolon.
    EXPECT_EQ(e.utf8Text(), "图片地址:\"/a/b.png\";");
}

TEST_F(JsHints, BackspaceToABlankHidesTheList) {
    CodeEditor& e = editor();
    setText(e, "");
    // Opens the list first, so that its being hidden after the Backspace down to a blank shows a
    // change.
    QTest::keyClicks(&e, "q");
    ASSERT_TRUE(list().isVisible());
    setText(e, "变量 x");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_FALSE(list().isVisible());
}

}  // namespace
}  // namespace tarvel
