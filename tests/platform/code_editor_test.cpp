// The code-edit adapter: byte offsets, CRLF line ends, undo and the order of key signals.
#include "platform/code_editor.h"

#include "platform/text.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace tarvel {
namespace {

// GoogleTest builds a new fixture for each test, so text, undo history, save point and generated
// state begin afresh every time. The clipboard belongs to the application and is not reset. The
// editor is a widget, so a QApplication must exist before the first fixture is built.
class CodeEditorTest : public ::testing::Test {
protected:
    CodeEditor editor;
};

TEST_F(CodeEditorTest, ByteOffsetsOnAChineseLine) {
    // UTF-8: "<" 1, "按钮" 6, "1" 1, CRLF 2, then "ab".
    editor.setGbText(gb("<按钮1\r\nab"));
    // The bytes are "<" at 0, 按 at 1 to 3, 钮 at 4 to 6, "1" at 7, CR at 8, LF at 9 and "ab" at 10
    // and 11. Text goes in as GB, where each of these Chinese characters takes two bytes, but
    // every position counts UTF-8 bytes.
    EXPECT_EQ(editor.byteLength(), 12);
    EXPECT_EQ(editor.lineCountBytes(), 2);
    EXPECT_EQ(editor.lineStartPos(1), 10);
    // A line's end position lies before its CR, while lineUtf8 returns the line with its CRLF.
    EXPECT_EQ(editor.lineEndPos(0), 8);
    EXPECT_EQ(editor.lineOfPosition(7), 0);
    EXPECT_EQ(editor.lineOfPosition(10), 1);
    EXPECT_EQ(editor.lineUtf8(0), "<按钮1\r\n");
    EXPECT_EQ(editor.lineUtf8(1), "ab");
    EXPECT_EQ(editor.rangeUtf8(1, 7), "按钮");
    // Bytes 4 to 7 hold 钮 alone, the end being exclusive. Its replacement is also three bytes in
    // UTF-8, so the caret ends behind it at 4 + 3 = 7.
    editor.selectRange(4, 7);
    EXPECT_EQ(editor.selectionStartPos(), 4);
    editor.replaceSelectionGb(gb("键"));
    EXPECT_EQ(editor.gbText(), gb("<按键1\r\nab"));
    EXPECT_EQ(editor.caretPos(), 7);
}

TEST_F(CodeEditorTest, EnterInsertsCrlf) {
    editor.setGbText("ab");
    editor.setCaretPos(1);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.utf8Text(), "a\r\nb");
    // The caret passes both bytes of the new line end: 1 + 2 = 3.
    EXPECT_EQ(editor.caretPos(), 3);
}

TEST_F(CodeEditorTest, InsertAtKeepsTheCaretInFront) {
    editor.setGbText("abcd");
    editor.setCaretPos(2);
    // Inserting exactly at the caret is the ambiguous case: the text goes behind the caret, which
    // stays at 2 instead of moving to 8.
    editor.insertGbAt(2, gb("中文"));
    EXPECT_EQ(editor.utf8Text(), "ab中文cd");
    EXPECT_EQ(editor.caretPos(), 2);
    // A caret behind the insertion moves along with its text.
    editor.setCaretPos(9);
    // The text is now 10 bytes and the caret at 9 stands between "c" and "d". One byte put in at 0
    // moves it to 10, still between the same two letters.
    editor.insertGbAt(0, "x");
    EXPECT_EQ(editor.caretPos(), 10);
}

TEST_F(CodeEditorTest, SetGbTextIsOneUndoableEdit) {
    editor.setGbText(gb("原来的"));
    editor.setGbText(gb("设计器写的\r\n第二行"));
    EXPECT_TRUE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
    // One undo must cross the whole replacement. If the removal of the old text and the insertion
    // of the new one were separate steps, this would stop at an empty editor.
    editor.undo();
    EXPECT_EQ(editor.gbText(), gb("原来的"));
    EXPECT_TRUE(editor.canRedo());
    editor.redo();
    EXPECT_EQ(editor.gbText(), gb("设计器写的\r\n第二行"));
}

TEST_F(CodeEditorTest, DeleteForwardTakesACrlfPairAsOne) {
    editor.setGbText(gb("a\r\n中b"));
    editor.setCaretPos(1);
    // The caret stands before the CR. Taking only that byte would leave a lone LF behind, so the
    // pair goes in one call.
    editor.deleteForward();
    EXPECT_EQ(editor.gbText(), gb("a中b"));
    // The same call now removes 中, three bytes in UTF-8, as one character.
    editor.deleteForward();
    EXPECT_EQ(editor.gbText(), "ab");
    editor.selectRange(0, 2);
    // With a selection, the call deletes the selected range instead of the character after the
    // caret.
    editor.deleteForward();
    EXPECT_EQ(editor.gbText(), "");
}

TEST_F(CodeEditorTest, PrintableCharacterSignalsBeforeInsertion) {
    editor.setGbText("<");
    editor.setCaretPos(1);
    std::string seenText;
    // No caret can be at -1, so the later check for 1 also shows that the slot ran.
    int seenCaret = -1;
    QString seenChar;
    // The slot reads the editor while the signal is being emitted. It must still find "<" and
    // caret 1, so a listener can act on the state before the character arrives.
    QObject::connect(&editor, &CodeEditor::characterTyping, [&](const QString& t) {
        seenChar = t;
        seenText = editor.utf8Text();
        seenCaret = editor.caretPos();
    });
    QTest::keyClick(&editor, Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(seenChar, "b");
    EXPECT_EQ(seenText, "<");
    EXPECT_EQ(seenCaret, 1);
    EXPECT_EQ(editor.utf8Text(), "<b");
}

TEST_F(CodeEditorTest, CommittedInputMethodTextSignalsBeforeInsertion) {
    // The expected text is empty, so the variable starts as something else; otherwise the test
    // would pass even if the signal never came.
    std::string seenText = "unset";
    QObject::connect(&editor, &CodeEditor::characterTyping,
                     [&](const QString&) { seenText = editor.utf8Text(); });
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("表格"));
    QApplication::sendEvent(&editor, &commit);
    EXPECT_EQ(seenText, "");
    EXPECT_EQ(editor.utf8Text(), "表格");
}

TEST_F(CodeEditorTest, EnterAndBackspaceSignalAfterTheEdit) {
    editor.setGbText("ab");
    editor.setCaretPos(2);
    std::vector<std::pair<int, std::string>> seen;
    // Each entry pairs the key with the text at the moment of the signal, so the checks below
    // cover both the order of the keys and that the edit was already done.
    QObject::connect(&editor, &CodeEditor::keyApplied,
                     [&](int key) { seen.emplace_back(key, editor.utf8Text()); });
    QSignalSpy typing(&editor, &CodeEditor::characterTyping);
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    // This must be an ASSERT: the following lines index the vector and would read past its end if
    // a signal were missing.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(int(Qt::Key_Return), std::string("ab\r\n")));
    // The first Backspace takes CR and LF together, from "ab\r\n" straight to "ab"; only the
    // second reaches a letter.
    EXPECT_EQ(seen[1], std::make_pair(int(Qt::Key_Backspace), std::string("ab")));
    EXPECT_EQ(seen[2], std::make_pair(int(Qt::Key_Backspace), std::string("a")));
    EXPECT_EQ(typing.count(), 0);
}

TEST_F(CodeEditorTest, ControlKeysAreNotTyping) {
    QSignalSpy typing(&editor, &CodeEditor::characterTyping);
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Left);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(typing.count(), 0);
}

TEST_F(CodeEditorTest, FindFlags) {
    // Byte offsets of the matches: "Tab" 0, "tab" 4, "table" 8, 表格 14. The text is 20 bytes long,
    // so a bound of 23 lies past its end and must still be accepted.
    editor.setGbText(gb("Tab tab table 表格"));
    // A start greater than the end asks for a backward search, and a result of -1 means no match.
    // In the whole-word row the search begins at 5, behind the start of "tab" at 4, and "table"
    // does not count as a whole word.
    struct Case { const char* what; int flags; int start, end; int found; };
    const Case cases[] = {
        {"tab", 0, 0, 23, 0},
        {"tab", FindMatchCase, 0, 23, 4},
        {"tab", FindWholeWord | FindMatchCase, 5, 23, -1},
        {"t[a-z]ble", FindRegExp, 0, 23, 8},
        {"表格", FindMatchCase, 0, 20, 14},
        {"tab", FindMatchCase, 23, 0, 8},  // backwards finds the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(editor.findInRange(c.what, c.start, c.end, c.flags), c.found);
    }
}

TEST_F(CodeEditorTest, HtmlLexerStylesTags) {
    editor.setLexerNumber(4);
    editor.setStyleForeground(1, 0x0000FF);
    editor.setGbText("<p a=1>text</p>");
    // Scintilla normally styles text as it is needed for display. This asks for the whole
    // document, from 0 to the end (-1), so the style bytes can be read from an editor that is not
    // shown.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETLEXER), 4);
    // In "<p a=1>" position 1 is the "p" of the tag name and position 3 is the "a" of the
    // attribute name.
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1UL), 1);  // tag
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 3UL), 3);  // attribute
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 1UL), 0x0000FF);
}

// Every way text enters the editor ends up with CRLF line ends only.
TEST_F(CodeEditorTest, EveryWriteGivesCrlfLineEnds) {
    // One sample holds all three kinds of line end: LF after x, CR after y, CRLF after z. The
    // first two must grow into pairs while the third must not be doubled.
    const QString lf = QStringLiteral("x\ny\rz\r\n");
    // Some of the stored functions capture the sample text by reference, so the table must not
    // outlive this test body.
    struct Case { const char* name; std::function<void(CodeEditor&)> write; };
    const Case cases[] = {
        {"setGbText", [](CodeEditor& e) { e.setGbText("x\ny\rz\r\n"); }},
        {"setUtf8Text", [](CodeEditor& e) { e.setUtf8Text("x\ny\rz\r\n"); }},
        {"setGeneratedGbText", [](CodeEditor& e) { e.setGeneratedGbText("x\ny\rz\r\n"); }},
        {"loadGbText", [](CodeEditor& e) { e.loadGbText("x\ny\rz\r\n"); }},
        {"insertGbAt", [](CodeEditor& e) { e.insertGbAt(0, "x\ny\rz\r\n"); }},
        {"replaceRangeUtf8", [](CodeEditor& e) { e.replaceRangeUtf8(0, 0, "x\ny\rz\r\n"); }},
        {"replaceSelectionGb", [](CodeEditor& e) { e.replaceSelectionGb("x\ny\rz\r\n"); }},
        {"setText", [&](CodeEditor& e) { e.setText(lf); }},
        {"append", [&](CodeEditor& e) { e.append(lf); }},
        {"insert", [&](CodeEditor& e) { e.insert(lf); }},
        {"insertAt", [&](CodeEditor& e) { e.insertAt(lf, 0, 0); }},
        {"replaceSelectedText", [&](CodeEditor& e) { e.replaceSelectedText(lf); }},
        {"paste", [&](CodeEditor& e) {
             QApplication::clipboard()->setText(lf);
             e.paste();
         }},
        {"drop", [&](CodeEditor& e) {
             QMimeData data;
             data.setText(lf);
             e.show();
             // A drop is played in the order Qt delivers it: enter, move, then drop, each sent to
             // the viewport, which receives a scroll area's drag events. sendEvent returns after
             // delivery, so the events and the mime data can live on the stack.
             QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &enter);
             QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &move);
             QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &drop);
         }},
        {"input method", [&](CodeEditor& e) {
             QInputMethodEvent commit;
             commit.setCommitString(lf);
             QApplication::sendEvent(&e, &commit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each way of writing gets its own empty editor. Text left by an earlier case would
        // otherwise mix with append, insert or paste, and the single expected result would not fit
        // them all.
        CodeEditor e;
        c.write(e);
        EXPECT_EQ(e.utf8Text(), "x\r\ny\r\nz\r\n");
        // Three line ends make four lines, because the empty text after the last CRLF counts as a
        // line.
        EXPECT_EQ(e.lineCountBytes(), 4);
    }
}

// A range may start inside a CRLF pair: the pair's halves stay one line end.
TEST_F(CodeEditorTest, ARangeWriteKeepsTheCrlfPairItStartsOrEndsIn) {
    editor.setGbText("a\r\nb\r\nc");
    // Byte 2 is the LF behind the CR at 1. The new text's leading LF completes that CR, so it must
    // not be widened to a CRLF of its own, which would add an empty line.
    editor.replaceRangeUtf8(2, 3, "\nx\n");  // from the LF of the first pair
    EXPECT_EQ(editor.utf8Text(), "a\r\nx\r\nb\r\nc");
    // Now "b" is at 6, its CR at 7 and its LF at 8. The range takes "b" and the CR, and the new
    // trailing CR pairs with the LF that stays at 8.
    editor.replaceRangeUtf8(6, 8, "y\r");  // up to the CR of the second pair
    EXPECT_EQ(editor.utf8Text(), "a\r\nx\r\ny\r\nc");
    EXPECT_FALSE(editor.holdsHandWrittenText());  // the program's own writes
}

TEST_F(CodeEditorTest, ALoadStartsAFreshUndoHistoryAndCountsAsSaved) {
    editor.setGbText(gb("上一个文件"));
    editor.insertGbAt(0, "typed ");
    editor.loadGbText(gb("新文件"));
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    // With the history emptied by the load, undo has to do nothing rather than bring back the
    // previous file's text.
    editor.undo();
    EXPECT_EQ(editor.gbText(), gb("新文件"));
    editor.insertGbAt(0, "a");
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.undo();
    EXPECT_FALSE(editor.hasUnsavedChanges());  // back at the loaded text
    editor.insertGbAt(0, "b");
    // Saving moves the clean point to the current text "b...", so the state is tied to a place in
    // the history and not to whether undo is possible.
    editor.markSaved();
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_TRUE(editor.canUndo());  // a save keeps the history
}

// What a full regeneration may replace without asking: only what the program
// itself wrote since the last generated page.
TEST_F(CodeEditorTest, HandWrittenTextIsKnownUntilAGeneratedPageReplacesIt) {
    EXPECT_FALSE(editor.holdsHandWrittenText());  // empty
    editor.setGeneratedGbText("<p>");
    EXPECT_FALSE(editor.holdsHandWrittenText());
    // setGbText leaves the flag as it finds it: false stays false here, and further down a rewrite
    // over typed text stays true.
    editor.setGbText("<p>rewritten");  // a rewriter's edit of the program's own text
    EXPECT_FALSE(editor.holdsHandWrittenText());
    // insertGbAt counts as hand entry, unlike setGbText and replaceRangeUtf8, which matters when
    // choosing a method for a program's write.
    editor.insertGbAt(0, "typed");
    EXPECT_TRUE(editor.holdsHandWrittenText());
    editor.setGbText("typed<p>rewritten again");  // a rewrite over typed text keeps it the user's
    EXPECT_TRUE(editor.holdsHandWrittenText());
    editor.setGeneratedGbText("<p>");
    EXPECT_FALSE(editor.holdsHandWrittenText());
    // Loaded text counts as hand-written until countTextAsGenerated says otherwise, so a file of
    // unknown origin is not replaced without asking.
    editor.loadGbText("<p>from a file");
    EXPECT_TRUE(editor.holdsHandWrittenText());
    editor.countTextAsGenerated();  // the file's code was found to be a generated page
    EXPECT_FALSE(editor.holdsHandWrittenText());
    editor.setGbText("<p>from a file, rewritten");
    EXPECT_FALSE(editor.holdsHandWrittenText());
    editor.insertGbAt(0, "typed");
    EXPECT_TRUE(editor.holdsHandWrittenText());
    editor.clear();
    EXPECT_FALSE(editor.holdsHandWrittenText());
}

// The GB2312 copy, kept by the editor's notices, is the editor's text after
// every kind of change, cut as the editor cuts its lines; a line keeps its
// stamp while its bytes stay.
TEST_F(CodeEditorTest, TheGbCopyIsTheTextAfterEveryChange) {
    // Messages sent straight to Scintilla go around the editor's own writing methods and their
    // line-end handling. That lets the cases below put lone CRs and LFs into the document, and the
    // copy must follow them too.
    const auto send = [](CodeEditor& e, unsigned int message, unsigned long w, const char* text) {
        e.SendScintilla(message, w, text);
    };
    struct Case {
        const char* name;
        std::function<void(CodeEditor&)> change;
    };
    // The cases run in this order on one editor, each starting from the text the one before left.
    // Moving or removing a case changes what the line numbers and offsets in later ones refer to.
    const Case cases[] = {
        {"a generated page", [](CodeEditor& e) { e.setGeneratedGbText(gb("<开头>\r\n甲乙\r\n丙\r\n</开头>\r\n")); }},
        {"typing", [](CodeEditor& e) {
             e.setCaretPos(e.lineEndPos(1));
             QTest::keyClicks(&e, "ab");
         }},
        {"Enter", [](CodeEditor& e) { QTest::keyClick(&e, Qt::Key_Return); }},
        {"Backspace over the line end", [](CodeEditor& e) { QTest::keyClick(&e, Qt::Key_Backspace); }},
        {"committed Chinese", [](CodeEditor& e) {
             QInputMethodEvent commit;
             commit.setCommitString(QString::fromUtf8("丁\n戊"));
             QApplication::sendEvent(&e, &commit);
         }},
        {"a multi-line paste", [](CodeEditor& e) {
             QApplication::clipboard()->setText(QString::fromUtf8("己\n庚\n"));
             e.paste();
         }},
        {"undo", [](CodeEditor& e) { e.undo(); }},
        {"redo", [](CodeEditor& e) { e.redo(); }},
        {"a lone CR", [&](CodeEditor& e) { send(e, QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(e.lineEndPos(0)), "\r"); }},
        {"its LF after it", [&](CodeEditor& e) {
             send(e, QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(e.lineStartPos(1)), "\n辛");
         }},
        {"a character between a CR and its LF", [&](CodeEditor& e) {
             send(e, QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(e.lineEndPos(1) + 1), "x");
         }},
        {"that LF taken", [](CodeEditor& e) {
             e.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(e.lineStartPos(2) + 1), 1L);
         }},
        {"a range over two lines and a CR", [](CodeEditor& e) {
             e.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(e.lineStartPos(1)),
                             static_cast<long>(e.lineEndPos(2) + 1 - e.lineStartPos(1)));
         }},
        {"a program range write", [](CodeEditor& e) { e.replaceRangeUtf8(1, 4, "\nx\n"); }},
        {"a program write ending in CR at the end", [](CodeEditor& e) {
             e.replaceRangeUtf8(e.byteLength(), e.byteLength(), "y\r");
         }},
        {"line runs", [](CodeEditor& e) {
             // Each run gives a first line, a count of lines to replace and the new text. The
             // second run puts three lines in place of two, so the copy has to grow in the middle.
             e.replaceLineRunsGb({{0, 1, gb("首\r\n")}, {2, 2, gb("二\r\n三\r\n四\r\n")}});
         }},
        {"deleteForward", [](CodeEditor& e) {
             e.setCaretPos(e.lineEndPos(0));
             e.deleteForward();
         }},
        {"undo the runs", [](CodeEditor& e) {
             // The first undo takes back deleteForward and the second the line runs, which are one
             // step together.
             e.undo();
             e.undo();
         }},
        {"a load", [](CodeEditor& e) { e.loadGbText(gb("甲\r\n\r\n乙")); }},
        {"clear", [](CodeEditor& e) { e.clear(); }},
    };
    editor.show();
    editor.setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is a copy, not a reference, because the change updates the list that gbLines
        // returns.
        const std::vector<CodeEditor::GbLine> before = editor.gbLines();
        c.change(editor);
        EXPECT_EQ(gbToUtf8(editor.gbText()), editor.utf8Text());
        const std::vector<CodeEditor::GbLine>& lines = editor.gbLines();
        // The loops below index by line, so a wrong count has to end the test here.
        ASSERT_EQ(lines.size(), static_cast<size_t>(editor.lineCountBytes()));
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(gbToUtf8(lines[i].text), editor.lineUtf8(static_cast<int>(i))) << i;
        // Unchanged lines at the start keep their stamps; no two lines share one.
        for (size_t i = 0; i < std::min(before.size(), lines.size()) && before[i].text == lines[i].text; ++i)
            EXPECT_EQ(lines[i].stamp, before[i].stamp) << i;
        // insert reports false in its second value when the stamp is already in the set, so a
        // repeated stamp fails the check.
        std::set<uint64_t> stamps;
        for (const CodeEditor::GbLine& line : lines) EXPECT_TRUE(stamps.insert(line.stamp).second);
    }
}

// A program write of scattered lines is one undo step; the caret, the
// selection and the first shown line stay with their text, between the
// lines written too.
TEST_F(CodeEditorTest, LineRunsAreOneStepKeepingTheView) {
    std::string page;
    for (int i = 0; i < 200; ++i) page += gb("第") + std::to_string(i) + gb("行\r\n");
    editor.resize(400, 200);
    editor.show();
    editor.setGbText(page);
    const int anchor = editor.lineStartPos(100) + 1;
    const int caret = editor.lineStartPos(100) + 4;
    editor.selectRange(anchor, caret);
    // The scroll position is set after the selection, since selecting may itself scroll to show
    // the caret.
    editor.setFirstVisibleLine(90);
    // The spy is attached after the page is written, so it counts only the run write: three runs,
    // one signal.
    QSignalSpy changed(&editor, &QsciScintilla::textChanged);
    editor.replaceLineRunsGb({{10, 1, gb("第十行\r\n")}, {150, 1, gb("第150行 改\r\n")}, {190, 2, gb("末\r\n")}});
    EXPECT_EQ(changed.count(), 1);
    // The page has 201 lines, counting the empty one after the last CRLF. The run at 190 puts one
    // line in place of two, which leaves 200.
    EXPECT_EQ(editor.lineCountBytes(), 200);
    EXPECT_EQ(editor.lineUtf8(10), "第十行\r\n");
    EXPECT_EQ(editor.lineUtf8(150), "第150行 改\r\n");
    EXPECT_EQ(editor.lineUtf8(190), "末\r\n");
    const int shift = editor.lineStartPos(100) - (anchor - 1);  // "第10行" became "第十行"
    EXPECT_EQ(editor.selectionStartPos(), anchor + shift);
    EXPECT_EQ(editor.selectionEndPos(), caret + shift);
    EXPECT_EQ(editor.firstVisibleLine(), 90);
    EXPECT_FALSE(editor.holdsHandWrittenText());
    editor.undo();
    EXPECT_EQ(editor.gbText(), page);
}

}  // namespace
}  // namespace tarvel
