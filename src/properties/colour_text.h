// Colour texts of page code and records: "#RRGGBB" from a 0x00BBGGRR colour.
#pragma once

#include <cstdint>
#include <string>

namespace tarvel {

// "#" and six upper-case hex digits, red first; the fourth byte is ignored.
std::string colourToHtmlHex(uint32_t colour);
// The colour text followed directly by the colour's decimal value, as records
// and the page line keep it ("#FFFFFF16777215").
std::string colourTextWithValue(uint32_t colour);

}  // namespace tarvel
