// The HTML hints driven through a real editor with key events.
#include "editors/html_hint_controller.h"

#include "core/globals.h"
#include "designer/mode_switch.h"
#include "editors/hint_modes.h"
#include "editors/html_hint_tables.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/scripted_dialogs.h"
#include "translate/translator.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel {
namespace {

// Types into a CodeEditor joined to an HtmlHintController, without the main window, and checks
// what the hint list offers, when the list or palette shows and what a choice writes into the
// text. Tests place text and caret with start(), send keys, then pick a row; the controller
// answers through the widgets, three hooks and globals such as htmlTypedLetters and hintMode.
// Typed letters filter names by their pinyin initials, while Backspace filters by the text left
// before the caret. A derived fixture adds a temporary run directory and preview controls to check
// the page that Enter writes.
std::vector<std::string> utf8s(std::initializer_list<const char*> words) { return {words.begin(), words.end()}; }

class HtmlHintsInEditor : public ::testing::Test {
protected:
    // The globals are initialised before loadHtmlTagHints() fills the tag list in them. The
    // controller gets its widgets and hooks only after they exist, and the focus comes last
    // because a widget takes it once its window is shown.
    void SetUp() override {
        initGlobals();
        loadHtmlTagHints();
        globals().hintsEnabled = true;
        host_ = std::make_unique<QWidget>();
        host_->resize(900, 600);
        editor = new CodeEditor(host_.get());
        editor->setGeometry(10, 10, 700, 400);
        list = new QListWidget(host_.get());
        list->resize(160, 200);
        list->hide();
        palette = new QWidget(host_.get());
        palette->resize(100, 100);
        palette->hide();
        HtmlEditorHooks hooks;
        // Reads the member at the time of the call, so a test can switch dynamic after SetUp() and
        // the controller sees the new value.
        hooks.dynamicCodeGeneration = [this] { return dynamic; };
        hooks.showInformationPage = [this](int page) { shownPage = page; };
        hooks.setUndoRedoEnabled = [this](bool undo, bool) { undoSet = undo; };
        new HtmlHintController(editor, list, palette, hooks, host_.get());
        host_->show();
        editor->setFocus();
    }

    // Puts text in the editor with the caret at "|", or at the end without one.
    void start(const char* utf8) {
        std::string t = utf8;
        const size_t bar = t.find('|');
        if (bar != std::string::npos) t.erase(bar, 1);
        editor->setUtf8Text(t);
        // The bar's byte offset serves directly as the caret position, since the editor counts
        // UTF-8 bytes too. "<表格|>" gives 1 + 3 + 3 = 7, just before the ">".
        editor->setCaretPos(bar == std::string::npos ? editor->byteLength() : static_cast<int>(bar));
    }
    void type(const char* utf8) { QTest::keyClicks(editor, QString::fromUtf8(utf8)); }
    void backspace() { QTest::keyClick(editor, Qt::Key_Backspace); }
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    // Clicks the row with the mouse, then processes events because the choice is queued and not
    // carried out within the click. A missing row fails the test but only leaves this helper; the
    // caller goes on.
    void choose(const char* utf8) {
        const auto found = list->findItems(QString::fromUtf8(utf8), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << utf8;
        const QRect r = list->visualItemRect(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    std::string text() const { return editor->utf8Text(); }

    CodeEditor* editor = nullptr;
    QListWidget* list = nullptr;
    QWidget* palette = nullptr;
    bool dynamic = false;
    // Stays at -1 until the controller asks for an information page, so a test can tell "not
    // asked" from page 0.
    int shownPage = -1;
    std::string previewAddress;
    // Empty until the undo and redo hook runs. Tests use that to see whether the handler got as
    // far as its hint steps.
    std::optional<bool> undoSet;

private:
    // Parent of the editor, list and palette, which it deletes with itself; the raw pointers above
    // own nothing.
    std::unique_ptr<QWidget> host_;
};

// "b" matches names whose first initial is b, and "bg" narrows them to those beginning 表格 (biao
// ge). The choice replaces the two letters but keeps the "<", and it clears the collected letters
// so that the next word starts from none.
TEST_F(HtmlHintsInEditor, LettersAfterLessThanListTagsAndAChoiceReplacesThem) {
    start("<p>");
    type("<b");
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(listed(), utf8s({"标题", "不折行", "表格", "表格标题", "表格列", "表格栏", "表格标头", "表单",
                                "不支援框架", "变量"}));
    type("g");
    EXPECT_EQ(listed(), utf8s({"表格", "表格标题", "表格列", "表格栏", "表格标头"}));
    choose("表格");
    EXPECT_EQ(text(), "<p><表格");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(globals().htmlTypedLetters.empty());
    EXPECT_EQ(editor->caretPos(), editor->byteLength());
}

TEST_F(HtmlHintsInEditor, ListOpensUnderTheCaret) {
    start("<p>");
    type("<b");
    // The x of the caret comes from Scintilla in viewport pixels. It is mapped to the window
    // because the list is a child of that window and its x() and y() count from there. The text
    // has one line, so y = 0 is the top of the caret's line.
    const QPoint caretTop(static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                                                 static_cast<long>(editor->caretPos()))),
                          0);
    const QPoint inHost = editor->viewport()->mapTo(editor->window(), caretTop);
    EXPECT_GT(list->y(), inHost.y());
    EXPECT_NEAR(list->x(), inHost.x(), 20);
    EXPECT_LT(list->y(), inHost.y() + 40);
}

// Up to four letters, z, c and s also stand for zh, ch and sh: "sc" finds 删除线 (shan chu) and
// "szwz" finds 设置文字 (she zhi wen zi). With "ynxzq" the z no longer covers the zh of 找, so 页内寻找器
// drops out.
TEST_F(HtmlHintsInEditor, ZCAndSAcceptTheirHFormsUpToFourLetters) {
    struct Case {
        const char* letters;
        std::vector<std::string> expected;
    } const cases[] = {
        {"z", utf8s({"字体加大", "字体缩细", "字体加宽", "组合框", "走动文字", "状态显示"})},
        {"sc", utf8s({"删除线", "删除文本"})},
        {"szwz", utf8s({"设置文字"})},
        {"ynxz", utf8s({"页内寻找器"})},
        {"ynxzq", {}},  // from the fifth letter on "z" is only "z"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        // The letters live in the globals and outlast a case, so each case starts by dropping
        // them.
        globals().htmlTypedLetters.clear();
        start("<p>");
        type("<");
        type(c.letters);
        EXPECT_EQ(listed(), c.expected);
        EXPECT_EQ(list->isVisible(), !c.expected.empty());
    }
}

TEST_F(HtmlHintsInEditor, TenLettersListNothing) {
    start("<p>");
    // Nine letters follow the "<"; the "g" typed next is the tenth. It is still collected, but the
    // list stays empty and hidden.
    type("<bgbgbgbgb");
    type("g");
    EXPECT_EQ(globals().htmlTypedLetters.size(), 10u);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->isVisible());
}

// The blank is typed at byte 7, inside the tag, so the 13 attributes of 表格 are listed unfiltered.
// The choice goes in at byte 8, behind the blank, and resets hintMode.
TEST_F(HtmlHintsInEditor, BlankInsideATagListsItsAttributesAndAChoiceGoesAfterTheBlank) {
    start("<表格|>");
    type(" ");
    ASSERT_EQ(list->count(), 13);
    EXPECT_EQ(listed().front(), "宽度");
    EXPECT_EQ(listed().back(), "列数");
    EXPECT_EQ(globals().hintMode, hint_mode::tagAttributes());
    choose("宽度");
    EXPECT_EQ(text(), "<表格 宽度>");
    EXPECT_TRUE(globals().hintMode.empty());
    EXPECT_FALSE(list->isVisible());
}

TEST_F(HtmlHintsInEditor, BlankBeforeTheClosingBracketListsTheTagAgain) {
    start("<表格 宽度=1|>");
    type(" ");
    EXPECT_EQ(list->count(), 13);
}

// The blank is part of the starting text, so no list is open before "kd" (kuan du) is typed. Only
// those two letters are replaced; the tag name, the blank and the ">" stay.
TEST_F(HtmlHintsInEditor, LettersAfterAnAttributeBlankReplaceOnlyThemselves) {
    start("<表格 |>");
    type("kd");
    const auto items = listed();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), "宽度");
    choose("宽度");
    EXPECT_EQ(text(), "<表格 宽度>");
}

TEST_F(HtmlHintsInEditor, LettersStartAfreshAfterANonLetterOrACaretMove) {
    start("<p>");
    type("<b<g");
    EXPECT_EQ(globals().htmlTypedLetters, std::vector<std::string>{"g"});
    // The first "b" goes into the second tag, then the caret jumps to just before the last ">".
    // The "g" typed there must not join it as "bg", as the two letters do not stand together.
    start("<p><|b> <i>");
    type("b");
    editor->setCaretPos(editor->byteLength() - 1);
    type("g");
    EXPECT_EQ(globals().htmlTypedLetters, std::vector<std::string>{"g"});
}

// Removing the "g" leaves "<b", and the collected letters shrink with it. The list is built again
// in the Backspace mode and has the same ten tags that typing "b" alone gives, with 表格 third.
TEST_F(HtmlHintsInEditor, BackspaceRefiltersTheLettersStillTyped) {
    start("<p>");
    type("<bg");
    backspace();
    EXPECT_EQ(text(), "<p><b");
    EXPECT_EQ(globals().htmlTypedLetters, std::vector<std::string>{"b"});
    EXPECT_EQ(globals().hintMode, hint_mode::backspaceTag());
    // No tag begins with the byte "b"; the re-filter lists every tag whose first initial is b.
    EXPECT_EQ(listed().size(), 10u);
    EXPECT_EQ(listed()[2], "表格");
    choose("表格");
    EXPECT_EQ(text(), "<p><表格");
}

TEST_F(HtmlHintsInEditor, BackspaceInATagNameListsTagsWithThatBeginning) {
    for (const char* line : {"<表格>", "   <表格>"}) {
        SCOPED_TRACE(line);
        std::string l = line;
        // Puts the caret mark before the ">", so Backspace removes 格 as one character and leaves
        // 表, with which six tags begin.
        start(l.insert(l.find(">"), "|").c_str());
        backspace();
        EXPECT_EQ(listed(), utf8s({"表格", "表格标题", "表格列", "表格栏", "表格标头", "表单"}));
        EXPECT_EQ(list->item(0)->data(0x0101).toInt(), 0);
        choose("表格标题");
        // Everything before the "<". A choice replaces the fragment inside the tag and has to
        // leave this indentation as it was.
        const std::string indent = std::string(line).substr(0, std::string(line).find('<'));
        EXPECT_EQ(text(), indent + "<表格标题>");
    }
}

// In "</表" the fragment starts behind the slash, so 表 is looked up and the slash survives the
// choice. The slash in "x/y" belongs to an earlier tag's value and must not be taken for the start
// of the fragment.
TEST_F(HtmlHintsInEditor, OnlyTheSlashOfAClosingTagSeparatesTheFragment) {
    start("<p></表格|>");
    backspace();
    EXPECT_EQ(listed().size(), 6u);
    choose("表格列");
    EXPECT_EQ(text(), "<p></表格列>");
    start("<a 地址=x/y><表格|>");
    backspace();
    EXPECT_EQ(listed().size(), 6u);
    choose("表单");
    EXPECT_EQ(text(), "<a 地址=x/y><表单>");
}

TEST_F(HtmlHintsInEditor, AChoiceWhoseLettersAreGoneReplacesNothing) {
    start("<p>");
    type("<bg");
    // The letters stood at bytes 4 and 5 and now stand at 6 and 7. Bytes 4 and 5 hold "xy", so
    // replacing them would destroy other text; the choice goes in at the caret, here 0.
    editor->insertGbAt(4, "xy");  // the typed letters no longer stand where they were typed
    editor->setCaretPos(0);
    choose("表格");
    EXPECT_EQ(text(), "表格<p><xybg");
}

TEST_F(HtmlHintsInEditor, ABackspaceListWhoseFragmentWasEditedAwayReplacesNothing) {
    // Edits that raise no character event (Delete, paste) move the fragment the list was made for.
    start("<p><表格 背景");
    backspace();
    ASSERT_EQ(listed(), utf8s({"背景图片", "背景颜色"}));
    // Three deletions at the start remove "<p>" and move the fragment 背 three bytes to the left.
    // The remembered place no longer holds it, so the choice is only inserted at the caret and 背
    // stays.
    editor->setCaretPos(0);
    editor->deleteForward();
    editor->deleteForward();
    editor->deleteForward();
    choose("背景颜色");
    EXPECT_EQ(text(), "背景颜色<表格 背");
    // Untouched, the same list replaces its fragment, also after more typing behind it.
    start("<p><表格 背景");
    backspace();
    // The "1" lands behind the fragment and leaves its place unchanged, so 背 is replaced and the
    // "1" follows the new name.
    type("1");
    choose("背景颜色");
    EXPECT_EQ(text(), "<p><表格 背景颜色1");
}

TEST_F(HtmlHintsInEditor, AListWhoseTextWasEditedAwayGoesInAtTheCaretAlsoAfterMoreTyping) {
    // The attribute list after a blank remembers the place behind the blank.
    start("<表格|>");
    type(" ");
    // The remembered place is byte 8. After the insertion that byte lies inside 格, which spans 7
    // to 9, while the caret has moved along to 11, behind the blank.
    editor->insertGbAt(0, "<p>");  // a paste raises no character event
    choose("宽度");
    EXPECT_EQ(text(), "<p><表格 宽度>");
    // A character typed after Delete does not make the stale place good again.
    start("<p><表格 背景");
    backspace();
    editor->setCaretPos(0);
    editor->deleteForward();
    editor->deleteForward();
    editor->deleteForward();
    editor->setCaretPos(editor->byteLength());
    type("1");
    choose("背景颜色");
    EXPECT_EQ(text(), "<表格 背1背景颜色");
}

TEST_F(HtmlHintsInEditor, BackspaceInAnAttributeListsTheTagsAttributesWithThatBeginning) {
    start("<表格 背景|>");
    backspace();
    EXPECT_EQ(listed(), utf8s({"背景图片", "背景颜色"}));
    choose("背景颜色");
    EXPECT_EQ(text(), "<表格 背景颜色>");
    // 多媒体 has two lines in the attribute table, one with 路劲 and the other with 路径. Both names
    // listed means that the lines of a repeated tag are gathered together.
    start("<多媒体 路x");
    backspace();
    EXPECT_EQ(listed(), utf8s({"路劲", "路径"}));
}

// With "#FF" left after Backspace, the palette opens in place of a list. Its anchor is the byte
// behind the "#": 1 + 6 + 1 + 12 + 1 + 1 = 22.
TEST_F(HtmlHintsInEditor, BackspaceAfterAHashShowsThePalette) {
    start("<内容 背景颜色=#FFF");
    backspace();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(globals().openHintAnchor.lineStart + globals().openHintAnchor.markBytePos,
              static_cast<int>(std::string("<内容 背景颜色=#").size()));
}

TEST_F(HtmlHintsInEditor, BackspaceAfterABlankOrAtTheLineStartHidesTheList) {
    // The list is opened first, so that finding it hidden after the Backspace shows a change.
    start("<p>");
    type("<b");
    ASSERT_TRUE(list->isVisible());
    start("<表格 x");
    backspace();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(HtmlHintsInEditor, EqualsAfterAColourAttributeOpensThePalette) {
    start("<内容 背景颜色|>");
    type("=");
    EXPECT_TRUE(palette->isVisible());
    // The remembered position is that of the "=" itself, 1 + 6 + 1 + 12 = 20, and not the one
    // behind it.
    EXPECT_EQ(globals().paletteInsertPos, static_cast<int>(std::string("<内容 背景颜色").size()));
}

TEST_F(HtmlHintsInEditor, EqualsAfterAPathAttributeInsertsTheChosenFileInQuotes) {
    test::DialogScope dialogs;
    // The answer is queued first because the dialog opens while the "=" key is being handled.
    dialogs->expectFile(gb("/图/a\"b.png"));
    start("<背景声音 路径|>");
    type("=");
    // The path is percent-encoded as UTF-8, so 图 becomes %E5%9B%BE. The quote in the file name
    // becomes %22 and cannot end the attribute value early.
    EXPECT_EQ(text(), "<背景声音 路径=\"/%E5%9B%BE/a%22b.png\">");
    ASSERT_EQ(dialogs->files.size(), 1u);
    EXPECT_EQ(gbToUtf8(dialogs->files[0].title), "请选择：您要添加的媒体文件！");
    EXPECT_TRUE(dialogs->files[0].filter.empty());
}

TEST_F(HtmlHintsInEditor, ACancelledFileDialogInsertsNothing) {
    test::DialogScope dialogs;
    dialogs->expectFile(std::nullopt);
    start("<内容 背景图片|>");
    type("=");
    EXPECT_EQ(text(), "<内容 背景图片=>");
    // Shows that the dialog did open and was cancelled; the text alone would look the same without
    // one.
    EXPECT_TRUE(dialogs->allAnswered());
}

// 路劲 is a name in the attribute table, yet "=" after it opens neither a file dialog nor the
// palette.
TEST_F(HtmlHintsInEditor, MisspelledPathOpensNothing) {
    start("<图片 路劲|>");
    type("=");  // an unexpected dialog would fail the test
    EXPECT_EQ(text(), "<图片 路劲=>");
    EXPECT_FALSE(palette->isVisible());
}

TEST_F(HtmlHintsInEditor, NoHintsOutsideATagOrWhileSwitchedOff) {
    start("<p");
    type("b");
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(globals().htmlTypedLetters.empty());
    globals().hintsEnabled = false;
    // Typing in the first half may have set this, so it is reset; an empty value at the end then
    // shows that the hook stayed silent with hints off.
    undoSet.reset();
    start("<p>");
    type("<bg ");
    backspace();
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(globals().htmlTypedLetters.empty());
    EXPECT_FALSE(undoSet.has_value());
}

TEST_F(HtmlHintsInEditor, UpperCaseLettersAndDigitsNeverReachTheFilter) {
    start("<p>");
    type("<B1");
    EXPECT_TRUE(globals().htmlTypedLetters.empty());
    EXPECT_EQ(list->count(), 0);
}

// Adds what Enter needs to write a preview: a temporary run directory with its 测试程序 folder,
// dynamic generation switched on, a mode switch and preview controls. The translation is a fixed
// text, so a test can tell by the page whether the translator was asked.
class HtmlEnterPreview : public HtmlHintsInEditor {
protected:
    void SetUp() override {
        HtmlHintsInEditor::SetUp();
        ASSERT_TRUE(dir_.isValid());
        setRunDirectory(toGb(dir_.path()));
        createDirectory(runPath(gb("测试程序")));
        dynamic = true;
        setChineseModeSwitch(&chineseMode);
        LivePreviewControls preview;
        preview.htmlEditor = editor;
        preview.translate = [](const CodeEditor&) { return gb("<html>译</html>"); };
        preview.showPage = [this](const std::string& path) { previewAddress = path; };
        setLivePreviewControls(preview);
    }
    // The global controls hold a lambda with this fixture's address and a pointer to its check
    // box, so they are cleared before the fixture is destroyed.
    void TearDown() override {
        setLivePreviewControls({});
        setChineseModeSwitch(nullptr);
        setRunDirectory("");
    }
    std::optional<std::string> page() const { return readFileBytes(previewPagePath()); }

    QCheckBox chineseMode;

private:
    QTemporaryDir dir_;
};

TEST_F(HtmlEnterPreview, EnterAfterALineWritesThePageInEitherMode) {
    start("<内容>");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(page(), gb("<内容>\r\n"));
    EXPECT_EQ(previewAddress, previewPagePath());
    EXPECT_EQ(shownPage, 4);
    chineseMode.setChecked(true);
    // Up and End go back to the line with text. The caret was on the new empty line, where Enter
    // writes no page.
    QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(page(), gb("<html>译</html>"));
}

// Each Enter writes the whole page as a translation of the whole text gives
// it (Chinese) or as the text itself (English), whatever the lines the
// Enters split, a script region's among them.
TEST_F(HtmlEnterPreview, EachEnterWritesTheWholePage) {
    LivePreviewControls preview = livePreviewControls();
    // Drops the fixed translation, so that the page comes from the real translator and can be
    // compared with translateHtmlText().
    preview.translate = nullptr;
    setLivePreviewControls(preview);
    globals().hintsEnabled = false;
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        chineseMode.setChecked(chinese);
        start("<开头>\r\n<脚本>\r\n如果真(x) 返回;\r\n</脚本>\r\n左边：1px；\r\n</开头>\r\n");
        // Each Enter adds a blank line and shifts the later ones, so the numbers refer to the text
        // as it then is: 4 is 左边, 1 the 脚本 line, 0 the 开头 line, 5 the </脚本> that three lines have
        // moved to, and 9 the closing </开头>.
        for (const int line : {4, 1, 0, 5, 9}) {  // none of them blank: Enter after a blank line writes nothing
            SCOPED_TRACE(line);
            editor->setCaretPos(editor->lineEndPos(line));
            QTest::keyClick(editor, Qt::Key_Return);
            const std::string text = editor->gbText();
            EXPECT_EQ(page(), chinese ? translateHtmlText(text) : text);
        }
    }
}

TEST_F(HtmlEnterPreview, BlankLineOrDynamicOffWritesNothing) {
    start("   ");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(page().has_value());
    EXPECT_EQ(shownPage, 4);
    EXPECT_FALSE(undoSet.has_value());  // the handler ended before the hint steps
    // With dynamic generation off, Enter writes no page but goes on to the hint steps, so the undo
    // hook is called this time.
    dynamic = false;
    start("<p>");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(page().has_value());
    EXPECT_TRUE(undoSet.has_value());
}

// Without the folder the page cannot be written, and showPage is not called for a file that does
// not exist. The information page is switched all the same.
TEST_F(HtmlEnterPreview, MissingFolderLeavesTheBrowserAlone) {
    removeDirectoryRecursively(runPath(gb("测试程序")));
    start("<p>");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(page().has_value());
    EXPECT_TRUE(previewAddress.empty());
    EXPECT_EQ(shownPage, 4);
}

}  // namespace
}  // namespace tarvel
