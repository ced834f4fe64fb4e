// Comment out and uncomment on the code editors, and the menu "功能" on the
// active dialect's editor.
#include "app/edit_commands.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// "^" marks the caret, "[" and "]" a selection; the markers are not text.
void load(CodeEditor& e, std::string marked) {
    // Without a marker both stay -1 and reach selectRange() like that, so a marked text needs at
    // least one marker.
    int start = -1, end = -1;
    for (size_t i = 0; i < marked.size();) {
        const char c = marked[i];
        // Offsets count UTF-8 bytes of the text without markers. In "a\r\n[b\r\nc]" the "[" is
        // found at 3 and erased, after which the "]" is found at 7, giving the range 3 to 7. The
        // index stays put after an erase because the next byte has moved into its place.
        if (c == '^' || c == '[' || c == ']') {
            (c == ']' ? end : start) = static_cast<int>(i);
            // A caret is a selection whose two ends are equal.
            if (c == '^') end = start;
            marked.erase(i, 1);
        } else {
            ++i;
        }
    }
    e.setUtf8Text(marked);
    e.selectRange(start, end);
}

struct CommentCase {
    const char* name;
    const char* before;  // UTF-8 with markers
    const char* after;
};

// The comment covers whole lines, however little of them is selected, but a selection ending at a
// line start leaves that line out. When the last line has no line break, "-->" follows its text
// directly, as in "b-->"; a text of a single line still gets "-->" on a line of its own.
const CommentCase kHtmlCases[] = {
    {"caret on a middle line", "a\r\nb^b\r\nc", "a\r\n<!--\r\nbb\r\n-->\r\nc"},
    {"caret on the first line", "a^a\r\nb", "<!--\r\naa\r\n-->\r\nb"},
    {"only line, no line break", "^x", "<!--\r\nx\r\n-->"},
    {"last line without line break", "a\r\nb^", "a\r\n<!--\r\nb-->"},
    {"selection over lines 3 to 5", "0\r\n1\r\n2\r\n[3\r\n4\r\n5]\r\n6",
     "0\r\n1\r\n2\r\n<!--\r\n3\r\n4\r\n5\r\n-->\r\n6"},
    {"selection ending at a line start", "[a\r\n]b\r\nc", "<!--\r\na\r\nb\r\n-->\r\nc"},
    {"one-line selection", "a\r\nb[b]b\r\nc", "a\r\n<!--\r\nbbb\r\n-->\r\nc"},
    {"Chinese text and an address", "<定义元素>\r\n<a href=\"http://x/\">中^文</a>",
     "<定义元素>\r\n<!--\r\n<a href=\"http://x/\">中文</a>-->"},
};

const CommentCase kScriptCases[] = {
    {"caret", "a^\r\nb", "//a\r\nb"},
    {"one-line selection", "x\r\n[ab]\r\ny", "x\r\n//ab\r\ny"},
    {"several lines", "[a\r\nb\r\nc]\r\nd", "/*a\r\nb\r\nc*/\r\nd"},
    {"last line", "x\r\n^y", "x\r\n//y"},
    {"indented code", "  左边: 1;^", "//  左边: 1;"},
    {"a line with an address", "a = 'http://x';^", "//a = 'http://x';"},
};

TEST(CommentOut, HtmlLinesAndTheRoundTrip) {
    CodeEditor e;
    for (const CommentCase& c : kHtmlCases) {
        SCOPED_TRACE(c.name);
        load(e, c.before);
        const std::string original = e.utf8Text();
        // Commenting out clears this flag, so it has to be set again for each case.
        globals().htmlEditorMouseReleased = true;
        commentOutHtmlLines(e);
        EXPECT_EQ(e.utf8Text(), c.after);
        EXPECT_FALSE(globals().htmlEditorMouseReleased);
        // uncommentHtmlLines() works on the selection and does nothing without one, so the new
        // marker lines must be selected too.
        e.selectAll();
        uncommentHtmlLines(e);
        EXPECT_EQ(e.utf8Text(), original);
    }
}

// The flag is used up by a successful call: the first call finds it false and does nothing, the
// second comments and clears it, and the third does nothing again.
TEST(CommentOut, HtmlWaitsForAReleaseInTheEditor) {
    CodeEditor e;
    load(e, "a\r\nb^");
    globals().htmlEditorMouseReleased = false;
    commentOutHtmlLines(e);
    EXPECT_EQ(e.utf8Text(), "a\r\nb");
    globals().htmlEditorMouseReleased = true;
    commentOutHtmlLines(e);
    const std::string once = e.utf8Text();
    EXPECT_NE(once, "a\r\nb");
    commentOutHtmlLines(e);  // no release in between
    EXPECT_EQ(e.utf8Text(), once);
}

TEST(CommentOut, OneUndoTakesTheWholeCommentBack) {
    CodeEditor e;
    load(e, "a\r\n[b\r\nc]");
    globals().htmlEditorMouseReleased = true;
    commentOutHtmlLines(e);
    // The opening and closing markers must form one undo step; otherwise this single undo would
    // leave one of them in the text.
    e.undo();
    EXPECT_EQ(e.utf8Text(), "a\r\nb\r\nc");
}

TEST(CommentOut, ScriptLinesAndTheRoundTrip) {
    CodeEditor e;
    for (const CommentCase& c : kScriptCases) {
        SCOPED_TRACE(c.name);
        load(e, c.before);
        // Line numbers are kept instead of byte offsets because the inserted markers shift the
        // offsets, while the number of lines stays the same.
        const int first = e.lineOfPosition(e.selectionStartPos());
        const int last = e.lineOfPosition(e.selectionEndPos());
        const std::string original = e.utf8Text();
        commentOutScriptLines(e);
        EXPECT_EQ(e.utf8Text(), c.after);
        e.selectRange(e.lineStartPos(first), first == last ? e.lineStartPos(first) : e.lineEndPos(last));
        uncommentScriptLines(e);
        EXPECT_EQ(e.utf8Text(), original);
    }
}

TEST(Uncomment, ScriptLinesLoseOnlyWhatCommentOutWrites) {
    struct Row { const char* line; const char* expected; };
    const Row rows[] = {
        {"x = 1; // note", "x = 1; // note"},
        {"a = 'http://x';", "a = 'http://x';"},
        {"  //x", "  x"},
        {"/*a*/", "a"},
        {"/* a", " a"},
        {"b */  ", "b   "},
        {"//", ""},
        {"颜色: 红色; /* 注释 */ 宽度: 1;", "颜色: 红色; /* 注释 */ 宽度: 1;"},
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(uncommentScriptLine(gb(r.line)), gb(r.expected)) << r.line;
}

TEST(Uncomment, HtmlLinesLoseOnlyTheMarkers) {
    struct Row { const char* line; std::optional<const char*> expected; };
    // No value means that the line is dropped together with its break, as for a line holding just
    // a marker. An empty string is different: a line that was already empty stays.
    const Row rows[] = {
        {"<!--", std::nullopt},
        {"  -->\t", std::nullopt},
        {"<p>段落</p><!-- 注释 -->", "<p>段落</p> 注释 "},
        {"<a href=\"http://x/\">", "<a href=\"http://x/\">"},
        {"<!--b", "b"},
        {"", ""},
    };
    for (const Row& r : rows) {
        const std::optional<std::string> got = uncommentHtmlLine(gb(r.line));
        // This has to hold before the expected value is dereferenced below.
        ASSERT_EQ(got.has_value(), r.expected.has_value()) << r.line;
        if (got) {
            EXPECT_EQ(*got, gb(*r.expected)) << r.line;
        }
    }
}

TEST(Uncomment, HtmlWithoutSelectionChangesNothing) {
    CodeEditor e;
    load(e, "<!--\r\na^\r\n-->");
    uncommentHtmlLines(e);
    EXPECT_EQ(e.utf8Text(), "<!--\r\na\r\n-->");
}

TEST(Uncomment, HtmlKeepsLinesOutsideTheSelection) {
    CodeEditor e;
    // The selection holds the second "<!--", the bold line and the first "-->". The two marker
    // lines vanish, while the outer "<!--" and "y-->" keep their markers.
    load(e, "<!--\r\n[<!--\r\n<b>x</b>\r\n-->]\r\ny-->");
    uncommentHtmlLines(e);
    EXPECT_EQ(e.utf8Text(), "<!--\r\n<b>x</b>\r\ny-->");
}

TEST(Uncomment, ScriptWithoutSelectionTakesTheCaretLine) {
    CodeEditor e;
    load(e, "//a\r\n//b^\r\n//c");
    uncommentScriptLines(e);
    EXPECT_EQ(e.utf8Text(), "//a\r\nb\r\n//c");
}

using EditMenu = test::MainWindowTest;

void choose(MainWindow& w, const char* item) {
    // The first action whose whole text matches is triggered and ends the search; getting past the
    // loop means that the menu has no such item.
    for (QAction* a : w.功能菜单->actions())
        if (a->text() == QString::fromUtf8(item)) return a->trigger();
    FAIL() << item;
}

TEST_F(EditMenu, CommentsFollowTheActiveDialect) {
    MainWindow& w = start();
    struct Row { const char* dialect; CodeEditor* editor; const char* after; };
    // CSS and JS get "//". With PHP, or with no active dialect, commenting out leaves the text as
    // it was, and uncommenting must not alter it either.
    const Row rows[] = {
        {"CSS", w.CSS_代码编辑框, "//a"},
        {"JS", w.JS_代码编辑框, "//a"},
        {"PHP", w.PHP_代码编辑框, "a"},
        {"", w.HTML_代码编辑框, "a"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dialect);
        globals().activeDialect = r.dialect;
        load(*r.editor, "a^");
        choose(w, "屏蔽");
        EXPECT_EQ(r.editor->utf8Text(), r.after);
        choose(w, "解除屏蔽");
        EXPECT_EQ(r.editor->utf8Text(), "a");
    }
}

TEST_F(EditMenu, HtmlCommentOutAfterALeftReleaseInTheEditor) {
    MainWindow& w = start();
    w.show();
    w.HTML_代码编辑框->show();
    globals().activeDialect = "HTML";
    load(*w.HTML_代码编辑框, "a^");
    globals().htmlEditorMouseReleased = false;
    choose(w, "屏蔽");
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), "a");
    // A right click must leave the flag false; the left click after it is what allows the HTML
    // comment.
    QTest::mouseClick(w.HTML_代码编辑框->viewport(), Qt::RightButton, {}, QPoint(200, 5));
    EXPECT_FALSE(globals().htmlEditorMouseReleased);
    QTest::mouseClick(w.HTML_代码编辑框->viewport(), Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_TRUE(globals().htmlEditorMouseReleased);
    // The click may have moved the caret, so it is put back on the line to be commented.
    w.HTML_代码编辑框->selectRange(0, 0);
    choose(w, "屏蔽");
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), "<!--\r\na\r\n-->");
}

TEST_F(EditMenu, ClipboardDeleteUndoAndLineCommands) {
    MainWindow& w = start();
    globals().activeDialect = "ASP";
    CodeEditor* e = w.ASP_代码编辑框;
    // The steps build on each other: cutting "ab" leaves "c\r\nd", and pasting at the end gives
    // "c\r\ndab". Reordering them changes the later expected texts.
    load(*e, "[ab]c\r\nd");
    choose(w, "复制");
    EXPECT_EQ(QApplication::clipboard()->text(), "ab");
    choose(w, "剪切");
    EXPECT_EQ(e->utf8Text(), "c\r\nd");
    choose(w, "到尾行");
    EXPECT_EQ(e->caretPos(), e->byteLength());
    choose(w, "粘贴");
    EXPECT_EQ(e->utf8Text(), "c\r\ndab");
    choose(w, "到首行");
    EXPECT_EQ(e->caretPos(), 0);
    // With nothing selected, the character after the caret goes, here the "c".
    choose(w, "删除");
    EXPECT_EQ(e->utf8Text(), "\r\ndab");
    choose(w, "删除");  // the line break goes as one character
    EXPECT_EQ(e->utf8Text(), "dab");
    choose(w, "撤销");  // the editor takes the two deletes back as one
    EXPECT_EQ(e->utf8Text(), "c\r\ndab");
    choose(w, "全选");
    EXPECT_EQ(e->selectionEndPos() - e->selectionStartPos(), e->byteLength());
}

TEST_F(EditMenu, NothingWithoutAnActiveDialect) {
    MainWindow& w = start();
    globals().activeDialect = "";
    load(*w.HTML_代码编辑框, "[ab]");
    // "ab" is selected, so a cut or delete that fell back to the HTML editor would empty it.
    for (const char* item : {"剪切", "删除", "屏蔽", "解除屏蔽"}) choose(w, item);
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), "ab");
}

}  // namespace
}  // namespace tarvel
