// The panel's editors in the started main window: a pick stored where the
// record reads it, the record replaced, the code and preview as the switches
// say; and the property texts each editor builds.
#include "properties/panel_edit.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "live_code_fixture.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "properties/add_label.h"
#include "properties/grid_cells.h"
#include "properties/property_loaders.h"
#include "properties/swatch_picker.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QPalette>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;
using E = PanelEditor;

// Drives the panel's editors as a user would and follows each pick to the places it must reach:
// the grid row, the component's record, the canvas widget, the page code and the preview. make()
// or a page load comes first, because an edit applies to the current component; dynamic() then
// decides whether the code follows. Text already in the editor is rewritten in place, while an
// empty editor gets a whole generated page. The last test skips the window and checks the property
// texts alone.
class PanelEdits : public test::LiveCodeTest {
protected:
    // A small picture file under the test's world; its GB2312 path.
    std::string picture(const std::string& relative) {
        const std::string path = world->root() + "/" + relative;
        // QImage::save() does not create folders, so the file's folder has to exist first.
        EXPECT_TRUE(createDirectory(folderOf(path)));
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is named, so saving does not depend on the extension. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(image.save(fromGb(path), "PNG"));
        return path;
    }
    // The user's pick in a combo box: the item, then the activation.
    void pick(QComboBox* combo, const char* utf8) {
        const int index = combo->findText(QString::fromUtf8(utf8));
        // findText() gives -1 for an unknown item. The ASSERT leaves only this helper; the calling
        // test runs on.
        ASSERT_GE(index, 0) << utf8;
        combo->setCurrentIndex(index);
        // setCurrentIndex() alone does not emit activated(), the signal that stands for a user's
        // choice.
        emit combo->activated(index);
    }
    // The colour is set before the signal, so whoever handles the signal finds the new value. Red
    // is the low byte: 255 is #FF0000.
    void pickColour(SwatchPicker* picker, uint32_t colour) {
        picker->setColour(colour);
        emit picker->colourChanged();
    }
    // A current picture box whose element stands in the page, dynamic generation on.
    void pictureBoxInThePage() {
        // make() comes first so that the component is current; the code is set last and names the
        // same element, 图片框1, so a pick finds a tag to rewrite.
        make(K::PictureBox, loadPictureBoxProperties);
        dynamic(true);
        editor->setGbText(gb("#图片框1 {\r\n }\r\n<定义元素 身份=图片框1>\r\n<图片  宽度=80  说明=XXX  路径=\"XXX\" >\r\n"
                             "</图片>\r\n</定义元素>\r\n"));
    }
};

// With dynamic generation off, a pick stops at the grid and the record. In the record a colour is
// its hex text followed by its decimal number, so red reads #FF0000255 and the untouched black
// #0000000.
TEST_F(PanelEdits, TableColourWithStaticGenerationStoresRowAndRecordOnly) {
    make(K::Table, loadTableProperties);
    dynamic(false);
    editor->setGbText(gb("#表格1 {\r\n }\r\n<定义元素 身份=表格1>\r\n<表格  边框颜色=#000000 >\r\n</定义元素>\r\n"));
    const std::string before = code();
    pickColour(window().边框颜色选择器, 255);
    EXPECT_EQ(value(13), "#FF0000");
    EXPECT_EQ(value(14), "#000000");
    EXPECT_NE(record(K::Table).find("|#FF0000255|#0000000|"), std::string::npos) << record(K::Table);
    EXPECT_EQ(code(), before);
    EXPECT_FALSE(previewWritten());
}

// Only the value of the matching attribute changes; the border attribute, the style rule and the
// line breaks must come through byte for byte.
TEST_F(PanelEdits, DynamicColourRewritesTheTableTag) {
    make(K::Table, loadTableProperties);
    dynamic(true);
    editor->setGbText(gb("#表格1 {\r\n }\r\n<定义元素 身份=表格1>\r\n<表格  边框=1  背景颜色=#FFFFFF >\r\n</定义元素>\r\n"));
    pickColour(window().背景颜色选择器, 0x00FF00);
    EXPECT_EQ(code(), "#表格1 {\r\n }\r\n<定义元素 身份=表格1>\r\n<表格  边框=1  背景颜色=#00FF00 >\r\n</定义元素>\r\n");
    EXPECT_TRUE(previewWritten());
}

TEST_F(PanelEdits, PlayerCombosInBothModes) {
    make(K::Player, loadPlayerProperties);
    dynamic(true);
    editor->setGbText(gb("#播放器1 {\r\n }\r\n<DIV id=播放器1>\r\n<EMBED  controls=console  loop=true >\r\n</DIV>\r\n"));
    window().中文模式_选择框->setChecked(false);
    pick(window().样式组合框, "暂停按钮");
    pick(window().循环组合框, "假");
    EXPECT_EQ(code(), "#播放器1 {\r\n }\r\n<DIV id=播放器1>\r\n<EMBED  controls=pausecutton  loop=false >\r\n</DIV>\r\n");
    // The record keeps the Chinese item texts even though the code was written in English.
    EXPECT_NE(record(K::Player).find("|暂停按钮|真|假|假"), std::string::npos) << record(K::Player);
    // The mode at the time of the pick chooses the wording, not the language of the tag already in
    // the editor.
    window().中文模式_选择框->setChecked(true);
    pick(window().循环组合框, "真");
    EXPECT_NE(code().find("循环播放=真 >"), std::string::npos) << "the Chinese text on the html line: " << code();
}

// The panel's colour and size reach the canvas text block as well as the code.
TEST_F(PanelEdits, TextBlockColourAndSizeShowOnTheCanvas) {
    QWidget* block = make(K::TextBlock, loadTextBlockProperties);
    // Kept before any pick, as the size that 默认 must bring back.
    const QFont canvasFont = block->parentWidget()->font();
    dynamic(true);
    // With an empty editor the first colour pick generates the page, and the later size pick works
    // on that text.
    editor->setGbText("");
    pickColour(window().文本颜色选择器, 0x0000FF);  // red, as 0x00BBGGRR
    EXPECT_EQ(block->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_NE(code().find("颜色=#FF0000"), std::string::npos) << code();
    pick(window().文字型号组合框, "6");
    EXPECT_EQ(block->font().pixelSize(), 32);
    EXPECT_EQ(block->palette().color(QPalette::Text), QColor(255, 0, 0)) << "a size keeps the colour";
    EXPECT_NE(code().find("大小=6"), std::string::npos) << code();
    pick(window().文字型号组合框, "默认");
    // A QFont has either a pixel or a point size and reports -1 for the other, so comparing both
    // also shows that the same unit came back.
    EXPECT_EQ(block->font().pixelSize(), canvasFont.pixelSize());
    EXPECT_EQ(block->font().pointSize(), canvasFont.pointSize());
    pickColour(window().文本颜色选择器, 0x00FF00);
    EXPECT_EQ(block->palette().color(QPalette::Text), QColor(0, 255, 0));
}

TEST(TextBlockLook, HtmlFontSizes) {
    // Only the single digits 1 to 7 have a size. "33" guards against reading just the first digit,
    // which would give 16 as "3" does.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 10}, {"3", 16}, {"7", 48}, {"0", std::nullopt}, {"8", std::nullopt}, {"默认", std::nullopt}, {"", std::nullopt}, {"33", std::nullopt}};
    for (const auto& [size, pixels] : cases) EXPECT_EQ(htmlFontPixelSize(gb(size)), pixels) << size;
}

TEST_F(PanelEdits, InputModeTurnsTheEditBoxIntoATextArea) {
    make(K::EditBox, loadEditBoxProperties);
    dynamic(true);
    editor->setGbText(gb("#编辑框1 {\r\n }\r\n<定义元素 身份=编辑框1>\r\n<输入域 类型=单行输入 样式=宽度:80px;高度:24px; >\r\n"
                         "</定义元素>\r\n"));
    // The tag itself changes, not just an attribute: the type goes, rows 1 and columns 10 come in,
    // the style is carried over and a closing tag is added. The record gains the same 1 and 10.
    pick(window().输入方式组合框, "多行输入");
    EXPECT_EQ(code(), "#编辑框1 {\r\n }\r\n<定义元素 身份=编辑框1>\r\n<文字区块 行数=1 列数=10 样式=宽度:80px;高度:24px; >\r\n"
                      "</文字区块>\r\n</定义元素>\r\n");
    EXPECT_NE(record(K::EditBox).find("|多行输入|1|10"), std::string::npos);
}

// A reset button stays a reset button in an English page: the panel writes
// Reset, and a later generation of the whole page writes it again.
TEST_F(PanelEdits, AnEnglishResetButtonStaysAResetButtonWhenThePageIsGenerated) {
    // Both boxes are set so that exactly one mode is ticked when the page is generated.
    window().中文模式_选择框->setChecked(false);
    window().英文模式_选择框->setChecked(true);
    make(K::Button, loadButtonProperties);
    dynamic(true);
    editor->setGbText("");
    // This gives the pick an English button tag to rewrite.
    regeneratePageAndPreview();
    pick(window().按钮方式组合框, "撤销按钮");
    EXPECT_NE(code().find("<INPUT type=Reset "), std::string::npos) << code();
    // Emptied again so that the second Reset must come from the stored button, not from text left
    // in the editor.
    editor->setGbText("");
    regeneratePageAndPreview();
    EXPECT_NE(code().find("<INPUT type=Reset "), std::string::npos) << code();
    EXPECT_EQ(code().find("type=Button"), std::string::npos) << code();
}

TEST_F(PanelEdits, PicturePathWithBlanksAndACancelledDialog) {
    pictureBoxInThePage();
    const std::string path = picture("my pics/a b.png");
    test::DialogScope dialogs;
    dialogs->expectFile(path);
    emit window().添加图片标签->leftPressed();
    // The grid and the record keep the path as the file system knows it; only the page code gets
    // the percent-encoded form, with each blank as %20 and the slashes kept.
    EXPECT_EQ(cellText(*grid, 8, 1), path);
    EXPECT_NE(code().find("路径=\"" + gbToUtf8(world->root()) + "/my%20pics/a%20b.png\" >"), std::string::npos)
        << code();
    EXPECT_NE(globals().kind(K::PictureBox).records.at(0).find("|" + path + "|"), std::string::npos);
    // The canvas label must have loaded the picture too.
    EXPECT_FALSE(qobject_cast<QLabel*>(controlWidget(globals().kind(K::PictureBox).current))->pixmap().isNull());
    const std::string firstRecord = record(K::PictureBox);
    // No file stands for a cancelled dialog, which must leave the path and the record as they
    // were.
    dialogs->expectFile(std::nullopt);
    emit window().添加图片标签->leftPressed();
    EXPECT_EQ(cellText(*grid, 8, 1), path);
    EXPECT_EQ(record(K::PictureBox), firstRecord);
    EXPECT_TRUE(dialogs->allAnswered());
}

// A double quote inside the path would end the attribute's value early, so the page gets %22 for
// it, and %20, %3D, %28, %29, %3C and %3E for the blank, equals sign, brackets and angle signs.
TEST_F(PanelEdits, AHostileFileNameCannotAddAnAttribute) {
    pictureBoxInThePage();
    const std::string root = gbToUtf8(world->root());
    test::DialogScope dialogs;
    dialogs->expectFile(picture("pics/x\" onerror=\"alert(1)<b>.png"));
    emit window().添加图片标签->leftPressed();
    EXPECT_NE(code().find("路径=\"" + root + "/pics/x%22%20onerror%3D%22alert%281%29%3Cb%3E.png\" >"),
              std::string::npos)
        << code();
    // The encoded name still contains the word onerror, so the search is for the word followed by
    // a real equals sign and quote.
    EXPECT_EQ(code().find("onerror=\""), std::string::npos) << code();
    // The stored path is the file's own, so the file can still be read.
    EXPECT_EQ(value(8), root + "/pics/x\" onerror=\"alert(1)<b>.png");
    // The same encoding must cover folder names and the page's background attribute, which is kept
    // in globals() with a leading blank.
    dialogs->expectFile(picture("p\"q/bg<1>.png"));
    emit window().添加背景标签->leftPressed();
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundImageAttr), " 背景图片=\"" + root + "/p%22q/bg%3C1%3E.png\"");
    EXPECT_TRUE(dialogs->allAnswered());
}

// One file-choosing label and the grid row its path lands in. The label is a pointer to member
// because the table is built before any window exists; tests resolve it with window().*label.
struct FileLabelCase {
    const char* name;
    std::optional<ComponentKind> kind;  // none: the page is shown
    void (*load)();
    AddLabel* MainWindow::*label;
    int row;
};

// The page has no component kind, so its loader is called directly instead of through make().
const FileLabelCase kFileLabels[] = {
    {"picture box", K::PictureBox, loadPictureBoxProperties, &MainWindow::添加图片标签, 8},
    {"player", K::Player, loadPlayerProperties, &MainWindow::影片地址标签, 7},
    {"page background", std::nullopt, loadPageProperties, &MainWindow::添加背景标签, 9},
};

// Each dialog opens on the file it chose last; a file that cannot be read
// is refused with a message and changes nothing.
TEST_F(PanelEdits, FileDialogsKeepTheirLastFileAndRefuseUnreadableFiles) {
    const std::string good = picture("p q/one.png");
    const std::string missing = world->root() + "/none.png";
    // picture() has just created this folder, so it exists but cannot be read as a file.
    const std::string folder = world->root() + "/p q";
    for (const FileLabelCase& c : kFileLabels) {
        SCOPED_TRACE(c.name);
        if (c.kind) make(*c.kind, c.load);
        else c.load();
        AddLabel* label = window().*c.label;
        // A fresh scope for each label, so the dialog and message counts below start at zero.
        test::DialogScope dialogs;
        dialogs->expectFile(good);
        emit label->leftPressed();
        ASSERT_EQ(cellText(*grid, c.row, 1), good);
        // Taken after the good pick, as the state that both refusals must leave unchanged. For the
        // page only the background attribute can be compared.
        const std::vector<std::string> records =
            c.kind ? globals().kind(*c.kind).records : std::vector<std::string>{};
        const std::string attr = globals().pageBackgroundImageAttr;
        for (const std::string& bad : {missing, folder}) {
            dialogs->expectFile(bad);
            dialogs->expectMessage(DialogAnswer::Ok);
            emit label->leftPressed();
            EXPECT_EQ(cellText(*grid, c.row, 1), good);
            if (c.kind) {
                EXPECT_EQ(globals().kind(*c.kind).records, records);
            }
            EXPECT_EQ(globals().pageBackgroundImageAttr, attr);
        }
        dialogs->expectFile(std::nullopt);
        emit label->leftPressed();
        // Four dialogs: the good file, the missing one, the folder and the cancelled one. Each
        // opens on the choice before it, so a refused file is remembered as well. The empty first
        // name shows that labels do not share their last file.
        ASSERT_EQ(dialogs->files.size(), 4u);
        EXPECT_EQ(dialogs->files[0].fileName, "");
        EXPECT_EQ(dialogs->files[1].fileName, good);
        EXPECT_EQ(dialogs->files[2].fileName, missing);
        EXPECT_EQ(dialogs->files[3].fileName, folder);
        // One message for each refused file, none for the cancelled dialog.
        ASSERT_EQ(dialogs->messages.size(), 2u);
        EXPECT_NE(dialogs->messages[0].text.find(missing), std::string::npos);
        EXPECT_TRUE(dialogs->allAnswered());
    }
}

// A file name holding "%41" reaches the page as itself, not as "A".
TEST_F(PanelEdits, AChosenFileNameWithAPercentSignReachesThePageAsItself) {
    // The percent sign itself becomes %25, so a%41b is written a%2541b, which a browser decodes
    // back to a%41b.
    const std::string file = picture("a%41b.png");
    const std::string root = gbToUtf8(world->root());
    for (const FileLabelCase& c : kFileLabels) {
        SCOPED_TRACE(c.name);
        if (c.kind) make(*c.kind, c.load);
        else c.load();
        dynamic(true);
        // Emptied in each round, so the path found below was written for this label and not for
        // the one before.
        editor->setGbText("");
        test::DialogScope dialogs;
        dialogs->expectFile(file);
        // The parentheses are needed because -> binds tighter than .*.
        emit (window().*c.label)->leftPressed();
        EXPECT_EQ(cellText(*grid, c.row, 1), file);
        EXPECT_NE(code().find(root + "/a%2541b.png\""), std::string::npos) << code();
        EXPECT_EQ(code().find("a%41b"), std::string::npos) << code();
        EXPECT_TRUE(dialogs->allAnswered());
    }
}

// With no tag to rewrite, the pick leads to a whole generated page that already holds the new
// type.
TEST_F(PanelEdits, EmptyEditorRegeneratesThePage) {
    make(K::Button, loadButtonProperties);
    dynamic(true);
    editor->setGbText("");
    pick(window().按钮方式组合框, "提交按钮");
    EXPECT_NE(code().find("类型=提交按钮"), std::string::npos) << code();
}

TEST_F(PanelEdits, PageBackgroundColour) {
    loadPageProperties();
    dynamic(false);
    pickColour(window().底色颜色选择器, 255);
    EXPECT_EQ(value(8), "#FF0000");
    // The attribute is stored ready to be joined to a tag, leading blank included, and is kept up
    // to date even with dynamic generation off.
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundColourAttr), " 背景颜色=#FF0000");
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundColourText), "#FF0000255");
    // Loading again reads the colour back from the canvas, which shows that the pick reached it.
    loadPageProperties();
    EXPECT_EQ(value(8), "#FF0000") << "the canvas shows the colour";
}

// A full regeneration over text the user typed asks first; "No" keeps the
// text, the preview and the tab as they were.
TEST_F(PanelEdits, PageColourOverHandTypedCodeAsksFirst) {
    loadPageProperties();
    dynamic(true);
    pickColour(window().底色颜色选择器, 255);  // the empty editor is generated without a question
    ASSERT_NE(code().find("背景颜色=#FF0000"), std::string::npos) << code();
    pickColour(window().底色颜色选择器, 0xFF00);  // over the program's own page: no question either
    ASSERT_NE(code().find("背景颜色=#00FF00"), std::string::npos) << code();
    // The caret is placed first and real key events follow, so the text counts as the user's; the
    // two generated pages before it did not.
    editor->setCaretPos(0);
    QTest::keyClicks(editor, "mine");
    const std::string typed = code();
    // The number of pages shown so far; a refused overwrite must not add one.
    const size_t previews = addresses.size();
    {
        test::DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::No);
        // 0xFF0000 has its high byte set, which is blue, so the row reads #0000FF although the
        // code stays untouched.
        pickColour(window().底色颜色选择器, 0xFF0000);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("当前编辑区 ：已有内容！，要将其覆盖吗？"));
        EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
        EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::YesNo);
    }
    EXPECT_EQ(code(), typed);
    EXPECT_EQ(addresses.size(), previews);
    EXPECT_EQ(value(8), "#0000FF") << "the page itself takes the colour";
    // The earlier scope has ended, so this one answers the second question. Yes replaces the whole
    // text, typed part included.
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    pickColour(window().底色颜色选择器, 0xFF);
    EXPECT_EQ(code().find("mine"), std::string::npos) << code();
    EXPECT_NE(code().find("背景颜色=#FF0000"), std::string::npos) << code();
}

TEST_F(PanelEdits, PageBackgroundPicture) {
    loadPageProperties();
    const std::string path = picture("p q/bg.png");
    test::DialogScope dialogs;
    // Cancelled before any picture was chosen, so the stored path must still be empty.
    dialogs->expectFile(std::nullopt);
    emit window().添加背景标签->leftPressed();
    EXPECT_EQ(globals().pageBackgroundImagePath, "");
    dialogs->expectFile(path);
    emit window().添加背景标签->leftPressed();
    EXPECT_EQ(cellText(*grid, 9, 1), path);
    // The attribute holds the encoded path, while the grid and the stored path keep the blank.
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundImageAttr), " 背景图片=\"" + gbToUtf8(world->root()) + "/p%20q/bg.png\"");
    EXPECT_EQ(globals().pageBackgroundImagePath, path);
}

// Checks the step from a picked value to the text handed to the rewriter, without a window. A
// value that the editor's mapping does not know gives no text at all, so the code is left alone.
TEST(PanelPropertyText, EveryMapping) {
    struct Case {
        E editor;
        CodeMode mode;
        const char* value;
        const char* expected;  // nullptr: no rewriter call
    };
    // Most texts are name=value, but the input mode and button type give a bare value and the bar
    // colour joins with a colon. Paths are quoted and encoded from their UTF-8 bytes, so 视 becomes
    // %E8%A7%86. An empty path still gives a text, with empty quotes.
    const Case cases[] = {
        {E::StyleCombo, CodeMode::English, "暂停按钮", "controls=pausecutton"},
        {E::StyleCombo, CodeMode::Chinese, "暂停按钮", "风格=暂停按钮"},
        {E::StyleCombo, CodeMode::English, "别的", nullptr},
        {E::LoopCombo, CodeMode::English, "假", "loop=false"},
        {E::LoopCombo, CodeMode::Chinese, "假", "循环播放=假"},
        {E::AutoPlayCombo, CodeMode::English, "是", nullptr},
        {E::HideVideoCombo, CodeMode::English, "真", "hidden=true"},
        {E::InputModeCombo, CodeMode::Chinese, "多行输入", "多行输入"},
        {E::InputModeCombo, CodeMode::English, "多行输入", "TEXTAREA"},
        {E::ButtonTypeCombo, CodeMode::English, "撤销按钮", "Reset"},
        {E::ButtonTypeCombo, CodeMode::Chinese, "x", nullptr},
        {E::FontSizeCombo, CodeMode::Chinese, "默认", "大小=默认"},
        {E::FontFaceCombo, CodeMode::English, "楷体", "face=楷体"},
        {E::RectBarColourPicker, CodeMode::Chinese, "#00FF00", "背景颜色:#00FF00"},
        {E::DarkBorderPicker, CodeMode::English, "#00FF00", "bordercolordark=#00FF00"},
        {E::MediaPathLabel, CodeMode::English, "a b.avi", "src=\"a%20b.avi\""},
        {E::MediaPathLabel, CodeMode::Chinese, "视频/片#1.avi", "路径=\"%E8%A7%86%E9%A2%91/%E7%89%87%231.avi\""},
        {E::PictureLabel, CodeMode::Chinese, "", "路径=\"\""},
    };
    for (const Case& c : cases) {
        // Cases without an expected text are named by their value, since a null pointer cannot be
        // printed.
        SCOPED_TRACE(c.expected ? c.expected : c.value);
        const PanelEdit* edit = panelEdit(c.editor);
        ASSERT_NE(edit, nullptr);
        const auto text = panelPropertyText(*edit, c.mode, gb(c.value));
        if (!c.expected) {
            EXPECT_FALSE(text.has_value());
            // Skips the checks below, which read the optional's content.
            continue;
        }
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(gbToUtf8(*text), c.expected);
    }
    // These two editors have no entry in the table, so a caller of panelEdit() must be ready for
    // null.
    EXPECT_EQ(panelEdit(E::PageColourPicker), nullptr);
    EXPECT_EQ(panelEdit(E::ComboItemsLabel), nullptr);
}

}  // namespace
}  // namespace tarvel
