// The interface colours and syntax-hint options applied once at start-up
// from the settings file "/界面颜色.ini" in the run directory.
#pragma once

#include <cstdint>
#include <string>

class QListWidget;

namespace tarvel {

class MainWindow;

std::string interfaceColourSettingsPath();
void applyInterfaceColours(MainWindow& window);
// The three colours of a hint list: background, text, text background.
void setHintListColours(QListWidget* list, uint32_t back, uint32_t text, uint32_t textBack);

}  // namespace tarvel
