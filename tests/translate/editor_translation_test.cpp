// The HTML editor's translation kept line by line: after every change it is
// what a translation of the whole text gives, byte for byte, script regions
// opened and closed by the change included.
#include "translate/editor_translation.h"

#include "platform/code_editor.h"
#include "platform/text.h"
#include "translate/translator.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tarvel {
namespace {

// The text a change writes, put at the start of a line.
void insertAtLine(CodeEditor& e, int line, const char* utf8) { e.insertGbAt(e.lineStartPos(line), gb(utf8)); }

TEST(EditorTranslation, IsTheWholeTranslationAfterEveryChange) {
    CodeEditor editor;
    editor.show();
    editor.setFocus();
    struct Step {
        const char* name;
        std::function<void(CodeEditor&)> change;
    };
    const Step steps[] = {
        {"a page", [](CodeEditor& e) {
             e.setGeneratedGbText(gb("<开头>\r\n<样式表>\r\n#标签1 {\r\n左边：10px； 上边:20px;\r\n }\r\n</样式表>\r\n"
                                     "<定义元素 身份=“标签1”>\r\n标签1\r\n</定义元素>\r\n返回 如果真;\r\n</开头>\r\n"));
         }},
        {"Enter in the middle", [](CodeEditor& e) {
             e.setCaretPos(e.lineEndPos(3));
             QTest::keyClick(&e, Qt::Key_Return);
         }},
        {"typed keywords", [](CodeEditor& e) { QTest::keyClicks(&e, "left:1px;"); }},
        {"a script start makes the lines after it script", [](CodeEditor& e) { insertAtLine(e, 9, "<脚本>\r\n"); }},
        {"a line typed inside the script", [](CodeEditor& e) { insertAtLine(e, 11, "如果真(x) 返回;\r\n"); }},
        {"a script end", [](CodeEditor& e) { insertAtLine(e, 12, "</脚本>\r\n"); }},
        {"the script start taken out again", [](CodeEditor& e) {
             e.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(e.lineStartPos(9)),
                             static_cast<long>(e.lineStartPos(10) - e.lineStartPos(9)));
         }},
        {"a break tag", [](CodeEditor& e) { insertAtLine(e, 2, "<换行/><脚本>\r\n"); }},
        {"undo", [](CodeEditor& e) { e.undo(); }},
        {"redo", [](CodeEditor& e) { e.redo(); }},
        {"a last line without CRLF", [](CodeEditor& e) { e.insertGbAt(e.byteLength(), gb("返回")); }},
        {"a lone LF joins two lines for the translator",
         [](CodeEditor& e) { e.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "<a>\n"); }},
        {"and is gone again", [](CodeEditor& e) {
             e.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, 0UL, 4L);
         }},
        {"a rewrite of two lines", [](CodeEditor& e) {
             e.replaceLineRunsGb({{3, 1, gb("左边:11px; 上边:21px;\r\n")}, {8, 1, gb("标签2\r\n")}});
         }},
        {"only line ends", [](CodeEditor& e) { e.setGbText("\r\n\r\n"); }},
        {"empty", [](CodeEditor& e) { e.setGbText(""); }},
    };
    HtmlEditorTranslation kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(editor);
        EXPECT_EQ(gbToUtf8(kept.translate(editor)), gbToUtf8(translateHtmlEditorText(editor)));
    }
}

}  // namespace
}  // namespace tarvel
