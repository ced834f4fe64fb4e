// Grip places around a component and the rectangle each grip's drag gives.
#include "designer/resize_grips.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(GripPlaces, ClockwiseFromTheTopLeftCorner) {
    const std::array<QPoint, 8> p = gripPositions(QRect(10, 20, 75, 31));
    const std::array<QPoint, 8> expected{{{2, 12}, {43, 12}, {85, 12}, {85, 31}, {85, 51}, {43, 51}, {2, 51}, {2, 31}}};
    EXPECT_EQ(p, expected);
}

TEST(GripPlaces, HalvesTruncateTowardZero) {
    // -4 + 3 / 2 = -2.5 truncates to -2, not -3.
    const std::array<QPoint, 8> p = gripPositions(QRect(0, 0, 3, 3));
    EXPECT_EQ(p[1], QPoint(-2, -8));
    EXPECT_EQ(p[7], QPoint(-8, -2));
}

struct DragCase {
    int grip;
    QPoint gripAt;
    QRect expected;
};

// Component at 10,20 75x30: anchors right 85, bottom 50.
const DragCase kDrags[] = {
    {1, {-8, 5}, {0, 13, 85, 37}},     // left and top follow, right and bottom stay
    {2, {0, 0}, {10, 8, 75, 42}},      // top only
    {3, {100, 0}, {10, 8, 90, 42}},    // right and top
    {4, {120, 999}, {10, 20, 110, 30}},  // right only
    {5, {90, 60}, {10, 20, 80, 40}},   // right and bottom
    {6, {0, 70}, {10, 20, 75, 50}},    // bottom only
    {7, {-8, 70}, {0, 20, 85, 50}},    // left and bottom
    {8, {92, 0}, {77, 20, 8, 30}},     // left edge past the right one: stops 8 short of it
    {2, {0, 90}, {10, 42, 75, 8}},     // top edge past the bottom one
    {4, {-40, 0}, {10, 20, 8, 30}},    // right edge past the left one
    {6, {0, -40}, {10, 20, 75, 8}},    // bottom edge past the top one
    {5, {10, 20}, {10, 20, 8, 8}},     // the corner onto the component's own corner
};

class GripDrag : public testing::TestWithParam<DragCase> {};

TEST_P(GripDrag, MovesOnlyItsEdges) {
    const DragCase& c = GetParam();
    const Grip& grip = gripTable()[c.grip - 1];
    EXPECT_EQ(resizedByGrip(QRect(10, 20, 75, 30), grip, c.gripAt, QPoint(85, 50)), c.expected) << c.grip;
}

INSTANTIATE_TEST_SUITE_P(Grips, GripDrag, testing::ValuesIn(kDrags));

TEST(GripTable, AnchorsComeFromGripsMovingLeftOrTop) {
    for (const Grip& g : gripTable()) EXPECT_EQ(recordsAnchors(g), g.number <= 3 || g.number >= 7) << g.number;
}

}  // namespace
}  // namespace tarvel
