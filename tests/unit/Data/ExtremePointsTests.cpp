/*
 * Checks that the bounds start from the border alone, that a tile outside pushes them outwards,
 * and that the four values are logged in a fixed order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/ExtremePoints.h"
#include "Runtime/Core/Log.h"

using Data::ExtremePoints;
using Data::Point;

namespace {
constexpr float root3 = 1.7320508f;
}

TEST(ExtremePoints, BordersWidenTheBoundsAndTilesGrowThemOnlyOutwards) {
    ExtremePoints bounds;
    bounds.SetAdditionalBoundary(1, 2);

    // One horizontal border step is 1.5 wide and one vertical step is root3 high, added on both
    // sides of zero.
    EXPECT_FLOAT_EQ(bounds.minX, -1.5f);
    EXPECT_FLOAT_EQ(bounds.maxX, 1.5f);
    EXPECT_FLOAT_EQ(bounds.minZ, -2 * root3);
    EXPECT_FLOAT_EQ(bounds.maxZ, 2 * root3);
    EXPECT_EQ(bounds.addHorizontalBorder, 1);
    EXPECT_EQ(bounds.addVerticalBorder, 2);

    // The new edges include the border: -2 * 1.5 - 1.5 = -4.5 and 3 * root3 + 2 * root3 = 5 *
    // root3. The two opposite bounds keep their values.
    bounds.CalculateExtremePoints(Point(-2, 3));
    EXPECT_FLOAT_EQ(bounds.minX, -4.5f);
    EXPECT_FLOAT_EQ(bounds.maxX, 1.5f);
    EXPECT_FLOAT_EQ(bounds.minZ, -2 * root3);
    EXPECT_FLOAT_EQ(bounds.maxZ, 5 * root3);

    // A tile inside the bounds changes nothing.
    bounds.CalculateExtremePoints(Point(0, 0));
    EXPECT_FLOAT_EQ(bounds.minX, -4.5f);
    EXPECT_FLOAT_EQ(bounds.maxZ, 5 * root3);
}

TEST(ExtremePoints, LogsTheFourBounds) {
    ExtremePoints bounds;
    bounds.SetAdditionalBoundary(1, 2);
    bounds.CalculateExtremePoints(Point(-2, 3));

    Runtime::LogCapture capture;
    bounds.Log();
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"~Min x: -4.5", "~Min z: -3.4641016",
                                                         "~Max x: 1.5", "~Max z: 8.660254"}));
}
