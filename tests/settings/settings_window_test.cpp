// The settings window on a started main window: opening, the colour areas'
// boxes and targets, the confirm and cancel buttons, and the hint page.
#include "settings/settings_window.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/widget_colours.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "properties/swatch_picker.h"
#include "platform/keyring.h"
#include "support/main_window_fixture.h"
#include "support/memory_keyring.h"
#include "support/scripted_dialogs.h"

#include "app/splitter_bar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tarvel {
namespace {

// Operates the settings window through its own widgets and follows each choice to the main window,
// the globals, the settings file and the keyring. On the colour page a set box makes its area the
// current one, the shared picker then colours that area at once, and only the confirm button
// stores it. The hint page works on the suggestion lists in the same way and closes when
// confirmed. The password page hands the password to a keyring that answers later, so those tests
// run the event loop until the reply is in. Some tests build a second main window on the same file
// to stand for the next start.
constexpr uint32_t kRed = 255;

// Holds a started main window for each test; the settings window is made on demand.
class SettingsWindowTest : public test::MainWindowTest {
protected:
    // The settings window is a child of the main window, so it goes first. Tests that already
    // closed or deleted it leave a null pointer, and deleting that does nothing.
    void TearDown() override {
        delete settingsWindow();
        test::MainWindowTest::TearDown();
    }
    // Opens by the toolbar button. Tests that prepare the file must write it before this call,
    // because the window reads it on opening.
    SettingsWindow& open() {
        start();
        window().工具条2->buttonClicked(14);
        SettingsWindow* s = settingsWindow();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The order matters: the click makes the area the picker's target, and a pick without it
    // reaches no area. The box must be clear beforehand, as a click on a ticked one may untick it.
    void pickFor(SettingsWindow& s, int area, uint32_t colour) {
        s.setBox(area)->click();
        s.颜色选择器1->pick(colour);
    }
    // The key must already be GB. A key the file lacks reads as an empty text, which tests use to
    // show that nothing was stored.
    std::string stored(const char* section, const std::string& key) {
        return gbToUtf8(readIniValue(interfaceColourSettingsPath(), gb(section), key));
    }
};

TEST_F(SettingsWindowTest, OpensWithoutAFileAtTheDefaultsAndCancelled) {
    SettingsWindow& s = open();
    EXPECT_EQ(s.parentWidget(), &window());
    EXPECT_FALSE(s.isModal());
    EXPECT_EQ(s.windowTitle(), QString::fromUtf8("设置"));
    EXPECT_EQ(s.高级选择夹1->currentIndex(), 0);
    // The tag names the area the picker works on; it is empty until a set box is clicked.
    EXPECT_TRUE(globals().settingsAreaTag.empty());
    for (int a = 1; a <= kColourAreaCount; ++a) {
        EXPECT_EQ(backgroundColour(s.sample(a)), areaDefaultColour(a)) << a;
        EXPECT_FALSE(s.setBox(a)->isChecked()) << a;
        // An area with no stored check state opens with its cancel box ticked, not with both boxes
        // clear.
        EXPECT_TRUE(s.cancelBox(a)->isChecked()) << a;
        // The box's name is also its key in the settings file, so renaming the widget would
        // separate it from the stored state.
        EXPECT_EQ(s.setBox(a)->objectName(), QString::fromUtf8("选择框sz") + QString::number(a));
    }
    EXPECT_FALSE(s.语法提示_选择框->isChecked());
    EXPECT_EQ(s.语法提示_选择框->text(), QString::fromUtf8("语法提示已取消"));
    EXPECT_EQ(s.语法提示_背景颜色_颜色选择器->colour(), kWhite);
    EXPECT_EQ(s.语法提示_文本颜色_颜色选择器->colour(), kBlack);
    EXPECT_EQ(s.语法提示_文本背景色_颜色选择器->colour(), kWhite);
    // A second press raises the same window.
    window().工具条2->buttonClicked(14);
    EXPECT_EQ(settingsWindow(), &s);
}

// An area the file does not hold shows its default, so confirming one picked
// colour does not store black for every other area (a black window at the
// next start); a colour stored as 0 still reads black.
TEST_F(SettingsWindowTest, ConfirmingOneColourKeepsTheOtherAreasAtTheirDefaults) {
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    // The only colour in the file, so the 22 other areas have to fall back to their defaults.
    writeIniValue(interfaceColourSettingsPath(), gb("工具条2的颜色"), gb("背景颜色"), "0");
    SettingsWindow& s = open();
    EXPECT_EQ(backgroundColour(s.sample(1)), 0u);
    for (int a = 2; a <= kColourAreaCount; ++a) EXPECT_EQ(backgroundColour(s.sample(a)), areaDefaultColour(a)) << a;
    pickFor(s, 5, kRed);
    s.确定设置_按钮->click();
    EXPECT_EQ(stored("工具条2的颜色", gb("背景颜色")), "0");
    // Confirming stores all the areas, picked or not: 15527148 (0xECECEC) for an untouched
    // background and 0 for an untouched text colour.
    EXPECT_EQ(stored("工具条1的颜色", gb("背景颜色")), "15527148");
    EXPECT_EQ(stored("属性区的背景颜色", gb("背景颜色")), "15527148");
    EXPECT_EQ(stored("属性区的文本颜色", gb("文本颜色")), "0");
    // Area 5 is the info box's text colour, the one that was picked.
    EXPECT_EQ(stored("信息提示框的文本颜色", gb("文本颜色")), "255");
}

TEST_F(SettingsWindowTest, StoredColoursAndChecksFillTheWindowButNotTheInterface) {
    writeIniValue(interfaceColourSettingsPath(), gb("信息提示框的背景颜色"), gb("背景颜色"), "255");
    // The check state lives in a section of its own, named like the area with "sz" in front.
    writeIniValue(interfaceColourSettingsPath(), gb("sz信息提示框的背景颜色"), gb("选择框sz4"), gb("真"));
    start();
    // Taken after the start and before the settings window exists, so that a repaint caused by
    // loading would be seen.
    const uint32_t infoBack = backgroundColour(window().信息_编辑框);
    SettingsWindow& s = *loadSettingsWindow();
    EXPECT_EQ(backgroundColour(s.sample(4)), kRed);
    EXPECT_TRUE(s.setBox(4)->isChecked());
    EXPECT_FALSE(s.cancelBox(4)->isChecked());
    EXPECT_EQ(backgroundColour(window().信息_编辑框), infoBack);
}

TEST_F(SettingsWindowTest, SetBoxOfABackgroundAreaStaysTickedWhileItDiffersFromTheDefault) {
    SettingsWindow& s = open();
    // The first click ticks the box although the sample still has the default colour. Only a
    // second click compares the two.
    s.setBox(1)->click();
    EXPECT_TRUE(s.setBox(1)->isChecked());
    EXPECT_FALSE(s.cancelBox(1)->isChecked());
    EXPECT_EQ(globals().settingsAreaTag, "1");
    s.颜色选择器1->pick(kRed);
    s.setBox(1)->click();  // red differs from light grey: stays ticked
    EXPECT_TRUE(s.setBox(1)->isChecked());
    s.setBox(5)->click();
    s.setBox(5)->click();  // a text area's black is its default: clears
    EXPECT_FALSE(s.setBox(5)->isChecked());
    // Clearing the set box does not tick the cancel box, so an area can have neither ticked.
    EXPECT_FALSE(s.cancelBox(5)->isChecked());
    EXPECT_EQ(globals().settingsAreaTag, "5");
}

TEST_F(SettingsWindowTest, PickerBeforeAnySetBoxDoesNothing) {
    SettingsWindow& s = open();
    // No area is current yet, so the pick has no sample to colour.
    s.颜色选择器1->pick(kRed);
    for (int a = 1; a <= kColourAreaCount; ++a) EXPECT_EQ(backgroundColour(s.sample(a)), areaDefaultColour(a)) << a;
}

TEST_F(SettingsWindowTest, PickAndCancelColourTheInfoBoxText) {
    SettingsWindow& s = open();
    pickFor(s, 5, kRed);
    EXPECT_EQ(backgroundColour(s.sample(5)), kRed);
    // The main window changes at the pick, before anything is confirmed.
    EXPECT_EQ(textColour(window().信息_编辑框), kRed);
    s.cancelBox(5)->click();
    // Cancelling puts the default in both places; for a text area that is black.
    EXPECT_EQ(backgroundColour(s.sample(5)), 0u);
    EXPECT_EQ(textColour(window().信息_编辑框), 0u);
    EXPECT_FALSE(s.setBox(5)->isChecked());
    // Clearing a ticked cancel box changes nothing else.
    pickFor(s, 5, kRed);
    s.cancelBox(5)->click();
    s.cancelBox(5)->click();
    EXPECT_FALSE(s.cancelBox(5)->isChecked());
    EXPECT_EQ(textColour(window().信息_编辑框), 0u);
}

TEST_F(SettingsWindowTest, PickedColoursReachEachAreasTargets) {
    SettingsWindow& s = open();
    MainWindow& w = window();
    struct Row { int area; QWidget* target; bool text; };
    // The last field tells which colour of the target to read: its text or its background.
    const Row rows[] = {{1, w.工具条2, false}, {2, w.英文模式_选择框, false}, {6, w.监视器_编辑框, false},
                        {9, w.高级表格1, true}, {11, w.分隔条1, false}, {13, w.组件箱_分组框, true},
                        {14, w.例程_列表框, false}, {19, w.支持库_树型框, true}, {21, w.目录框1, false},
                        {23, w.文件框1, true}};
    uint32_t colour = 100;
    for (const Row& r : rows) {
        // Each row gets a colour of its own, from 101 to 110, so that a pick reaching another
        // row's target would not match there.
        pickFor(s, r.area, ++colour);
        EXPECT_EQ(r.text ? textColour(r.target) : backgroundColour(r.target), colour) << r.area;
    }
}

TEST_F(SettingsWindowTest, EventAreaColoursOnlyItsSample) {
    SettingsWindow& s = open();
    // Area 16 has no visible target on the main surface; the background read here must come
    // through unchanged.
    const uint32_t before = backgroundColour(window().surface());
    pickFor(s, 16, kRed);
    EXPECT_EQ(backgroundColour(s.sample(16)), kRed);
    EXPECT_EQ(backgroundColour(window().surface()), before);
}

TEST_F(SettingsWindowTest, CancellingArea3LeavesTheDynamicBoxCaption) {
    SettingsWindow& s = open();
    MainWindow& w = window();
    pickFor(s, 3, kRed);
    // Area 3 covers three captions when a colour is picked, but cancelling returns two of them to
    // black and leaves the first as it was.
    for (QWidget* box : {w.动态代码生成_选择框, w.中文模式_选择框, w.英文模式_选择框}) EXPECT_EQ(textColour(box), kRed);
    s.cancelBox(3)->click();
    EXPECT_EQ(textColour(w.动态代码生成_选择框), kRed);
    EXPECT_EQ(textColour(w.中文模式_选择框), 0u);
    EXPECT_EQ(textColour(w.英文模式_选择框), 0u);
}

TEST_F(SettingsWindowTest, MainAreaCancelAllResetsTheWindowButNotTheCanvas) {
    SettingsWindow& s = open();
    MainWindow& w = window();
    // The canvas belongs to the designer window, which has to exist before it can be read.
    ASSERT_NE(w.designerWindow(), nullptr);
    QWidget* canvas = w.designerWindow()->窗口画板;
    pickFor(s, 20, kRed);
    // Area 20 paints the designer's canvas together with the main window's surfaces.
    EXPECT_EQ(backgroundColour(canvas), kRed);
    EXPECT_EQ(backgroundColour(w.项目_高级选择夹), kRed);
    s.取消设置_按钮->click();
    // Cancelling everything at once passes over the canvas, while the area's own cancel box below
    // resets it too.
    EXPECT_EQ(backgroundColour(canvas), kRed);
    EXPECT_EQ(backgroundColour(w.项目_高级选择夹), kLightGrey);
    EXPECT_EQ(backgroundColour(w.surface()), kLightGrey);
    // Picked again so that the single cancel starts from red everywhere.
    pickFor(s, 20, kRed);
    s.cancelBox(20)->click();
    EXPECT_EQ(backgroundColour(canvas), kLightGrey);
    EXPECT_EQ(backgroundColour(w.项目_高级选择夹), kLightGrey);
}

TEST_F(SettingsWindowTest, CancelAllThenApplyStoresDefaultsAndFalse) {
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    SettingsWindow& s = open();
    pickFor(s, 4, kRed);
    s.取消设置_按钮->click();
    for (int a = 1; a <= kColourAreaCount; ++a) {
        // Cancelling everything clears both boxes of each area, unlike a single cancel, which
        // ticks its cancel box.
        EXPECT_FALSE(s.setBox(a)->isChecked() || s.cancelBox(a)->isChecked()) << a;
        EXPECT_EQ(backgroundColour(s.sample(a)), areaDefaultColour(a)) << a;
    }
    s.确定设置_按钮->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(gbToUtf8(dialogs->messages[0].text), "设置完成！");
    // This page stays open after a successful save; the hint page closes.
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(stored("当前的窗口是否配置了", gb("是否配置")), "真");
    EXPECT_EQ(stored("信息提示框的背景颜色", gb("背景颜色")), "15527148");
    EXPECT_EQ(stored("信息提示框的文本颜色", gb("文本颜色")), "0");
    EXPECT_EQ(stored("sz信息提示框的背景颜色", gb("选择框sz4")), "假");
    // The colour page's confirm writes no hint key, so this one is still absent.
    EXPECT_EQ(stored("语法提示", gb("语法提示_选择框")), "");
    // The window must be gone before loading again, so that the boxes are filled from the file and
    // not kept from before.
    delete settingsWindow();
    SettingsWindow& again = *loadSettingsWindow();
    // The stored 假 opens as a ticked cancel box, although both boxes were clear at the time of
    // saving.
    for (int a = 1; a <= kColourAreaCount; ++a) EXPECT_TRUE(again.cancelBox(a)->isChecked()) << a;
}

TEST_F(SettingsWindowTest, AppliedColoursComeBackAtTheNextStart) {
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    SettingsWindow& s = open();
    pickFor(s, 1, kRed);
    s.确定设置_按钮->click();
    EXPECT_EQ(stored("sz工具条2的颜色", gb("选择框sz1")), "真");
    delete settingsWindow();
    // Stands for a restart: the old main window is destroyed, the globals are set back, and a new
    // window is built on the same settings file. Resetting the globals while the old window still
    // used them would mix the two runs.
    window_.reset();
    initGlobals();
    window_ = std::make_unique<MainWindow>();
    start();
    // Nothing opened the settings window in this run, so the start itself applied the stored
    // colour.
    EXPECT_EQ(backgroundColour(window().工具条2), kRed);
}

TEST_F(SettingsWindowTest, HintSwitchAndCancelSetTheGlobals) {
    writeIniValue(interfaceColourSettingsPath(), gb("语法提示"), gb("语法提示_选择框"), gb("真"));
    start();
    // Switched off by hand so that the next check can only pass if loading the window sets it
    // again.
    globals().hintsEnabled = false;
    SettingsWindow& s = *loadSettingsWindow();
    EXPECT_TRUE(globals().hintsEnabled);  // the stored switch back in force
    EXPECT_EQ(s.语法提示_选择框->text(), QString::fromUtf8("语法提示已开启"));
    s.语法提示_选择框->click();
    // The switch takes effect at the click, without a confirm.
    EXPECT_FALSE(globals().hintsEnabled);
    EXPECT_EQ(s.语法提示_选择框->text(), QString::fromUtf8("语法提示已取消"));
    s.语法提示_选择框->click();
    // The page's cancel button turns the hints off, clears the box and sets the list colours back
    // to white and black, in the globals and on the lists.
    s.按钮1->click();
    EXPECT_FALSE(globals().hintsEnabled);
    EXPECT_FALSE(s.语法提示_选择框->isChecked());
    EXPECT_EQ(s.语法提示_选择框->text(), QString::fromUtf8("语法提示已开启"));
    EXPECT_EQ(globals().hintListBackColour, kWhite);
    EXPECT_EQ(globals().hintListTextColour, kBlack);
    for (QListWidget* list : {window().HTML_语法提示_超级列表框, window().JS_语法提示_超级列表框}) {
        EXPECT_EQ(backgroundColour(list), kWhite);
        EXPECT_EQ(textColour(list), kBlack);
    }
}

TEST_F(SettingsWindowTest, HintPickerColoursTheListsOnlyWhileItsRowIsTicked) {
    SettingsWindow& s = open();
    EXPECT_EQ(s.语法提示_背景颜色_选择框->text(), QString::fromUtf8("颜色已取消"));
    // The row's box is still clear, so the pick stays in the picker and the lists remain white.
    s.语法提示_背景颜色_颜色选择器->pick(kRed);
    for (QListWidget* list : {window().HTML_语法提示_超级列表框, window().CSS_语法提示_超级列表框, window().JS_语法提示_超级列表框})
        EXPECT_EQ(backgroundColour(list), kWhite);
    s.语法提示_背景颜色_选择框->click();
    EXPECT_EQ(s.语法提示_背景颜色_选择框->text(), QString::fromUtf8("背景颜色已设置"));
    // The same pick once more, now with the row ticked, reaches all three lists.
    s.语法提示_背景颜色_颜色选择器->pick(kRed);
    s.语法提示_文本颜色_选择框->click();
    // 65280 is 255 * 256, pure green, which differs from the background so the two rows cannot be
    // confused.
    s.语法提示_文本颜色_颜色选择器->pick(65280);
    for (QListWidget* list : {window().HTML_语法提示_超级列表框, window().CSS_语法提示_超级列表框, window().JS_语法提示_超级列表框}) {
        EXPECT_EQ(backgroundColour(list), kRed);
        EXPECT_EQ(textColour(list), 65280u);
    }
    EXPECT_EQ(globals().hintListBackColour, 0u);  // the globals stay
}

TEST_F(SettingsWindowTest, HintConfirmStoresThePageAndCloses) {
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    SettingsWindow& s = open();
    s.语法提示_选择框->click();
    s.语法提示_文本颜色_颜色选择器->pick(kRed);  // row clear: its default is stored
    s.按钮3->click();
    EXPECT_EQ(gbToUtf8(dialogs->messages.at(0).text), "设置完成！");
    // Confirming closed the window, so s must not be used from here on.
    EXPECT_EQ(settingsWindow(), nullptr);
    EXPECT_EQ(stored("语法提示", gb("语法提示_选择框")), "真");
    EXPECT_EQ(stored("语法提示_文本颜色", gb("语法提示_文本颜色_选择框")), "假");
    EXPECT_EQ(stored("语法提示_文本颜色", gb("语法提示_文本颜色_颜色选择器")), "0");
    // The hint page's confirm writes no colour area.
    EXPECT_EQ(stored("工具条2的颜色", gb("背景颜色")), "");
    SettingsWindow& again = *loadSettingsWindow();
    EXPECT_EQ(again.语法提示_文本颜色_颜色选择器->colour(), kBlack);
    EXPECT_TRUE(again.语法提示_选择框->isChecked());
}

// A row whose box is clear shows the lists in its default colour; the next
// start must not bring back the colour its picker happened to hold.
TEST_F(SettingsWindowTest, AClearedHintRowStaysAtItsDefaultAtTheNextStart) {
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    SettingsWindow& s = open();
    // Only the text row is ticked, so after the restart the lists should show the green text on
    // the default white.
    s.语法提示_文本颜色_选择框->click();
    s.语法提示_文本颜色_颜色选择器->pick(65280);
    s.语法提示_背景颜色_颜色选择器->pick(kRed);  // its row is clear: the lists stay white
    s.按钮3->click();
    // The settings window has already closed itself on the confirm, so the main window can be
    // replaced directly.
    window_.reset();
    initGlobals();
    window_ = std::make_unique<MainWindow>();
    start();
    for (QListWidget* list : {window().HTML_语法提示_超级列表框, window().CSS_语法提示_超级列表框, window().JS_语法提示_超级列表框}) {
        EXPECT_EQ(backgroundColour(list), kWhite);
        EXPECT_EQ(textColour(list), 65280u);
    }
    EXPECT_EQ(globals().hintListBackColour, kWhite);
}

TEST_F(SettingsWindowTest, PasswordIsNeverShownAndEmptyRestoresTheDefault) {
    test::DialogScope dialogs;
    // Three messages come: for the two passwords that differ, for the new one that is set, and for
    // the return to the default.
    for (int i = 0; i < 3; ++i) dialogs->expectMessage(DialogAnswer::Ok);
    SettingsWindow& s = open();
    EXPECT_EQ(s.文件密码_编辑框->echoMode(), QLineEdit::Password);
    EXPECT_EQ(s.确认密码_编辑框->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(s.文件密码_编辑框->text().isEmpty());
    s.文件密码_编辑框->setText("secret1");
    s.确认密码_编辑框->setText("secret2");
    s.设置密码_按钮->click();
    EXPECT_EQ(gbToUtf8(dialogs->messages.at(0).text), "两次输入的密码不一致！");
    // A mismatch changes nothing; the password in use is still the default.
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    s.文件密码_编辑框->setText("secret1");
    s.确认密码_编辑框->setText("secret1");
    s.设置密码_按钮->click();
    EXPECT_EQ(filePassword(), "secret1");  // in use at once, before the keyring answers
    EXPECT_TRUE(s.文件密码_编辑框->text().isEmpty());
    EXPECT_TRUE(s.确认密码_编辑框->text().isEmpty());
    // The message waits for the keyring's reply, so the event loop has to run until it appears.
    // The limit is five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->messages.size() == 2; }, 5000));
    EXPECT_EQ(gbToUtf8(dialogs->messages[1].text), "密码已设置！");
    // Both fields were emptied by the last success, so this press sets an empty password, which
    // means the default.
    s.设置密码_按钮->click();
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->messages.size() == 3; }, 5000));
}

using KeyringState = test::MemoryKeyring::State;

// What the page says in each state of the keyring, from the run's read: the
// page itself never reads.
TEST_F(SettingsWindowTest, PasswordPageSaysWhereThePasswordIsKeptWithoutReadingTheKeyring) {
    const struct {
        const char* name;
        bool passwordSet;
        KeyringState state;
        bool unlock;  // the answer to a prompt that waits
        const char* said;
    } cases[] = {
        {"no password", false, KeyringState::NoService, false, "没有设置密码，使用默认密码。"},
        {"unlocked", true, KeyringState::Unlocked, false, "密码保存在桌面的密钥环中，不写进任何文件。"},
        {"prompt answered", true, KeyringState::LockedWithPrompt, true, "密码保存在桌面的密钥环中，不写进任何文件。"},
        {"prompt dismissed", true, KeyringState::LockedWithPrompt, false, "密码只保存在本次运行的内存中：密钥环已锁定。"},
        {"locked, no prompt", true, KeyringState::LockedWithoutPrompt, false, "密码只保存在本次运行的内存中：密钥环已锁定。"},
        {"no service", true, KeyringState::NoService, false, "密码只保存在本次运行的内存中：没有运行密钥环服务。"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh keyring for each case, so no password or read count carries over.
        auto keys = std::make_shared<test::MemoryKeyring>();
        setKeyring(keys);
        // The password is stored while the new keyring still accepts it. The state under test is
        // set only afterwards, or the set-up itself would be refused.
        if (c.passwordSet) ASSERT_EQ(test::setFilePasswordAndWait("p1"), PasswordKeeping::Keyring);
        else ASSERT_EQ(test::setFilePasswordAndWait(""), PasswordKeeping::Default);
        forgetFilePassword();  // a new run
        keys->state = c.state;
        startFilePasswordRead();
        if (c.state == KeyringState::LockedWithPrompt) {
            // Open while the prompt waits: the page says so, and follows the answer.
            QTest::qWait(10);
            window().工具条2->buttonClicked(14);
            ASSERT_NE(settingsWindow(), nullptr);
            EXPECT_EQ(gbToUtf8(toGb(settingsWindow()->密码保存处_标签->text())), "正在等待密钥环的回答。");
            keys->answerPrompt(c.unlock);
        }
        ASSERT_TRUE(test::waitForFilePasswordRead());
        // Noted once the run's read is over, so that a further read caused by opening the page
        // would show as a higher number.
        const int reads = keys->reads;
        // In the prompt cases the window is already open and is only raised, so its label must
        // have followed the answer by itself.
        window().工具条2->buttonClicked(14);
        ASSERT_NE(settingsWindow(), nullptr);
        EXPECT_EQ(keys->reads, reads);
        EXPECT_EQ(gbToUtf8(toGb(settingsWindow()->密码保存处_标签->text())), c.said);
        // Removed so that the next case opens a page that starts from its own state.
        delete settingsWindow();
    }
}

// After the box asking for the password was cancelled, the default is in use
// for the run: the page says so, not that a password is kept in memory.
TEST_F(SettingsWindowTest, AfterACancelledPasswordBoxThePageSaysTheDefaultIsInUse) {
    start();
    auto keys = std::make_shared<test::MemoryKeyring>();
    keys->state = KeyringState::LockedWithoutPrompt;
    setKeyring(keys);
    // A keyring that is locked and cannot ask keeps nothing, so the password lives in memory for
    // this run alone.
    ASSERT_EQ(test::setFilePasswordAndWait("p1"), PasswordKeeping::RunOnlyLocked);
    forgetFilePassword();  // a new run, whose read the keyring refuses
    test::DialogScope dialogs;
    // An empty optional stands for pressing cancel in the password box; one message follows it.
    dialogs->expectInput(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    startFilePasswordRead();
    ASSERT_TRUE(test::waitForFilePasswordRead());
    EXPECT_EQ(filePassword(), kDefaultFilePassword);
    window().工具条2->buttonClicked(14);
    ASSERT_NE(settingsWindow(), nullptr);
    EXPECT_EQ(gbToUtf8(toGb(settingsWindow()->密码保存处_标签->text())),
              "本次运行使用默认密码：没有读到文件密码，输入文件密码已取消。");
}

// A new password the keyring refuses is not said to be set: the page tells
// why, and the run goes on with the new password.
TEST_F(SettingsWindowTest, APasswordTheKeyringRefusesIsSaidSoAndKeptForTheRun) {
    const struct {
        const char* name;
        KeyringState state;
        const char* why;
    } cases[] = {
        {"write refused", KeyringState::RefusesWrites, "密码只保存在本次运行的内存中：密钥环已锁定。"},
        {"locked", KeyringState::LockedWithoutPrompt, "密码只保存在本次运行的内存中：密钥环已锁定。"},
        {"no service", KeyringState::NoService, "密码只保存在本次运行的内存中：没有运行密钥环服务。"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto keys = std::make_shared<test::MemoryKeyring>();
        // Set before the keyring is put in use, so the write meets the refusing state from the
        // start.
        keys->state = c.state;
        setKeyring(keys);
        test::DialogScope dialogs;
        // The failure is reported by one message, which comes after the keyring has answered, not
        // during the click.
        dialogs->expectMessage(DialogAnswer::Ok);
        window().工具条2->buttonClicked(14);
        SettingsWindow& s = *settingsWindow();
        s.文件密码_编辑框->setText("secret9");
        s.确认密码_编辑框->setText("secret9");
        s.设置密码_按钮->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->messages.size() == 1; }, 5000));
        const std::string said = gbToUtf8(dialogs->messages[0].text);
        EXPECT_EQ(said.find("密码已设置！"), std::string::npos) << said;
        // Searching backwards from position 0 can only match at the very start, so this checks
        // what the message begins with.
        EXPECT_EQ(said.rfind("密钥环没有保存新密码！", 0), 0u) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        // The page repeats the reason given in the message, and the new password is in use all the
        // same.
        EXPECT_EQ(gbToUtf8(toGb(s.密码保存处_标签->text())), c.why);
        EXPECT_EQ(filePassword(), "secret9");
        delete settingsWindow();
    }
}

}  // namespace
}  // namespace tarvel
