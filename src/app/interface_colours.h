// The interface colours and syntax-hint options applied once at start-up
// from the settings file "/界面颜色.ini" in the run directory.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QListWidget;

namespace tarvel {

class MainWindow;

// Where one colour area (1 to 23) keeps its colour in the settings file;
// its check state lies under "sz" + section, key "选择框sz" + number. UTF-8.
struct ColourAreaKeys {
    const char* section;
    const char* key;
};
constexpr int kColourAreaCount = 23;
// Area N at index N - 1.
const std::array<ColourAreaKeys, kColourAreaCount>& colourAreaKeys();

std::string interfaceColourSettingsPath();
void applyInterfaceColours(MainWindow& window);
// The three colours of a hint list: background, text, text background.
void setHintListColours(QListWidget* list, uint32_t back, uint32_t text, uint32_t textBack);

}  // namespace tarvel
