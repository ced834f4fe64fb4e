// Text typed into a canvas text block or edit box: in the page code and the
// preview once the component loses the focus, as the generator writes it.
#include "canvas_typing.h"
#include "core/component_kind.h"
#include "drawing_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// One row gives the typing and the fragment each page language must then hold. The fragments are
// searched as plain substrings of the page turned into UTF-8, so they carry the line ends and
// closing tag that have to follow the text.
struct TypedCase {
    const char* name;
    K kind;
    const char* typed;     // UTF-8, "\n" for Return
    const char* chinese;   // what the page then holds
    const char* english;
};

// Each line of a text block ends in a break mark and \r\n, the last one included: "ab\ncd" gives
// two breaks. A typed < or > must arrive as &lt; or &gt;, or the typed closing tag would end the
// element early.
const TypedCase kTyped[] = {
    {"text block, two lines", K::TextBlock, "ab\ncd", "ab<换行> \r\ncd<换行> \r\n</设置文字>", "ab<BR>\r\ncd<BR>\r\n</FONT>"},
    {"text block reading like markup", K::TextBlock, "x</设置文字>", "x&lt;/设置文字&gt;<换行> \r\n</设置文字>",
     "x&lt;/设置文字&gt;<BR>\r\n</FONT>"},
    {"edit box with a blank", K::EditBox, "a b", "值=\"a b\" 样式=", "value=\"a b\" style="},
};

class CanvasText : public DrawingTest {
protected:
    // The window is made active because Qt gives the keyboard focus only within an active window,
    // and the tests rely on hasFocus().
    void SetUp() override {
        DrawingTest::SetUp();
        QApplication::setActiveWindow(designer);
        designer->activateWindow();
    }
    void click(QWidget* at, QPoint pos) { clickAt(at, pos); }
    void typeInto(QPlainTextEdit* edit, const char* utf8) { typeIntoCanvasText(edit, utf8); }
    void leave() {
        click(overlay(), {350, 350});  // the empty page
    }
};

TEST_F(CanvasText, TypedTextReachesTheCodeWhenTheFocusLeaves) {
    countPreviewWrites();
    for (const bool chinese : {true, false})
        for (const TypedCase& c : kTyped) {
            SCOPED_TRACE(std::string(c.name) + (chinese ? " chinese" : " english"));
            editor->setGbText("");
            setModes(chinese, true);
            auto* edit = qobject_cast<QPlainTextEdit*>(draw(c.kind, {40, 50}, {240, 150}));
            ASSERT_NE(edit, nullptr);
            typeInto(edit, c.typed);
            EXPECT_EQ(gbToUtf8(code()).find(c.typed), std::string::npos) << "not before the focus leaves";
            // Taken after the typing, so the one write expected below is that of the focus leaving
            // and not of the drawing.
            const int writes = previewWrites;
            leave();
            ASSERT_FALSE(edit->hasFocus());
            const std::string page = code();
            EXPECT_NE(gbToUtf8(page).find(chinese ? c.chinese : c.english), std::string::npos) << gbToUtf8(page);
            EXPECT_EQ(previewWrites, writes + 1);
            editor->setGbText("");
            regeneratePageAndPreview();
            EXPECT_EQ(code(), page) << "the text is written as the generator writes it";
            // Takes the component off the canvas before the next case draws at the same rectangle.
            delete edit;
        }
}

TEST_F(CanvasText, LeavingWithoutTypingWritesNothing) {
    setModes(true, true);
    auto* edit = qobject_cast<QPlainTextEdit*>(draw(K::TextBlock, {40, 50}, {240, 150}));
    ASSERT_NE(edit, nullptr);
    typeInto(edit, "one");
    leave();
    // Counting starts after "one" has been written, so zero means that the second visit wrote
    // nothing.
    countPreviewWrites();
    const std::string page = code();
    click(edit->viewport(), {5, 5});
    ASSERT_TRUE(edit->hasFocus());
    leave();
    EXPECT_EQ(previewWrites, 0);
    EXPECT_EQ(code(), page);
}

TEST_F(CanvasText, StaticGenerationLeavesTheCodeUntilItIsOn) {
    setModes(true, false);
    auto* edit = qobject_cast<QPlainTextEdit*>(draw(K::EditBox, {40, 50}, {240, 150}));
    ASSERT_NE(edit, nullptr);
    // The box was drawn with generation off, so its code is put into the page here; otherwise
    // there would be no element for the later text to go to.
    editor->setGbText("");
    setModes(true, true);
    regeneratePageAndPreview();
    setModes(true, false);
    typeInto(edit, "later");
    leave();
    EXPECT_EQ(code().find("later"), std::string::npos);
    setModes(true, true);
    // Nothing is typed this time: leaving again is enough, as the page is still behind the
    // component.
    click(edit->viewport(), {5, 5});
    leave();
    EXPECT_NE(code().find("later"), std::string::npos) << gbToUtf8(code());
}

}  // namespace
}  // namespace tarvel::test
