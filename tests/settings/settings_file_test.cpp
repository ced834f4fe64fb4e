// The settings file as the settings window writes and reads it.
#include "settings/settings_file.h"

#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Writes and reads the settings file directly, without any window, in a temporary world of its own
// for each test. Area settings and hint settings share one file but are saved separately, and
// neither save may disturb the other's keys. Reading fills what is absent with defaults. Areas are
// numbered from 1 in the file's keys, while the arrays count from 0.
class SettingsFile : public ::testing::Test {
protected:
    test::TemporaryWorld world;
    // The section is given in UTF-8 and converted here, but the key must already be GB, so callers
    // wrap it themselves.
    std::string value(const char* section, const std::string& key) {
        return gbToUtf8(readIniValue(interfaceColourSettingsPath(), gb(section), key));
    }
    std::string fileText() { return gbToUtf8(readFileBytes(interfaceColourSettingsPath()).value_or("")); }
    // Converts all its texts itself, unlike the reading helper. It checks the write fatally, but
    // only within itself.
    void set(const std::string& section, const std::string& key, const std::string& v) {
        ASSERT_TRUE(writeIniValue(interfaceColourSettingsPath(), gb(section), gb(key), gb(v)));
    }
};

TEST_F(SettingsFile, NoFileReadsAreaDefaultsClearAndHintDefaults) {
    const AreaSettings a = readAreaSettings();
    for (int i = 0; i < kColourAreaCount; ++i) {
        EXPECT_EQ(a.colours[i], areaDefaultColour(i + 1)) << i + 1;
        EXPECT_FALSE(a.set[i]) << i + 1;
    }
    const HintSettings h = readHintSettings();
    EXPECT_FALSE(h.enabled);
    EXPECT_EQ(h.colours, (std::array<uint32_t, 3>{kWhite, kBlack, kWhite}));
}

TEST_F(SettingsFile, AreaSaveWritesGateColoursAndChecksButNoHintKey) {
    AreaSettings a;
    for (int i = 0; i < kColourAreaCount; ++i) {
        // A different colour for each area shows a value that landed in the wrong section: index
        // 9, area 10, has to read 1009.
        a.colours[i] = static_cast<uint32_t>(1000 + i);
        // Even indexes are set, so odd area numbers read 真 and even ones 假.
        a.set[i] = i % 2 == 0;
    }
    writeAreaSettings(a);
    writeAreaSettings(a);  // twice: still one line per key
    const std::string text = fileText();
    EXPECT_EQ(value("当前的窗口是否配置了", gb("是否配置")), "真");
    EXPECT_EQ(value("工具条2的颜色", gb("背景颜色")), "1000");
    EXPECT_EQ(value("属性区的表头背景颜色", gb("表头背景颜色")), "1009");
    EXPECT_EQ(value("事件区的文本颜色", gb("文本颜色")), "1016");
    EXPECT_EQ(value("sz工具条2的颜色", gb("选择框sz1")), "真");
    EXPECT_EQ(value("sz工具条1的颜色", gb("选择框sz2")), "假");
    EXPECT_EQ(value("sz文件框的文本颜色", gb("选择框sz23")), "真");
    EXPECT_EQ(text.find("语法提示"), std::string::npos);
    size_t keys = 0;
    // Counts the "=" signs as keys; the section names and values written here contain none.
    for (char c : text) keys += c == '=';
    EXPECT_EQ(keys, 47u);  // the gate, 23 colours and 23 check states
    const AreaSettings back = readAreaSettings();
    EXPECT_EQ(back.colours, a.colours);
    EXPECT_EQ(back.set, a.set);
}

TEST_F(SettingsFile, HintSaveWritesOnlyItsSevenKeysAndKeepsTheAreas) {
    AreaSettings a;
    a.colours[0] = 15527148;
    writeAreaSettings(a);
    HintSettings h;
    h.enabled = true;
    h.chosen = {true, false, true};
    // One full channel for each of the three hint colours, so a mix-up of rows would show.
    h.colours = {255, 65280, 16711680};
    // Seven keys: the switch, and a check state and a colour for each of the three rows.
    writeHintSettings(h);
    EXPECT_EQ(value("语法提示", gb("语法提示_选择框")), "真");
    EXPECT_EQ(value("语法提示_文本颜色", gb("语法提示_文本颜色_选择框")), "假");
    // The colour of a clear row is stored all the same.
    EXPECT_EQ(value("语法提示_文本颜色", gb("语法提示_文本颜色_颜色选择器")), "65280");
    // 15527148 is 0xECECEC; saving the hints has not changed the area's colour.
    EXPECT_EQ(readAreaSettings().colours[0], 0xECECECu);
    const HintSettings back = readHintSettings();
    EXPECT_TRUE(back.enabled);
    EXPECT_EQ(back.chosen, h.chosen);
    // The clear row reads as its default, not as the stored colour.
    EXPECT_EQ(back.colours, (std::array<uint32_t, 3>{255, kBlack, 16711680}));
    writeAreaSettings(a);
    // The other way round, saving the areas again keeps the hint switch.
    EXPECT_TRUE(readHintSettings().enabled);
}

TEST_F(SettingsFile, OnlyExactTrueTicksABox) {
    // Only the whole text 真 counts as ticked; a longer text that begins with it does not.
    const std::pair<const char*, bool> cases[] = {{"真", true}, {"假", false}, {"", false}, {"真 x", false}, {"1", false}};
    for (const auto& [text, ticked] : cases) {
        set("sz分隔条的背景颜色", "选择框sz11", text);
        set("语法提示", "语法提示_选择框", text);
        // Index 10 is area 11, whose key is 选择框sz11.
        EXPECT_EQ(readAreaSettings().set[10], ticked) << text;
        EXPECT_EQ(readHintSettings().enabled, ticked) << text;
    }
}

TEST_F(SettingsFile, ColourTextsReadAsTheirLeadingNumber) {
    // An empty text reads as the area's default, while a text without leading digits reads as 0,
    // which is black. "12abc" stops at the first letter and gives 12.
    const std::pair<const char*, uint32_t> cases[] = {{"15527148", 0xECECEC}, {"0", 0}, {"", 0xECECEC}, {"12abc", 12}, {"abc", 0}};
    for (const auto& [text, colour] : cases) {
        set("文件框的背景颜色", "背景颜色", text);
        // Index 21 is area 22, a background area, hence the light grey for the empty text.
        EXPECT_EQ(readAreaSettings().colours[21], colour) << text;
    }
}

TEST(AreaDefaults, TextAreasAreBlackTheOthersLightGrey) {
    int text = 0;
    for (int a = 1; a <= kColourAreaCount; ++a) {
        // The yes or no answer is added as 1 or 0, so the sum is the number of text areas: 9 of
        // the 23.
        text += isTextColourArea(a);
        EXPECT_EQ(areaDefaultColour(a), isTextColourArea(a) ? 0u : 15527148u) << a;
    }
    EXPECT_EQ(text, 9);
    EXPECT_TRUE(isTextColourArea(3));
    EXPECT_FALSE(isTextColourArea(10));
}

}  // namespace
}  // namespace tarvel
