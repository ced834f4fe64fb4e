// The conversion view: the active dialect's editor beside its translation,
// each further press alternating a fresh translation and the source as it
// was when that translation was made.
#pragma once

#include <string>

namespace tarvel {

class MainWindow;

// A dialect's shown flag and snapshot.
struct ConversionSlot {
    bool& shown;
    std::string& snapshot;
};

using TextTranslation = std::string (*)(const std::string& gb);

// The conversion editor's next text (GB2312) for a source text; moves the slot on.
std::string nextConversionText(ConversionSlot slot, const std::string& sourceGb, TextTranslation translate);

// Toolbar 2's buttons 8 (translate or show the source again) and 9 (leave).
void onConversionButtonClicked(MainWindow& window);
void onLeaveConversionButtonClicked(MainWindow& window);

}  // namespace tarvel
