// The settings window's view of the interface colour settings file: the
// colour areas with their check states and the syntax-hint options.
#pragma once

#include "app/interface_colours.h"
#include "platform/files.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvel {

constexpr uint32_t kLightGrey = 15527148;  // 0xECECEC
constexpr uint32_t kWhite = 16777215;
constexpr uint32_t kBlack = 0;

// Text-colour areas default to black, the others to light grey.
bool isTextColourArea(int area);
uint32_t areaDefaultColour(int area);

struct AreaSettings {
    std::array<uint32_t, kColourAreaCount> colours{};  // area N at N - 1
    std::array<bool, kColourAreaCount> set{};          // the set box ticked
};

// The hint lists' three colour rows: background, text, text background.
enum HintRow { HintBackground, HintText, HintTextBackground, kHintRowCount };
uint32_t hintRowDefaultColour(int row);

struct HintSettings {
    bool enabled = false;
    std::array<bool, kHintRowCount> chosen{};
    std::array<uint32_t, kHintRowCount> colours{kWhite, kBlack, kWhite};
};

// Reads without looking at the gate; an absent colour reads as black.
AreaSettings readAreaSettings();
// A row's colour is read only when its check state says it was chosen;
// otherwise the row keeps its default.
HintSettings readHintSettings();
// Each writes the gate first, then only its own keys.
WriteOutcome writeAreaSettings(const AreaSettings& settings);
WriteOutcome writeHintSettings(const HintSettings& settings);
// What the settings window says when a save failed: the file and the reason.
std::string settingsWriteFailedMessage(const WriteOutcome& outcome);

}  // namespace tarvel
