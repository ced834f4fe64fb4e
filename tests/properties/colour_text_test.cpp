// Colour texts from 0x00BBGGRR colours.
#include "properties/colour_text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

struct Case {
    const char* name;
    uint32_t colour;
    const char* text;
};

const Case kCases[] = {
    {"black", 0, "#000000"},
    {"pure red is the lowest byte", 255, "#FF0000"},
    {"white", 16777215, "#FFFFFF"},
    {"rectangle bar pink", 16754943, "#FFA8FF"},
    {"red 5 green 160 blue 10", 5 | 160 << 8 | 10 << 16, "#05A00A"},
    {"channels below 16 keep a leading zero", 15 | 0 << 8 | 1 << 16, "#0F0001"},
    {"the fourth byte is ignored", 0xFF000000u | 16754943, "#FFA8FF"},
    {"pure blue", 0xFF0000, "#0000FF"},
};

TEST(ColourText, HexText) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colourToHtmlHex(c.colour), c.text);
    }
}

TEST(ColourText, DecimalFollowsDirectly) {
    EXPECT_EQ(colourTextWithValue(16777215), "#FFFFFF16777215");
    EXPECT_EQ(colourTextWithValue(255), "#FF0000255");
    EXPECT_EQ(colourTextWithValue(0), "#0000000");
}

}  // namespace
}  // namespace tarvel
