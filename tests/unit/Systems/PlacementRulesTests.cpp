/*
 * Checks two rules for placing hexagonal tiles: which free points lie within a radius of a point,
 * and which of six rotations let a tile fit its neighbours. FreePoints knows the board only
 * through a predicate and is compared with a plain recursive version; RotationRules reads the grid
 * itself. Edges are numbered clockwise, with 0 to the north, 2 to the south-east and 3 to the
 * south, so edge 0 of a tile meets edge 3 of the tile north of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "Data/FreePoints.h"
#include "Systems/CellPlaceRulesSystem/RotationRules.h"
#include "support/TestCells.h"

using Data::Point;

namespace {

// Steps between two points on the hex grid. (1, -1) is (1 + 1 + 0) / 2 = 1 step from the origin,
// but (1, 1) is (1 + 1 + 2) / 2 = 2. The sum is even for any whole numbers, so the division loses
// nothing.
int HexDistance(Point a, Point b) {
    const int dx = a.x - b.x, dy = a.y - b.y;
    return (std::abs(dx) + std::abs(dy) + std::abs(dx + dy)) / 2;
}

class FreePointsTest : public testing::Test {
protected:
    // Looks at the board when it is called, so tiles added later in a test count as well.
    FreePoints::IsFree isFree = [this](const Point& p) { return !board.grid.CellExists(p); };
    std::vector<const CellSection*> Plain() { return std::vector<const CellSection*>(6, &s.farm); }

    // The expansion exactly as defined, without any shortcut.
    std::vector<Point> Literal(Point point, int radius) {
        // Ends the recursion. The point itself is not part of its own expansion.
        if (radius == 0) return {};
        std::vector<Point> result = FreePoints::Neighbors(isFree, point);
        // A separate copy, because result grows inside the loop that walks the ring.
        const std::vector<Point> ring = result;
        for (Point q : ring)
            for (Point p : Literal(q, radius - 1)) result.push_back(p);
        // Keeps the first occurrence of each point, which makes the order part of the result. A
        // set would lose it.
        std::vector<Point> unique;
        for (Point p : result)
            if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(p);
        return unique;
    }

    TestSections s;
    TestBoard board;
};

TEST_F(FreePointsTest, RadiusZeroGivesNothingAndRadiusOneTheFreeNeighboursInDirectionOrder) {
    board.Add({0, 0}, Plain());
    EXPECT_TRUE(FreePoints::Within(isFree, {0, 0}, 0).empty());
    std::vector<Point> ring(CellSection::Directions().begin(), CellSection::Directions().end());
    EXPECT_EQ(FreePoints::Within(isFree, {0, 0}, 1), ring);
    board.Add({1, 0}, Plain());
    // Index 2 is the direction (1, 0), which has just been occupied; the other five keep their
    // order.
    ring.erase(ring.begin() + 2);
    EXPECT_EQ(FreePoints::Neighbors(isFree, {0, 0}), ring);
}

TEST_F(FreePointsTest, RadiusTwoGivesTheEighteenPointsRingByRing) {
    board.Add({0, 0}, Plain());
    const auto points = FreePoints::Within(isFree, {0, 0}, 2);
    // 6 points at distance 1 and 12 at distance 2. The centre is occupied and so does not come
    // back as a neighbour of its neighbours.
    ASSERT_EQ(points.size(), 18u);
    std::set<std::pair<int, int>> distinct;
    for (Point p : points) distinct.insert({p.x, p.y});
    EXPECT_EQ(distinct.size(), 18u);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(HexDistance(points[i], {0, 0}), i < 6 ? 1 : 2) << i;
}

TEST_F(FreePointsTest, AnEnclosedFreePointIsOfferedFromEveryNeighbourAndExpandsToNothing) {
    for (const Point& d : CellSection::Directions()) board.Add(d, Plain());
    for (const Point& d : CellSection::Directions()) {
        for (int radius : {1, 2}) {
            // The start point d is itself occupied, which does not matter: only the points around
            // it have to be free.
            const auto points = FreePoints::Within(isFree, d, radius);
            EXPECT_NE(std::find(points.begin(), points.end(), Point(0, 0)), points.end());
        }
    }
    // All six neighbours are taken, so the first ring is empty and a larger radius has nothing to
    // expand from.
    EXPECT_TRUE(FreePoints::Within(isFree, {0, 0}, 3).empty());
}

TEST_F(FreePointsTest, LargeRadiiKeepTheOrderOfTheDefinition) {
    for (Point p :
         {Point(0, 0), Point(1, 0), Point(2, -1), Point(-1, 1), Point(0, 2), Point(-2, 0)})
        board.Add(p, Plain());
    for (int radius = 1; radius <= 4; ++radius) {
        SCOPED_TRACE(radius);
        EXPECT_EQ(FreePoints::Within(isFree, {0, 0}, radius), Literal({0, 0}, radius));
        // Open ground for comparison: no tile is within four steps of (5, 5). The start is free
        // here, so from radius 2 on it is itself in the result.
        EXPECT_EQ(FreePoints::Within(isFree, {5, 5}, radius), Literal({5, 5}, radius));
    }
}

class RotationRulesTest : public testing::Test {
protected:
    TestSections s;
    TestBoard board;
    // Refers to the grid of board, which is why board is declared first.
    RotationRules<TestCell> rules{board.grid};
};

TEST_F(RotationRulesTest, WithoutNeighboursEveryRotationIsLegal) {
    TestCell river({&s.river, nullptr, nullptr, &s.river, nullptr, nullptr});
    river.SetPoint({3, 3});
    EXPECT_EQ(rules.GetAvailableRotations(river), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(RotationRulesTest, APlainTileAmongPlainAndAbsentEdgesTakesAnyRotation) {
    board.Add({0, -1}, {nullptr, nullptr, nullptr, &s.farm, nullptr, nullptr});
    board.Add({1, 0}, std::vector<const CellSection*>(6, nullptr));
    board.Add({0, 1}, std::vector<const CellSection*>(6, &s.house));
    // The tile is given no point, so the neighbours around (0, 0) rely on that being its default.
    // Farm, forest and house may meet each other or an absent edge.
    TestCell cell({&s.forest, &s.farm, nullptr, &s.forest, &s.house, nullptr});
    EXPECT_EQ(rules.GetAvailableRotations(cell), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(RotationRulesTest, AStrictEdgeLosesExactlyTheRotationThatTurnsItToAnAbsentEdge) {
    // The only neighbour is south-east and shows nothing towards the tile.
    board.Add({1, 0}, std::vector<const CellSection*>(6, nullptr));
    TestCell cell({&s.river, &s.farm, &s.farm, &s.farm, &s.farm, &s.farm});
    // The river (authored edge 0) faces south-east (edge 2) at rotation 2.
    EXPECT_EQ(rules.GetAvailableRotations(cell), (std::vector<int>{0, 1, 3, 4, 5}));
}

TEST_F(RotationRulesTest, StrictEdgesMustMeetTheirOwnKind) {
    // North neighbour shows river to the south; south neighbour shows road to the north.
    board.Add({0, -1}, {nullptr, nullptr, nullptr, &s.river, nullptr, nullptr});
    board.Add({0, 1}, {&s.road, nullptr, nullptr, nullptr, nullptr, nullptr});
    TestCell straight({&s.river, nullptr, nullptr, &s.road, nullptr, nullptr});
    // At rotation 0 river meets river and road meets road. Rotation 3 swaps them, and the other
    // four turn absent edges towards the neighbours' river and road.
    EXPECT_EQ(rules.GetAvailableRotations(straight), (std::vector<int>{0}));
    TestCell farm(std::vector<const CellSection*>(6, &s.farm));
    // Strictness also works from the neighbour's side: farm has no demands of its own but may not
    // meet river or road.
    EXPECT_TRUE(rules.GetAvailableRotations(farm).empty());
    // The answer ignores the tile's current rotation.
    TestCell turned({&s.river, nullptr, nullptr, &s.road, nullptr, nullptr}, 3);
    // Rotations are counted from the authored edges. Counted from the current rotation 3, the
    // answer would be 3 instead of 0.
    EXPECT_EQ(rules.GetAvailableRotations(turned), (std::vector<int>{0}));
}

}  // namespace
