/*
 * Checks the integer point used for hexagonal cells: sixth-of-a-circle turns, equality and
 * hashing, text, wrapping arithmetic and conversion to and from a three-component cube form. The
 * direction table above the tests is the reference for turning, and its order matters because
 * neighbouring indices must be neighbouring directions.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>

#include "Data/Point.h"
#include "Runtime/Core/Errors.h"

using Data::Point;

namespace {

// The six directions, clockwise from north.
const std::array<Point, 6> directions = {Point(0, -1), Point(1, -1), Point(1, 0),
                                         Point(0, 1),  Point(-1, 1), Point(-1, 0)};

}  // namespace

TEST(Point, TurningADirectionGivesTheNeighbouringDirection) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Across the table a clockwise turn takes (x, y) to (-y, x + y): (1, -1) becomes (1, 0).
        EXPECT_EQ(directions[i].GetClockWise(), directions[(i + 1) % 6]);
        // Adding 5 modulo 6 steps back by one without a negative index: 0 goes to 5.
        EXPECT_EQ(directions[i].GetCounterClockWise(), directions[(i + 5) % 6]);
    }
}

TEST(Point, SixClockwiseTurnsGiveThePointBack) {
    for (Point start : {Point(0, 0), Point(3, -2), Point(-7, 11), Point(100000, -40000)}) {
        SCOPED_TRACE(start.ToString());
        Point turned = start;
        for (int i = 0; i < 6; ++i) turned = turned.GetClockWise();
        EXPECT_EQ(turned, start);
        EXPECT_EQ(start.GetClockWise().GetCounterClockWise(), start);
    }
    EXPECT_EQ(Point(0, 0).GetClockWise(), Point(0, 0));
}

TEST(Point, EqualityAndHashFollowBothComponentsInOrder) {
    EXPECT_FALSE(Point(1, 2).Equals(Point(2, 1)));
    EXPECT_TRUE(Point(1, 2).Equals(1, 2));
    EXPECT_FALSE(Point(1, 2).Equals(2, 1));
    // The hash multiplies x by 397 and then mixes in y: 397 with 2 gives 399, and 794 with 1 gives
    // 795.
    EXPECT_EQ(Point(1, 2).GetHashCode(), 399);
    EXPECT_EQ(Point(2, 1).GetHashCode(), 795);
    // The product wraps like a 32-bit integer: 2^30 * 397 = 2^30 (mod 2^32).
    EXPECT_EQ(Point(1 << 30, 0).GetHashCode(), 1 << 30);
    EXPECT_EQ(Point(-1, 0).GetHashCode(), -397);

    std::unordered_set<Point> set{Point(1, 2), Point(2, 1), Point(1, 2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Point, IsNeverEqualToAnObjectOfAnotherKind) {
    EXPECT_FALSE(Point(1, 2).Equals(std::string("Point: x=1; y=2")));
    // Zero is not taken for the origin, since an int is another kind of object.
    EXPECT_FALSE(Point(0, 0).Equals(0));
    EXPECT_TRUE(Point(1, 2).Equals(Point(1, 2)));
}

TEST(Point, TextShowsBothComponentsInPlainDecimal) {
    EXPECT_EQ(Point(3, -2).ToString(), "Point: x=3; y=-2");
}

TEST(Point, ArithmeticIsComponentwiseAndWraps) {
    EXPECT_EQ(Point(3, -2) + Point(-1, 5), Point(2, 3));
    EXPECT_EQ(Point(3, -2) - Point(-1, 5), Point(4, -7));
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // Overflow must wrap in both directions: one above the maximum is the minimum, and one below
    // the minimum is the maximum.
    EXPECT_EQ(Point(max, 0) + Point(1, 0), Point(min, 0));
    EXPECT_EQ(Point(0, min) - Point(0, 1), Point(0, max));
}

TEST(Point, CubeFormRoundTripsAndTruncatesTowardsZero) {
    const glm::vec3 cubic = Point(2, 3).ToCubic();
    // The middle component is -(x + y), here -5, so the three add up to zero.
    EXPECT_EQ(cubic, glm::vec3(2.0f, -5.0f, 3.0f));
    EXPECT_EQ(Point::FromCubic(cubic), Point(2, 3));
    // The middle component is ignored, as 123 shows; 1.9 becomes 1 and -2.7 becomes -2, not -3.
    EXPECT_EQ(Point::FromCubic(1.9f, 123.0f, -2.7f), Point(1, -2));
    EXPECT_EQ(Point::FromCubic(-0.5f, 0.0f, 0.99f), Point(0, 0));
}

TEST(Point, CubeFormOutsideTheIntegerRangeIsAnError) {
    // NaN compares false with both bounds, so the range check has to be written in a way that
    // still refuses it.
    EXPECT_THROW(Point::FromCubic(std::nanf(""), 0, 0), Runtime::OutOfRangeError);
    EXPECT_THROW(Point::FromCubic(0, 0, 3e9f), Runtime::OutOfRangeError);
    // -2^31 is exactly representable as a float and is still inside the range.
    EXPECT_EQ(Point::FromCubic(-2147483648.0f, 0, 0).x, std::numeric_limits<std::int32_t>::min());
}
