// Hexadecimal and decimal texts of a colour's components.
#include "settings/colour_readout.h"

namespace tarvel {

std::string twoDigitHex(int component) {
    static const char digits[] = "0123456789ABCDEF";
    const int c = component & 0xFF;
    return {digits[c >> 4], digits[c & 15]};
}

ColourReadout colourReadout(int red, int green, int blue) {
    ColourReadout r;
    const int parts[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i) {
        r.hex[i] = twoDigitHex(parts[i]);
        r.decimal[i] = std::to_string(parts[i]);
    }
    r.combinedHex.reserve(7);
    r.combinedHex.append(1, '#').append(r.hex[0]).append(r.hex[1]).append(r.hex[2]);
    r.value = static_cast<uint32_t>(red + green * 256 + blue * 65536);
    return r;
}

}  // namespace tarvel
