// Colour texts of page code and records: "#RRGGBB" from a 0x00BBGGRR colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel {

// "#" and six upper-case hex digits, red first; the fourth byte is ignored.
std::string colourToHtmlHex(uint32_t colour);
// The colour text followed directly by the colour's decimal value, as records
// and the page line keep it ("#FFFFFF16777215").
std::string colourTextWithValue(uint32_t colour);

// "#" and exactly six hex digits: the colour text a record follows with the
// colour's decimal value.
bool isHtmlHexColour(std::string_view text);

// The colour a record's colour text names: the decimal after "#RRGGBB" when
// there is one, else the "#RRGGBB" itself; 0 for a text that is neither.
uint32_t colourOfColourText(std::string_view text);

}  // namespace tarvel
