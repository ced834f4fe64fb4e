// The designer's number limits at their edges.
#include "core/design_limits.h"

#include <gtest/gtest.h>

#include <climits>

namespace tarvel {
namespace {

using N = DesignNumber;

// Values beyond an edge are moved to that edge. Places run from -32767 to 32767, so -32768 is
// already outside; sizes and table counts start at 0 and end at 32767 and 1000.
TEST(ClampedDesignNumber, EdgesOfEachRange) {
    const struct {
        N number;
        int value;
        int taken;
    } cases[] = {
        {N::Place, -32767, -32767}, {N::Place, -32768, -32767}, {N::Place, 32768, 32767},  {N::Place, INT_MIN, -32767},
        {N::Size, 0, 0},            {N::Size, -1, 0},           {N::Size, 32767, 32767},   {N::Size, INT_MAX, 32767},
        {N::TableCount, 1000, 1000}, {N::TableCount, 1001, 1000}, {N::TableCount, -1, 0}, {N::TableCount, 7, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(clampedDesignNumber(c.number, c.value), c.taken) << c.value;
}

}  // namespace
}  // namespace tarvel
