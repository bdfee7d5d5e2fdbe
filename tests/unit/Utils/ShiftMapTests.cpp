/*
 * Checks a map whose keys stay in place while its values turn past them by a shift. Entries,
 * Values and enumeration show the turned view, and UnShiftedValues the stored order. The values
 * are pointers, so equality throughout means the same object. Copies either keep the shift or,
 * through FromShifted, make the turned order their stored one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Data/Point.h"
#include "Runtime/Core/Errors.h"
#include "Utils/ShiftMap.h"
#include "Utils/ShiftMapEntry.h"

using Data::Point;
using Utils::ShiftMap;
using Utils::ShiftMapEntry;

namespace {

// Stands in for a shared section asset: entries hold pointers to it.
struct Section {
    std::string name;
    std::string ToString() const { return name; }
};

// Holds six sections and the six directions that serve as keys. The maps store only addresses of
// the sections, so they must not outlive the fixture.
class ShiftMapTest : public ::testing::Test {
protected:
    using Map = ShiftMap<Point, const Section*>;

    std::vector<const Section*> AllSections() const {
        return {&s[0], &s[1], &s[2], &s[3], &s[4], &s[5]};
    }
    // Collects values by enumerating, so it also goes through the map's iterators.
    static std::vector<const Section*> ValuesOf(const Map& map) {
        std::vector<const Section*> values;
        for (const auto& entry : map) values.push_back(entry.Value);
        return values;
    }

    // North, north-east, south-east, south, south-west, north-west.
    const std::vector<Point> directions = {Point(0, -1), Point(1, -1), Point(1, 0),
                                           Point(0, 1),  Point(-1, 1), Point(-1, 0)};
    const std::array<Section, 6> s = {Section{"s0"}, Section{"s1"}, Section{"s2"},
                                      Section{"s3"}, Section{"s4"}, Section{"s5"}};
};

}  // namespace

TEST_F(ShiftMapTest, AShiftTurnsTheValuesClockwisePastTheFixedKeys) {
    const Map map(directions, AllSections(), 2);

    std::vector<ShiftMapEntry<Point, const Section*>> expected;
    // Key i shows value (i - 2) modulo 6: the first key gets -2, which wraps to 4, and the third
    // gets 0.
    const int shown[] = {4, 5, 0, 1, 2, 3};
    for (int i = 0; i < 6; ++i) expected.push_back({directions[i], &s[shown[i]]});
    EXPECT_EQ(map.Entries(), expected);

    std::vector<ShiftMapEntry<Point, const Section*>> enumerated;
    for (const auto& entry : map) enumerated.push_back(entry);
    EXPECT_EQ(enumerated, expected);
    EXPECT_EQ(map.Keys(), directions);
}

TEST_F(ShiftMapTest, ValuesFollowTheShiftAndUnShiftedValuesIgnoreIt) {
    Map map(directions, AllSections());
    // A negative shift turns the other way: the first key now shows s1, and s0 goes to the last.
    map.SetShiftAmount(-1);
    EXPECT_EQ(map.ShiftAmount(), -1);
    EXPECT_EQ(map.Values(),
              (std::vector<const Section*>{&s[1], &s[2], &s[3], &s[4], &s[5], &s[0]}));
    EXPECT_EQ(map.UnShiftedValues(), AllSections());
}

TEST_F(ShiftMapTest, ARunningEnumerationKeepsTheShiftItStartedWith) {
    Map map(directions, AllSections(), 1);
    std::vector<const Section*> seen;
    for (const auto& entry : map) {
        seen.push_back(entry.Value);
        // Changes the shift on every pass; the walk keeps to the shift of 1, which puts s5 first.
        map.SetShiftAmount(4);
    }
    EXPECT_EQ(seen, (std::vector<const Section*>{&s[5], &s[0], &s[1], &s[2], &s[3], &s[4]}));
}

TEST_F(ShiftMapTest, FewerValuesThanKeysGiveFewerEntriesAndMoreValuesAreRefused) {
    const Map empty(directions, {});
    EXPECT_TRUE(ValuesOf(empty).empty());

    // The shift wraps within the two values, not the six keys: the first key shows index (0 - 1)
    // modulo 2 = 1. Keys without a value get no entry.
    const Map partial(directions, {&s[0], &s[1]}, 1);
    const auto entries = partial.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Key, directions[0]);
    EXPECT_EQ(entries[0].Value, &s[1]);

    // A surplus value would have no key to stand at, so construction throws.
    EXPECT_THROW(Map({directions[0]}, {&s[0], &s[1]}), Runtime::InvalidOperationError);
}

TEST_F(ShiftMapTest, ACopyFromShiftedBakesInTheSourceOrientation) {
    const Map source(directions, AllSections(), 2);
    Map copy = Map::FromShifted(source);

    EXPECT_EQ(copy.ShiftAmount(), 0);
    EXPECT_EQ(copy.Entries(), source.Entries());
    EXPECT_EQ(copy.UnShiftedValues(), source.Values());

    // The copy starts from an order already turned by 2, so one more step equals the original
    // values shifted by 3.
    copy.SetShiftAmount(1);
    EXPECT_EQ(copy.Values(), Map(directions, AllSections(), 3).Values());

    // A plain copy keeps the source exactly as it is.
    const Map plain = source;
    EXPECT_EQ(plain.ShiftAmount(), 2);
    EXPECT_EQ(plain.UnShiftedValues(), AllSections());
}

TEST_F(ShiftMapTest, EntriesAreEqualOnlyWithTheSameValueObject) {
    // Has the same name as s[0] but another address, so an entry holding it must compare as
    // different.
    const Section twin{"s0"};
    const ShiftMapEntry<Point, const Section*> entry{directions[0], &s[0]};
    EXPECT_EQ(entry, (ShiftMapEntry<Point, const Section*>{Point(0, -1), &s[0]}));
    EXPECT_NE(entry, (ShiftMapEntry<Point, const Section*>{Point(0, -1), &twin}));
    EXPECT_NE(entry, (ShiftMapEntry<Point, const Section*>{directions[1], &s[0]}));
    EXPECT_EQ(entry.ToString(), "Point: x=0; y=-1 s0");
}
