// The rewriters' write-back: only the changed bytes are replaced, as one undo
// step, and the caret, the selection and the first shown line stay put.
#include "livecode/live_page.h"

#include "core/globals.h"
#include "livecode/component_removers.h"
#include "livecode/geometry_rewriters.h"
#include "livecode/preview.h"
#include "livecode/property_rewriters.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvel {
namespace {

using K = ComponentKind;

// A label's rule on lines 1 to 6, its element on 7 to 9, then filler lines.
std::string longPage(int fillerLines) {
    std::string page = gb("<样式表>\r\n#标签1 {\r\n定位:绝对定位;\r\n左边:16px; 上边:40px; 宽度:60px; 高度:20px;\r\n }\r\n"
                          "</样式表>\r\n<定义元素 身份=标签1>\r\n标签1\r\n</定义元素>\r\n");
    for (int i = 0; i < fillerLines; ++i) page += gb("第") + std::to_string(i) + gb("行 文字\r\n");
    return page;
}

class PageWriteBack : public ::testing::Test {
protected:
    void SetUp() override {
        initGlobals();
        editor = std::make_unique<CodeEditor>();
        editor->resize(600, 300);
        editor->show();
        LivePreviewControls c;
        c.htmlEditor = editor.get();
        setLivePreviewControls(c);
        editor->setGbText(longPage(200));
        globals().currentComponentName = gb("标签1");
    }
    void TearDown() override {
        setLivePreviewControls({});
        editor.reset();
        initGlobals();
    }

    // A selection on line 100 and line 90 shown first.
    void placeView() {
        anchor = editor->lineStartPos(100) + 2;
        caret = editor->lineStartPos(100) + 5;
        editor->selectRange(anchor, caret);
        editor->setFirstVisibleLine(90);
    }

    void expectViewKept(int shift) {
        EXPECT_EQ(editor->firstVisibleLine(), 90);
        EXPECT_EQ(editor->caretPos(), caret + shift);
        EXPECT_EQ(editor->selectionStartPos(), anchor + shift);
        EXPECT_EQ(editor->selectionEndPos(), caret + shift);
    }

    std::unique_ptr<CodeEditor> editor;
    int anchor = 0;
    int caret = 0;
};

TEST_F(PageWriteBack, PropertyRewriteOnLineFourKeepsTheViewAndUndoesInOneStep) {
    const std::string before = editor->gbText();
    placeView();
    rewriteProperty(K::Label, CodeMode::Chinese, gb("宽度:123"));
    EXPECT_NE(editor->gbText().find(gb("宽度:123px;")), std::string::npos);
    expectViewKept(1);  // "60" became "123"
    editor->undo();
    EXPECT_EQ(editor->gbText(), before);
}

TEST_F(PageWriteBack, GeometryRewriteAndRemoverKeepTheView) {
    placeView();
    rewriteGeometry(K::Label, CodeMode::Chinese, {"16", "40", "60", "2000"});
    EXPECT_NE(editor->gbText().find(gb("高度:2000px;")), std::string::npos);
    expectViewKept(2);
    const int shiftBefore = editor->caretPos() - caret;
    const int removed = static_cast<int>(editor->utf8Text().find(gbToUtf8(gb("第0行"))));
    deleteComponentCode(K::Label, CodeMode::Chinese, gb("标签1"));
    EXPECT_EQ(editor->gbText().find(gb("标签1")), std::string::npos);
    EXPECT_EQ(editor->caretPos(), caret + shiftBefore - removed);
    EXPECT_EQ(editor->selectionStartPos(), anchor + shiftBefore - removed);
}

// A page changed before and after the caret (a group's members on either
// side of it) keeps the caret and the selection with their text, and is
// still one undo step.
TEST_F(PageWriteBack, ChangesOnBothSidesOfTheCaretKeepIt) {
    const std::string before = editor->gbText();
    placeView();
    std::vector<std::string> lines = splitLines(before);
    lines[3] = gb("左边:17px; 上边:41px; 宽度:60px; 高度:20px;");  // as long as it was
    lines[150] = gb("第140行 改写");
    lines[200] = gb("第190行 改写");
    writePageKeepingView(*editor, joinLines(lines, true));
    EXPECT_EQ(editor->gbText(), joinLines(lines, true));
    expectViewKept(0);
    editor->undo();
    EXPECT_EQ(editor->gbText(), before);
}

TEST_F(PageWriteBack, AnUnchangedPageWritesNothing) {
    placeView();
    const bool couldUndo = editor->canUndo();
    writePageKeepingView(*editor, editor->gbText());
    EXPECT_EQ(editor->canUndo(), couldUndo);
    expectViewKept(0);
}

TEST_F(PageWriteBack, AChangeInsideAMultiByteCharacterReplacesWholeCharacters) {
    editor->setGbText(gb("甲乙丙\r\n"));
    writePageKeepingView(*editor, gb("甲丁丙\r\n"));
    EXPECT_EQ(editor->gbText(), gb("甲丁丙\r\n"));
    writePageKeepingView(*editor, gb("甲丙\r\n"));
    EXPECT_EQ(editor->gbText(), gb("甲丙\r\n"));
}

}  // namespace
}  // namespace tarvel
