#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "Data/PointTable.h"

using Data::Point;
using Data::PointTable;

namespace {

TEST(PointTableTest, FindsReplacesAndErasesPoints) {
    PointTable<int> table;
    EXPECT_EQ(table.Find({0, 0}), nullptr);
    EXPECT_FALSE(table.Erase({0, 0}));
    table.Put({0, 0}, 1);
    table.Put({-3, 7}, 2);
    table.Put({0, 0}, 3);
    EXPECT_EQ(table.Size(), 2u);
    ASSERT_NE(table.Find({0, 0}), nullptr);
    EXPECT_EQ(*table.Find({0, 0}), 3);
    EXPECT_TRUE(table.Erase({0, 0}));
    EXPECT_EQ(table.Find({0, 0}), nullptr);
    EXPECT_EQ(*table.Find({-3, 7}), 2);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find({-3, 7}), nullptr);
}

// Erasing in the middle of a run of colliding points must leave every other point findable:
// random puts and erases over a small patch of the board (so runs form and wrap around the
// end of the array) agree with a plain map after every step.
TEST(PointTableTest, AgreesWithAPlainMapThroughPutsAndErases) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-12, 12);
    PointTable<int> table;
    std::unordered_map<Point, int> reference;
    for (int step = 0; step < 20000; ++step) {
        const Point point(coordinate(random), coordinate(random));
        if (random() % 3 == 0) {
            ASSERT_EQ(table.Erase(point), reference.erase(point) == 1) << "step " << step;
        } else {
            table.Put(point, step);
            reference[point] = step;
        }
        ASSERT_EQ(table.Size(), reference.size()) << "step " << step;
        if (step % 97 != 0) continue;
        for (int x = -12; x <= 12; ++x) {
            for (int y = -12; y <= 12; ++y) {
                const auto expected = reference.find({x, y});
                const int* found = table.Find({x, y});
                ASSERT_EQ(found != nullptr, expected != reference.end()) << "step " << step;
                if (found) {
                    ASSERT_EQ(*found, expected->second) << "step " << step;
                }
            }
        }
    }
}

}  // namespace
