/*
 * Runs all 64 sets of six edges through rotation and the canonical form, then pins edge order,
 * turning direction and the accepted index range on one small mask.
 */
#include <gtest/gtest.h>

#include <set>

#include "Models/EdgeMask.h"
#include "Runtime/Core/Errors.h"

using Models::EdgeMask;

TEST(EdgeMask, EveryTurnOfASetSharesOneFormThatTurnsBackOntoIt) {
    std::set<int> forms;
    for (int bits = 0; bits < 64; ++bits) {
        const EdgeMask mask = EdgeMask::FromBits(bits);
        int turns = -1;
        const EdgeMask form = mask.Canonical(turns);
        ASSERT_GE(turns, 0);
        ASSERT_LT(turns, 6);
        EXPECT_EQ(form.Turned(turns), mask) << mask.ToString();
        // The mask's five other rotations must reach the same form, so the form depends on the
        // pattern alone and not on where it starts.
        for (int turn = 1; turn < 6; ++turn) {
            int ignored = 0;
            EXPECT_EQ(mask.Turned(turn).Canonical(ignored), form) << mask.ToString();
        }
        forms.insert(form.Bits());
    }
    // The distinct necklaces of six beads in two colours.
    EXPECT_EQ(forms.size(), 14u);
}

TEST(EdgeMask, TurnsClockwiseAndReadsEdgeZeroFirst) {
    const EdgeMask mask({0, 1});
    EXPECT_EQ(mask.ToString(), "110000");
    EXPECT_EQ(mask.Turned(1).Edges(), (std::vector<int>{1, 2}));
    // Turning adds to each edge index modulo 6: edges 0 and 1 turned by 5 become 5 and 0, and
    // Edges lists them in ascending order.
    EXPECT_EQ(mask.Turned(5).Edges(), (std::vector<int>{0, 5}));
    EXPECT_EQ(mask.Turned(-1), mask.Turned(5));
    EXPECT_EQ(mask.Complement().ToString(), "001111");
    EXPECT_THROW(EdgeMask({6}), Runtime::OutOfRangeError);
    EXPECT_THROW(EdgeMask({-1}), Runtime::OutOfRangeError);
}
