// Colour text conversion.
#include "properties/colour_text.h"

#include <algorithm>

namespace tarvel {

std::string colourToHtmlHex(uint32_t colour) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t channel = (colour >> shift) & 0xFF;
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0xF];
    }
    return text;
}

std::string colourTextWithValue(uint32_t colour) {
    return colourToHtmlHex(colour) + std::to_string(colour);
}

bool isHtmlHexColour(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
           });
}

uint32_t colourOfColourText(std::string_view text) {
    if (text.size() < 7 || text[0] != '#') return 0;
    if (text.size() > 7) {
        uint64_t value = 0;
        for (size_t i = 7; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = std::min<uint64_t>(value * 10 + uint64_t(text[i] - '0'), 0xFFFFFFFFu);
        return uint32_t(value);
    }
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return 0;
        rgb = rgb << 4 | uint32_t(digit);
    }
    // The text is red first; colours are 0x00BBGGRR.
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16;
}

}  // namespace tarvel
