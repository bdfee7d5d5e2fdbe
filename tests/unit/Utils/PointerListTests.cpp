/*
 * Exercises a list with a cursor that moves round and round over its values. Replacing the values
 * leaves the cursor alone, so it may point past the end until Get moves it back to the first
 * value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Utils/PointerList.h"

using Utils::PointerList;

TEST(PointerList, NextWrapsAndSetKeepsTheCursorUntilGetBringsItBack) {
    PointerList<int> rotations(std::vector<int>{0, 2, 4});
    EXPECT_EQ(rotations.Get(), 0);
    EXPECT_EQ(rotations.Next(), 2);
    EXPECT_EQ(rotations.Next(), 4);
    EXPECT_EQ(rotations.Pointer(), 2);
    EXPECT_EQ(rotations.Next(), 0);

    // The cursor is back at 0 here, so two steps bring it to 2, which lies outside the one-value
    // list set next.
    rotations.Next();
    rotations.Next();
    rotations.Set({5});
    EXPECT_EQ(rotations.Pointer(), 2);
    EXPECT_FALSE(rotations.HasValue());
    EXPECT_EQ(rotations.Get(), 5);
    EXPECT_EQ(rotations.Pointer(), 0);
    EXPECT_TRUE(rotations.HasValue());
}

TEST(PointerList, EnumerationIgnoresTheCursorAndResetReturnsToTheFirstValue) {
    PointerList<int> rotations(std::vector<int>{1, 3, 5});
    rotations.Next();
    EXPECT_EQ(std::vector<int>(rotations.begin(), rotations.end()), (std::vector<int>{1, 3, 5}));
    rotations.Reset();
    EXPECT_EQ(rotations.Get(), 1);
}

TEST(PointerList, ASharedListShowsItsOwnersChanges) {
    // The list reads through the shared vector instead of copying it, so a value appended later is
    // reached by Next.
    auto owned = std::make_shared<std::vector<int>>(std::vector<int>{7});
    PointerList<int> shared(owned);
    owned->push_back(8);
    EXPECT_EQ(shared.Next(), 8);
}

TEST(PointerList, AnEmptyListHasNoValueToGive) {
    PointerList<int> empty;
    EXPECT_FALSE(empty.HasValue());
    // There is no first value to fall back to, so both calls throw.
    EXPECT_THROW(empty.Get(), Runtime::InvalidOperationError);
    EXPECT_THROW(empty.Next(), Runtime::InvalidOperationError);
}
