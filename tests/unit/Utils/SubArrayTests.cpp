/*
 * Checks a slice taken by start and length, and its limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Core/Errors.h"
#include "Utils/SceneNodeExtensions.h"

using Runtime::OutOfRangeError;
using Utils::SceneNodeExtensions;

TEST(SubArrayTest, CopiesTheRequestedSliceAndRejectsOneOutsideTheData) {
    const std::vector<int> data{1, 2, 3, 4, 5};
    EXPECT_TRUE(SceneNodeExtensions::SubArray(data, 2, 0).empty());
    // A start equal to the size is allowed when nothing is taken from there.
    EXPECT_TRUE(SceneNodeExtensions::SubArray(data, 5, 0).empty());
    EXPECT_EQ(SceneNodeExtensions::SubArray(data, 1, 3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(SceneNodeExtensions::SubArray(data, 0, 5), data);
    // 4 + 2 passes the size of 5; below, the start alone does, even for no elements.
    EXPECT_THROW(SceneNodeExtensions::SubArray(data, 4, 2), OutOfRangeError);
    EXPECT_THROW(SceneNodeExtensions::SubArray(data, 6, 0), OutOfRangeError);
}
