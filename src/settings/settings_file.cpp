// Reading and writing the settings file one value at a time, in the order
// the settings window's confirm buttons store them.
#include "settings/settings_file.h"

#include "app/startup_files.h"
#include "platform/ini.h"
#include "platform/text.h"

#include <string>

namespace tarvel {
namespace {

struct HintRowKeys {
    const char* section;  // UTF-8
    const char* checkKey;
    const char* colourKey;
};

const HintRowKeys kHintRows[kHintRowCount] = {
    {"语法提示_背景颜色", "语法提示_背景颜色_选择框", "语法提示_背景颜色_颜色选择器"},
    {"语法提示_文本颜色", "语法提示_文本颜色_选择框", "语法提示_文本颜色_颜色选择器"},
    {"语法提示_文本背景色", "语法提示_文本背景色_选择框", "语法提示_文本背景色_颜色选择器"},
};

std::string read(const std::string& section, const std::string& key) {
    return readIniValue(interfaceColourSettingsPath(), section, key);
}
uint32_t asColour(const std::string& text) { return static_cast<uint32_t>(leadingNumberWrapped(text)); }
bool asCheck(const std::string& text) { return text == gb("真"); }
std::string checkText(bool ticked) { return ticked ? gb("真") : gb("假"); }

std::string areaSection(int area) { return gb(colourAreaKeys()[area - 1].section); }
std::string areaCheckSection(int area) { return "sz" + areaSection(area); }
std::string areaCheckKey(int area) { return gb("选择框sz") + std::to_string(area); }

IniEntry gate() { return {gb("当前的窗口是否配置了"), gb("是否配置"), gb("真")}; }

}  // namespace

bool isTextColourArea(int area) {
    for (int a : {3, 5, 7, 9, 13, 15, 17, 19, 23})
        if (a == area) return true;
    return false;
}

uint32_t areaDefaultColour(int area) { return isTextColourArea(area) ? kBlack : kLightGrey; }

uint32_t hintRowDefaultColour(int row) { return row == HintText ? kBlack : kWhite; }

// An area the file does not hold yet reads as its default: black for all of
// them would be stored by the next confirm and blacken the whole window.
AreaSettings readAreaSettings() {
    AreaSettings s;
    for (int a = 1; a <= kColourAreaCount; ++a) {
        const std::string stored = read(areaSection(a), gb(colourAreaKeys()[a - 1].key));
        s.colours[a - 1] = stored.empty() ? areaDefaultColour(a) : asColour(stored);
    }
    for (int a = 1; a <= kColourAreaCount; ++a) s.set[a - 1] = asCheck(read(areaCheckSection(a), areaCheckKey(a)));
    return s;
}

HintSettings readHintSettings() {
    HintSettings s;
    s.enabled = asCheck(read(gb("语法提示"), gb("语法提示_选择框")));
    for (int r = 0; r < kHintRowCount; ++r) {
        s.chosen[r] = asCheck(read(gb(kHintRows[r].section), gb(kHintRows[r].checkKey)));
        s.colours[r] = s.chosen[r] ? asColour(read(gb(kHintRows[r].section), gb(kHintRows[r].colourKey)))
                                   : hintRowDefaultColour(r);
    }
    return s;
}

// The values go in the order the file has always been written in, but as one
// write: a save reaches the file whole or not at all.
WriteOutcome writeAreaSettings(const AreaSettings& s) {
    std::vector<IniEntry> entries{gate()};
    for (int a = 1; a <= kColourAreaCount; ++a)
        entries.push_back({areaSection(a), gb(colourAreaKeys()[a - 1].key), std::to_string(s.colours[a - 1])});
    for (int a = 1; a <= kColourAreaCount; ++a)
        entries.push_back({areaCheckSection(a), areaCheckKey(a), checkText(s.set[a - 1])});
    return writeIniValues(interfaceColourSettingsPath(), entries);
}

WriteOutcome writeHintSettings(const HintSettings& s) {
    std::vector<IniEntry> entries{gate(), {gb("语法提示"), gb("语法提示_选择框"), checkText(s.enabled)}};
    for (int r = 0; r < kHintRowCount; ++r)
        entries.push_back({gb(kHintRows[r].section), gb(kHintRows[r].checkKey), checkText(s.chosen[r])});
    for (int r = 0; r < kHintRowCount; ++r)
        entries.push_back({gb(kHintRows[r].section), gb(kHintRows[r].colourKey), std::to_string(s.colours[r])});
    return writeIniValues(interfaceColourSettingsPath(), entries);
}

std::string settingsWriteFailedMessage(const WriteOutcome& outcome) {
    return gb("设置没有保存！无法写入设置文件：\r\n") + writeFailureText(interfaceColourSettingsPath(), outcome);
}

}  // namespace tarvel
