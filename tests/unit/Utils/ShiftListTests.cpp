/*
 * Checks a list that is enumerated as if turned by a shift, while its stored order stays the same.
 * ShiftList hands its values and shift to a ShiftedEnumerator, which walks a snapshot, so changing
 * the list does not disturb a walk in progress.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Utils/ShiftList.h"
#include "Utils/ShiftedEnumerator.h"

using Utils::ShiftedEnumerator;
using Utils::ShiftList;

namespace {

std::string Enumerated(const ShiftList<char>& list) {
    std::string text;
    for (char value : list) text += value;
    return text;
}

}  // namespace

TEST(ShiftList, EnumeratesTheValuesTurnedByTheShift) {
    struct Case {
        std::int32_t shift;
        std::string expected;
    };
    // Position i shows the value at (i - shift) modulo 6, so a shift of 1 starts with index 5,
    // 'F'. The two extreme shifts matter because negating the smallest 32-bit integer does not fit
    // in 32 bits.
    const Case cases[] = {
        {0, "ABCDEF"},
        {1, "FABCDE"},
        {-1, "BCDEFA"},
        {7, "FABCDE"},
        {6, "ABCDEF"},
        {-13, "BCDEFA"},
        {std::numeric_limits<std::int32_t>::max(), "FABCDE"},  // 2^31 - 1 = 1 (mod 6)
        {std::numeric_limits<std::int32_t>::min(), "CDEFAB"},  // -2^31 = 4 (mod 6)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        ShiftList<char> list({'A', 'B', 'C', 'D', 'E', 'F'}, c.shift);
        EXPECT_EQ(Enumerated(list), c.expected);
        EXPECT_EQ(list.UnShifted(), (std::vector<char>{'A', 'B', 'C', 'D', 'E', 'F'}));
    }
}

TEST(ShiftList, AnEmptyListEnumeratesNothingWhateverTheShift) {
    // With no values there is no length to take a remainder by, so the shift must not be applied.
    ShiftList<char> list({}, 3);
    EXPECT_EQ(Enumerated(list), "");
    ShiftedEnumerator<char> enumerator = list.GetEnumerator();
    EXPECT_FALSE(enumerator.MoveNext());
}

TEST(ShiftList, ARunningEnumerationIgnoresLaterChanges) {
    ShiftList<char> list({'A', 'B', 'C'}, 1);
    std::string seen;
    for (char value : list) {
        seen += value;
        // Each of the three passes changes both shift and values. The walk still ends after three,
        // and the changes show only in the next enumeration.
        list.SetShiftAmount(0);
        list.Add('X');
    }
    EXPECT_EQ(seen, "CAB");
    EXPECT_EQ(Enumerated(list), "ABCXXX");
}

TEST(ShiftedEnumerator, AdvancesOverTheSnapshotAndRestartsOnReset) {
    // The shift comes first here, whereas ShiftList takes it last. Current throws until MoveNext
    // has succeeded, and again after the end.
    ShiftedEnumerator<char> enumerator(2, {'A', 'B', 'C'});
    EXPECT_THROW(enumerator.Current(), Runtime::InvalidOperationError);

    std::string seen;
    while (enumerator.MoveNext()) seen += enumerator.Current();
    EXPECT_EQ(seen, "BCA");
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_THROW(enumerator.Current(), Runtime::InvalidOperationError);

    enumerator.Reset();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 'B');
}

TEST(ShiftedEnumerator, RecurseWrapsAnyIndexIntoTheValues) {
    ShiftedEnumerator<char> enumerator(0, {'A', 'B', 'C'});
    EXPECT_EQ(enumerator.Recurse(-1), 2u);
    EXPECT_EQ(enumerator.Recurse(3), 0u);
    // -7 + 9 = 2: a negative index counts back from the end.
    EXPECT_EQ(enumerator.Recurse(-7), 2u);
    EXPECT_THROW(ShiftedEnumerator<char>(0, {}).Recurse(0), Runtime::InvalidOperationError);
}
