/*
 * Checks a point-keyed grid for lookup, replacement, removal, neighbour queries and enumeration
 * order. The fixture gives each test a fresh grid whose payloads are the addresses of its own
 * strings, so expectations compare pointers, not text. Its helper copies a grid or a neighbour
 * range into a vector, which makes order part of the comparison. The last test does without the
 * fixture and drives a grid and a plain vector through the same random operations, comparing them
 * at intervals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Data/HashGrid.h"
#include "Runtime/Core/Errors.h"

using Data::HashGrid;
using Data::Point;

namespace {

class HashGridTest : public ::testing::Test {
protected:
    // The points in enumeration order, with their payloads.
    template <typename Range>
    static std::vector<std::pair<Point, const std::string*>> Listed(const Range& range) {
        std::vector<std::pair<Point, const std::string*>> listed;
        for (const auto& [point, payload] : range) listed.emplace_back(point, payload);
        return listed;
    }

    HashGrid<const std::string*> grid;
    const std::string a = "a", b = "b", c = "c";
};

}  // namespace

TEST_F(HashGridTest, StoresAndFindsPayloadsByPoint) {
    grid.Put({1, 2}, &a);
    grid.Put({-3, 0}, &b);

    EXPECT_EQ(grid.Get(1, 2), &a);
    EXPECT_EQ(grid.Get(Point(-3, 0)), &b);
    EXPECT_TRUE(grid.CellExists(1, 2));
    // The stored point (1, 2) with its coordinates swapped, which must count as a different key.
    EXPECT_FALSE(grid.CellExists(Point(2, 1)));
    EXPECT_EQ(grid.Count(), 2u);
    EXPECT_THROW(grid.Get(2, 1), Runtime::KeyNotFoundError);
}

TEST_F(HashGridTest, PutAtAPresentPointReplacesInPlaceAndStillRaisesOnAdded) {
    int added = 0;
    grid.OnAdded.Subscribe([&] { ++added; });
    grid.Put({0, 0}, &a);
    grid.Put({1, 0}, &b);
    grid.Put({0, 0}, &c);

    // Three puts raise three times although only two points exist. The replaced (0, 0) keeps its
    // first position and now carries c.
    EXPECT_EQ(added, 3);
    EXPECT_EQ(Listed(grid), (std::vector<std::pair<Point, const std::string*>>{{Point(0, 0), &c},
                                                                               {Point(1, 0), &b}}));
}

TEST_F(HashGridTest, ARemovedPointLosesItsPlace) {
    grid.Put({0, 0}, &a);
    grid.Put({1, 0}, &b);
    grid.Put({2, 0}, &c);
    grid.Remove({0, 0});
    grid.Remove({5, 5});  // absent: nothing happens
    // Putting the point back appends it, so the order becomes b, c, a and not the original a, b,
    // c.
    grid.Put({0, 0}, &a);

    EXPECT_EQ(Listed(grid), (std::vector<std::pair<Point, const std::string*>>{
                                {Point(1, 0), &b}, {Point(2, 0), &c}, {Point(0, 0), &a}}));
    EXPECT_EQ(grid.Count(), 3u);
}

TEST_F(HashGridTest, AnEmptyPayloadIsPresentButEmpty) {
    // Presence depends on the point, not on the payload: a null payload still makes the cell
    // exist.
    grid.Put({0, 0}, nullptr);
    grid.Put({1, 0}, &a);

    EXPECT_TRUE(grid.CellExists(0, 0));
    EXPECT_TRUE(grid.CellEmpty(0, 0));
    EXPECT_FALSE(grid.CellEmpty(Point(1, 0)));
}

TEST_F(HashGridTest, EmptinessOfAnAbsentPointIsAnInvalidOperation) {
    try {
        grid.CellEmpty(4, -1);
        // Without this a call that throws nothing would let the test pass.
        FAIL() << "expected an error";
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cell at 4:-1 does not exist");
    }
}

TEST_F(HashGridTest, NeighbourPointsRunInDirectionOrder) {
    const auto points = HashGrid<const std::string*>::GetNeighborPoints(2, 3);
    // The offsets from (2, 3) are (0,-1), (1,-1), (1,0), (0,1), (-1,1) and (-1,0); the arrays
    // compare element by element, so the order counts.
    const std::array<Point, 6> expected = {Point(2, 2), Point(3, 2), Point(3, 3),
                                           Point(2, 4), Point(1, 4), Point(1, 3)};
    EXPECT_EQ(points, expected);
}

TEST_F(HashGridTest, NeighboursAreTheirPresentEntriesInInsertionOrder) {
    EXPECT_TRUE(Listed(grid.GetNeighborsOf({0, 0})).empty());

    // All six neighbours, put out of direction order, among points that are not neighbours.
    const std::vector<Point> order = {Point(0, 1),  Point(5, 5),  Point(-1, 0),
                                      Point(1, -1), Point(0, 0),  Point(1, 0),
                                      Point(0, -1), Point(-1, 1), Point(-2, 0)};
    for (const Point& point : order) grid.Put(point, &a);

    std::vector<Point> neighbours;
    for (const auto& entry : grid.GetNeighborsOf({0, 0})) neighbours.push_back(entry.first);
    // (5, 5), (-2, 0) and the centre itself drop out. The other six keep the order of their puts;
    // direction order would have begun with (0, -1).
    EXPECT_EQ(neighbours, (std::vector<Point>{Point(0, 1), Point(-1, 0), Point(1, -1), Point(1, 0),
                                              Point(0, -1), Point(-1, 1)}));
}

TEST_F(HashGridTest, NeighboursAreLookedUpWhenEnumerated) {
    // The range is taken while the grid is still empty, yet enumerating it later must show the put
    // of (0, 1) and the removal of (1, 0).
    const auto neighbours = grid.GetNeighborsOf({0, 0});
    grid.Put({1, 0}, &a);
    grid.Put({0, 1}, &b);
    grid.Remove({1, 0});

    EXPECT_EQ(Listed(neighbours),
              (std::vector<std::pair<Point, const std::string*>>{{Point(0, 1), &b}}));
}

TEST(HashGridIndex, AgreesWithAPlainListThroughManyPutsAndRemovals) {
    // Points of a small patch put, replaced and removed at random, so that the index grows,
    // probes past neighbours and closes the gaps that removals leave.
    HashGrid<int> grid;
    std::vector<std::pair<Point, int>> plain;  // the entries in their order
    // The fixed seed repeats the same sequence, so a failing step can be reproduced.
    std::mt19937 random(11);
    for (int step = 0; step < 20000; ++step) {
        // Coordinates run from -20 to 19: a remainder of 0 gives -20 and 39 gives 19. The cast
        // comes before the subtraction because unsigned arithmetic would wrap below zero.
        const Point point(static_cast<int>(random() % 40) - 20,
                          static_cast<int>(random() % 40) - 20);
        auto found = std::find_if(plain.begin(), plain.end(),
                                  [&](const auto& entry) { return entry.first == point; });
        if (random() % 3 == 0) {
            grid.Remove(point);
            // Erasing from the vector keeps the order of the remaining entries, as the grid must.
            if (found != plain.end()) plain.erase(found);
        } else {
            grid.Put(point, step);
            if (found != plain.end())
                found->second = step;
            else
                plain.emplace_back(point, step);
        }
        // The full comparison makes 42 by 42 lookups of each kind, so it runs only at steps 0,
        // 500, 1000 and so on.
        if (step % 500 != 0) continue;
        ASSERT_EQ(grid.Count(), plain.size());
        std::vector<std::pair<Point, int>> listed(grid.begin(), grid.end());
        ASSERT_EQ(listed, plain) << step;
        // Every present point has a place of its own, as walks that mark them expect.
        std::vector<bool> placed(grid.Places(), false);
        // One step beyond the used coordinates on both sides, so points that were never put are
        // looked up too.
        for (int x = -21; x <= 20; ++x)
            for (int y = -21; y <= 20; ++y) {
                const int* payload = grid.TryGet({x, y});
                const auto found = grid.TryFind({x, y});
                ASSERT_EQ(found.payload, payload);
                if (payload != nullptr) {
                    // Checked first, since a place outside the vector must stop the test before it
                    // is used as an index.
                    ASSERT_LT(found.place, placed.size());
                    ASSERT_FALSE(placed[found.place]) << x << ":" << y;
                    placed[found.place] = true;
                }
                auto entry = std::find_if(plain.begin(), plain.end(),
                                          [&](const auto& e) { return e.first == Point(x, y); });
                ASSERT_EQ(payload != nullptr, entry != plain.end()) << x << ":" << y;
                if (payload != nullptr) {
                    ASSERT_EQ(*payload, entry->second);
                }
            }
    }
}
