// Colour text conversion.
#include "properties/colour_text.h"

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

}  // namespace tarvel
