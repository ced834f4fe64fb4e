// Interface colours and hint options read from the settings file at start-up.
#include "app/interface_colours.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/splitter_bar.h"
#include "app/widget_colours.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace tarvel {
namespace {

// Colours and hint options travel from a settings file into the main window's widgets and
// globals(). The tests write GB-encoded values with set(), open the gate with configure(), and
// call start(), which applies them; whatever is to be read must therefore be written before
// start(). Tests that expect a colour to survive build a window and note its form colour before
// that call. Colours are decimal numbers in the order 0x00BBGGRR.
class InterfaceColours : public test::MainWindowTest {
protected:
    void set(const char* section, const char* key, const std::string& value) {
        ASSERT_TRUE(writeIniValue(interfaceColourSettingsPath(), gb(section), gb(key), gb(value)));
    }
    void configure(const char* gate) { set("当前的窗口是否配置了", "是否配置", gate); }
};

TEST_F(InterfaceColours, UnconfiguredKeepsTheFormColours) {
    // The gate is compared whole: a blank before or after "真" is no "真".
    for (const char* gate : std::initializer_list<const char*>{nullptr, "假", "真x", "真 ", " 真", "真\t"}) {
        // The null entry stands for a missing file and has to come first, because later rounds
        // write the file and nothing removes it between rounds.
        SCOPED_TRACE(gate ? gate : "(no file)");
        initGlobals();
        if (gate) {
            // A toolbar colour and the hint switch are written along with the gate, so a gate
            // value accepted by mistake would show up in the checks below.
            configure(gate);
            set("工具条2的颜色", "背景颜色", "255");
            set("语法提示", "语法提示_选择框", "真");
        }
        window_ = std::make_unique<MainWindow>();
        // Read before start(), while the window still has the colours it was built with.
        const uint32_t formColour = backgroundColour(window().工具条2);
        MainWindow& w = start();
        EXPECT_EQ(backgroundColour(w.工具条2), formColour);
        EXPECT_FALSE(globals().hintsEnabled);
        EXPECT_EQ(globals().hintListBackColour, 0u);
    }
}

TEST_F(InterfaceColours, TrueFollowedByABlankIsNotConfigured) {
    // The bytes are written directly so that the value stands in quotes with its trailing blank
    // inside them. The hint switch itself is valid here, so the gate alone must keep hints off.
    writeFileBytes(interfaceColourSettingsPath(), gb("[当前的窗口是否配置了]\r\n是否配置=\"真 \"\r\n[语法提示]\r\n语法提示_选择框=真\r\n"));
    start();
    EXPECT_FALSE(globals().hintsEnabled);
}

TEST_F(InterfaceColours, TheHintSwitchIsComparedWhole) {
    // The gate is valid in both rounds; only the switch differs, and the blank after it must turn
    // hints off.
    for (const char* value : {"真 ", "真"}) {
        SCOPED_TRACE(value);
        initGlobals();
        configure("真");
        set("语法提示", "语法提示_选择框", value);
        window_ = std::make_unique<MainWindow>();
        start();
        EXPECT_EQ(globals().hintsEnabled, std::string(value) == "真");
    }
}

TEST_F(InterfaceColours, ConfiguredFileColoursEveryArea) {
    configure("真");
    set("工具条2的颜色", "背景颜色", "255");
    set("工具条1的颜色", "背景颜色", "65280");
    set("工具条1的文本颜色", "标题颜色", "16711680");
    set("信息提示框的背景颜色", "背景颜色", "1");
    set("主界面的背景颜色", "背景颜色", "12345");
    set("分隔条的背景颜色", "背景颜色", "2");
    set("属性区的背景颜色", "背景颜色", "3");
    // The list's colour is missing: it keeps the form's colour.
    set("文件框的文本颜色", "文本颜色", "4abc");
    window_ = std::make_unique<MainWindow>();
    // The list has no colour in the file, so its form colour is noted now and compared at the end.
    const uint32_t formListBack = backgroundColour(window().例程_列表框);
    MainWindow& w = start();
    // In 0x00BBGGRR order 255 is pure red, 65280 (0x00FF00) is green and 16711680 (0xFF0000) is
    // blue.
    EXPECT_EQ(backgroundColour(w.工具条2), 255u);
    EXPECT_EQ(backgroundColour(w.工具条1), 65280u);
    // The three check boxes have no background key of their own here and follow toolbar 1. Its
    // text colour reaches just two of them, as the checks below show.
    for (QWidget* box : {w.动态代码生成_选择框, w.中文模式_选择框, w.英文模式_选择框})
        EXPECT_EQ(backgroundColour(box), 65280u) << box->objectName().toStdString();
    EXPECT_EQ(textColour(w.中文模式_选择框), 16711680u);
    EXPECT_EQ(textColour(w.英文模式_选择框), 16711680u);
    EXPECT_NE(textColour(w.动态代码生成_选择框), 16711680u);
    EXPECT_EQ(backgroundColour(w.信息_编辑框), 1u);
    // One setting colours both the window's surface and the tab widget.
    EXPECT_EQ(backgroundColour(w.surface()), 12345u);
    EXPECT_EQ(backgroundColour(w.项目_高级选择夹), 12345u);
    EXPECT_EQ(backgroundColour(w.分隔条1), 2u);
    EXPECT_EQ(backgroundColour(w.高级表格1), 3u);
    // The file holds "4abc": the leading digits count and the rest is ignored, giving 4.
    EXPECT_EQ(textColour(w.文件框1), 4u);
    EXPECT_EQ(backgroundColour(w.例程_列表框), formListBack);
}

TEST_F(InterfaceColours, AGateWithoutColoursKeepsTheWindowReadable) {
    // What the hint page's confirm leaves: the gate and the hint switch, no area colour.
    configure("真");
    set("语法提示", "语法提示_选择框", "真");
    window_ = std::make_unique<MainWindow>();
    // These form colours must survive, since a missing colour read as 0 would paint the areas
    // black.
    const uint32_t formToolbar = backgroundColour(window().工具条1);
    const uint32_t formInfo = backgroundColour(window().信息_编辑框);
    MainWindow& w = start();
    EXPECT_TRUE(globals().hintsEnabled);
    EXPECT_EQ(backgroundColour(w.工具条1), formToolbar);
    EXPECT_EQ(backgroundColour(w.信息_编辑框), formInfo);
    EXPECT_NE(backgroundColour(w.信息_编辑框), 0u) << "not black";
    // With no hint colours in the file, the lists fall back to black text on white.
    EXPECT_EQ(globals().hintListBackColour, 0xFFFFFFu);
    EXPECT_EQ(globals().hintListTextColour, 0u);
    EXPECT_EQ(backgroundColour(w.CSS_语法提示_超级列表框), 0xFFFFFFu);
}

TEST_F(InterfaceColours, HintOptionsGoToTheGlobalsAndTheLists) {
    configure("真");
    set("语法提示", "语法提示_选择框", "真");
    set("语法提示_背景颜色", "语法提示_背景颜色_颜色选择器", "16777215");
    set("语法提示_文本颜色", "语法提示_文本颜色_颜色选择器", "0");
    set("语法提示_文本背景色", "语法提示_文本背景色_颜色选择器", "16777215");
    MainWindow& w = start();
    EXPECT_TRUE(globals().hintsEnabled);
    EXPECT_EQ(globals().hintListBackColour, 0xFFFFFFu);
    EXPECT_EQ(globals().hintListTextColour, 0u);
    EXPECT_EQ(globals().hintListTextBackColour, 0xFFFFFFu);
    for (QListWidget* list : {w.HTML_语法提示_超级列表框, w.CSS_语法提示_超级列表框, w.JS_语法提示_超级列表框}) {
        EXPECT_EQ(backgroundColour(list), 0xFFFFFFu);
        EXPECT_EQ(textColour(list), 0u);
        // The text background is kept as a property on the list, from which it can be read back as
        // a number.
        EXPECT_EQ(list->property("textBackColour").toUInt(), 0xFFFFFFu);
    }
}

TEST_F(InterfaceColours, TheTextBackgroundReachesTheRowsTheHintsList) {
    configure("真");
    set("语法提示", "语法提示_选择框", "真");
    set("语法提示_背景颜色", "语法提示_背景颜色_颜色选择器", "16777215");
    set("语法提示_文本颜色", "语法提示_文本颜色_颜色选择器", "255");
    set("语法提示_文本背景色", "语法提示_文本背景色_颜色选择器", "65535");  // yellow, 0x00BBGGRR
    MainWindow& w = start();
    w.show();
    w.项目_高级选择夹->show();
    CodeEditor& editor = *w.HTML_代码编辑框;
    editor.show();
    editor.setFocus();
    editor.setUtf8Text("<p>");
    editor.setCaretPos(3);
    // Typed as real key presses, because the hint list is expected to fill in response to typing
    // at the caret after "<p>".
    QTest::keyClicks(&editor, "<b");
    QListWidget* list = w.HTML_语法提示_超级列表框;
    // An empty list would let the loop below pass without checking a row.
    ASSERT_GT(list->count(), 0);
    // 65535 is 0x0000FFFF, so red and green are FF and blue is 00; Qt names colours in red, green,
    // blue order, which gives "#ffff00".
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->background().color().name().toStdString(), "#ffff00")
            << list->item(i)->text().toStdString();
}

}  // namespace
}  // namespace tarvel
