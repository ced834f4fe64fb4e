// The colour tool's four notations of a colour, as plain texts.
#pragma once

#include <cstdint>
#include <string>

namespace tarvel {

struct ColourReadout {
    std::string hex[3];      // red, green, blue: two upper-case digits each
    std::string decimal[3];
    std::string combinedHex;  // "#RRGGBB", red first
    uint32_t value = 0;       // red + green * 256 + blue * 65536
};

ColourReadout colourReadout(int red, int green, int blue);
std::string twoDigitHex(int component);

}  // namespace tarvel
