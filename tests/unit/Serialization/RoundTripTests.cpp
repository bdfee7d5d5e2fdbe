/*
 * Writes records to bytes and reads them back, checking values, shared objects, dictionary layout
 * and the JSON dump. The local spot types carry the same record name as Tests::Spot but declare
 * other members, so writing one type and reading another imitates files from a different build.
 * Reading matches a record by its name and then its members by theirs; a missing member keeps its
 * default, and one of the wrong kind is an error. The dump tests go through the parsed document
 * instead, which shows what the bytes hold before they are bound to a C++ type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Utils/Serialization/Serialization.h"
#include "support/SerializationRecords.h"

namespace Serialization = Utils::Serialization;

namespace {

// Spot as an older and a newer build declare it: members missing, reordered or added.
struct SpotWithoutY {
    std::int32_t x = 0;
    // Has to equal the name of Tests::Spot, since a root with another record name is refused
    // before its members are looked at.
    static constexpr std::string_view RecordName = "Tests.Spot";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("x", self.x);
    }
};

struct SpotReordered {
    std::string label = "extra";
    std::int32_t y = 0;
    std::int32_t x = 0;
    static constexpr std::string_view RecordName = "Tests.Spot";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        // The order of these calls is the order in which the members are written, here with x last
        // and an additional label first.
        visit("label", self.label);
        visit("y", self.y);
        visit("x", self.x);
    }
};

// Spot with a member of another kind.
struct SpotOfText {
    std::string x = "text";
    static constexpr std::string_view RecordName = "Tests.Spot";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("x", self.x);
    }
};

}  // namespace

TEST(Serialization, ASampleOfEveryMemberKindRoundTrips) {
    const Tests::Sample sample = Tests::MakeSample();
    const std::vector<std::uint8_t> bytes = Serialization::Write(sample);
    const Tests::Sample read = Serialization::Read<Tests::Sample>(bytes);

    EXPECT_EQ(read.flag, sample.flag);
    EXPECT_EQ(read.count, sample.count);
    EXPECT_EQ(read.total, sample.total);
    EXPECT_EQ(read.ratio, sample.ratio);
    EXPECT_EQ(read.title, sample.title);
    EXPECT_EQ(read.note, sample.note);
    EXPECT_EQ(read.missing, std::nullopt);
    EXPECT_EQ(read.color, Tests::Color::Blue);
    EXPECT_EQ(read.spot, sample.spot);
    EXPECT_EQ(read.spots, sample.spots);
    EXPECT_EQ(read.names, sample.names);
    EXPECT_EQ(read.labels, sample.labels);
    // Stops the test before a null pointer is dereferenced on the next line; the size and pointer
    // checks for the leaves do the same.
    ASSERT_TRUE(read.first);
    EXPECT_EQ(*read.first, *sample.first);
    EXPECT_EQ(read.none, nullptr);
    ASSERT_EQ(read.leaves.size(), 3u);
    EXPECT_EQ(read.leaves[1], nullptr);
    ASSERT_TRUE(read.leaves[2]);
    EXPECT_EQ(*read.leaves[2], *sample.leaves[2]);
    // One object referred to three times is written once and read back as one object.
    EXPECT_EQ(read.first, read.second);
    EXPECT_EQ(read.first, read.leaves[0]);
    EXPECT_NE(read.first, read.leaves[2]);
}

TEST(Serialization, WritingTheSameRecordTwiceGivesTheSameBytes) {
    EXPECT_EQ(Serialization::Write(Tests::MakeSample()), Serialization::Write(Tests::MakeSample()));
}

TEST(Serialization, DictionariesRoundTripInTheirOrder) {
    const Tests::Table table = Tests::MakeTable();
    const Tests::Table read = Serialization::Read<Tests::Table>(Serialization::Write(table));
    EXPECT_EQ(read, table);
    // Collects the keys as they are iterated, so the order itself is checked: Blue, Red, Green.
    std::vector<Tests::Color> order;
    for (const auto& [key, value] : read.entries) order.push_back(key);
    EXPECT_EQ(order, (std::vector{Tests::Color::Blue, Tests::Color::Red, Tests::Color::Green}));
}

TEST(Serialization, TheDictionaryHasThePlatformsMembers) {
    const auto document = Serialization::ReadDocument(Serialization::Write(Tests::MakeTable()));
    const auto json = Serialization::ToJson(document);
    const auto& entries = json["entries"];
    EXPECT_EQ(entries["$type"],
              "System.Collections.Generic.Dictionary`2[[Tests.Color, Hexscape, Version=0.0.0.0, "
              "Culture=neutral, PublicKeyToken=null],[Tests.Entry, Hexscape, Version=0.0.0.0, "
              "Culture=neutral, PublicKeyToken=null]]");
    EXPECT_EQ(entries["Version"], 3);
    EXPECT_EQ(entries["HashSize"], 3);
    EXPECT_EQ(entries["KeyValuePairs"].size(), 3u);
    // Blue was added first and has the value 7, so it heads the pairs. Enum keys are written as
    // objects with a value__ member, not as bare numbers.
    EXPECT_EQ(entries["KeyValuePairs"][0]["key"]["value__"], 7);
    EXPECT_EQ(entries["KeyValuePairs"][0]["value"]["value"], 12);
    // An empty dictionary has no pair array at all, and its bucket count is 0.
    EXPECT_TRUE(json["empty"]["KeyValuePairs"].is_null());
    EXPECT_EQ(json["empty"]["HashSize"], 0);
}

TEST(Serialization, DictionaryBucketCountsFollowThePlatformsGrowth) {
    struct Case {
        std::size_t entries;
        std::int32_t buckets;
    };
    // The count grows by doubling and taking the next prime from the platform's table: 3 doubles
    // to 6 and gives 7, 7 to 14 and gives 17, 17 to 34 and gives 37. So 8 entries need 17 buckets,
    // although 11 would hold them.
    for (const Case& c :
         {Case{0, 0}, Case{1, 3}, Case{3, 3}, Case{4, 7}, Case{6, 7}, Case{8, 17}, Case{18, 37}}) {
        SCOPED_TRACE(c.entries);
        EXPECT_EQ(Serialization::Detail::DictionaryHashSize(c.entries), c.buckets);
    }
}

TEST(Serialization, MembersAreTakenByNameWhateverTheirOrder) {
    // Label "x", y 5 and x -9. Reading by position would mix them up; by name the label is dropped
    // and the spot is x -9, y 5.
    const auto bytes = Serialization::Write(SpotReordered{"x", 5, -9});
    const auto spot = Serialization::Read<Tests::Spot>(bytes);
    EXPECT_EQ(spot, (Tests::Spot{-9, 5}));
}

TEST(Serialization, AMissingMemberKeepsItsDefault) {
    // The file holds only x, so y and label must come from the initializers of the type being
    // read.
    const auto spot = Serialization::Read<SpotReordered>(Serialization::Write(SpotWithoutY{4}));
    EXPECT_EQ(spot.x, 4);
    EXPECT_EQ(spot.y, 0);
    EXPECT_EQ(spot.label, "extra");
}

TEST(Serialization, ARootOfAnotherClassIsAnInvalidCast) {
    const auto bytes = Serialization::Write(Tests::Spot{1, 2});
    // A wrong root class has its own error type, apart from the FormatError used for damaged
    // content.
    EXPECT_THROW(Serialization::Read<Tests::Leaf>(bytes), Runtime::InvalidCastError);
}

TEST(Serialization, AMemberOfAnotherKindIsAFormatErrorNamingIt) {
    // A plain EXPECT_THROW would not see the message. The whole text is compared, so a change in
    // what is written ahead of the record also moves the byte number.
    try {
        Serialization::Read<Tests::Spot>(Serialization::Write(SpotOfText{}));
        FAIL() << "no error";
    } catch (const Serialization::FormatError& error) {
        EXPECT_STREQ(error.what(),
                     "member 'x' of Tests.Spot: expected Int32, found String at byte 86");
    }
}

TEST(Serialization, TheDumpShowsSharedObjectsOnce) {
    const auto json = Serialization::ToJson(
        Serialization::ReadDocument(Serialization::Write(Tests::MakeSample())));
    EXPECT_EQ(json["$type"], "Tests.Sample");
    EXPECT_EQ(json["title"], Tests::MakeSample().title);
    EXPECT_EQ(json["color"], (nlohmann::ordered_json{{"$type", "Tests.Color"}, {"value__", 7}}));
    // An object gets its $id where it first appears, and later uses become a $ref to that number.
    EXPECT_EQ(json["first"]["$id"], 1);
    EXPECT_EQ(json["first"]["name"], "oak");
    EXPECT_EQ(json["second"], (nlohmann::ordered_json{{"$ref", 1}}));
    EXPECT_EQ(json["leaves"][0], (nlohmann::ordered_json{{"$ref", 1}}));
    EXPECT_TRUE(json["none"].is_null());
    // The repeated string is shown in full both times, and null stays distinct from the empty
    // string.
    EXPECT_EQ(json["labels"], (nlohmann::ordered_json{"Forest", nullptr, "Forest", ""}));
}
