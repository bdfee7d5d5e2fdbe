// Records of every member kind the data-file codec handles, with one filled sample graph.
// The unit tests round-trip them; the interop tests compare them with the same classes in
// the Mono peer (tests/interop/Peer/TestRecords.cs), so names, member order and the
// sample's values must match that file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Utils/Serialization/OrderedMap.h"
#include "Utils/Serialization/RecordTraits.h"

namespace Tests {

// Defines records that list their own members for a visitor, and builders that fill them with
// values chosen to expose encoding mistakes. Each record's Members passes every field with its
// name to the visitor, in declaration order, and nested records are handed over whole for the
// visitor to descend into. MakeSample covers scalars, optionals, lists and shared objects, while
// MakeTable covers dictionaries. The equality operators then tell whether a rebuilt graph matches;
// for Sample that includes which pointers share one object.
enum class Color : std::int32_t { Red = 0, Green = 1, Blue = 7 };

struct Spot {
    std::int32_t x = 0;
    std::int32_t y = 0;
    static constexpr std::string_view RecordName = "Tests.Spot";
    // Self is deduced as const or non-const, so one member list serves both a visitor that reads
    // the record and one that fills it.
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("x", self.x);
        visit("y", self.y);
    }
    friend bool operator==(const Spot&, const Spot&) = default;
};

struct Leaf {
    std::string name;
    float weight = 0;
    Color color = Color::Red;
    static constexpr std::string_view RecordName = "Tests.Leaf";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("name", self.name);
        visit("weight", self.weight);
        visit("color", self.color);
    }
    friend bool operator==(const Leaf&, const Leaf&) = default;
};

struct Sample {
    bool flag = false;
    std::int32_t count = 0;
    std::uint32_t total = 0;
    float ratio = 0;
    std::string title;
    std::optional<std::string> note;
    // MakeSample leaves this, "none" and "nothing" at their defaults, so an absent text, a null
    // reference and an empty list are covered too.
    std::optional<std::string> missing;
    Color color = Color::Red;
    Spot spot;
    Leaf kept;  // a class record held by value here, by reference in the peer
    std::shared_ptr<Leaf> first;
    std::shared_ptr<Leaf> second;
    std::shared_ptr<Leaf> none;
    std::vector<Spot> spots;
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> labels;
    std::vector<Spot> nothing;
    static constexpr std::string_view RecordName = "Tests.Sample";
    // A new field has to be added here and in the comparison below; neither picks it up by itself.
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("flag", self.flag);
        visit("count", self.count);
        visit("total", self.total);
        visit("ratio", self.ratio);
        visit("title", self.title);
        visit("note", self.note);
        visit("missing", self.missing);
        visit("color", self.color);
        visit("spot", self.spot);
        visit("kept", self.kept);
        visit("first", self.first);
        visit("second", self.second);
        visit("none", self.none);
        visit("spots", self.spots);
        visit("leaves", self.leaves);
        visit("names", self.names);
        visit("labels", self.labels);
        visit("nothing", self.nothing);
    }
    // Equal values, and the same objects shared in both graphs.
    friend bool operator==(const Sample& a, const Sample& b) {
        // Compares two leaves by content when both exist; otherwise they match only if both are
        // null.
        const auto same = [](const std::shared_ptr<Leaf>& x, const std::shared_ptr<Leaf>& y) {
            return x && y ? *x == *y : x == y;
        };
        // Notes whether "first" is the same object as "second" and as leaves[0]; the emptiness
        // test guards the index. MakeSample gives (true, true), while a copy that split the shared
        // leaf into three equal ones gives (false, false) and is unequal although every value
        // matches.
        const auto sharing = [](const Sample& s) {
            return std::tuple(s.first == s.second, !s.leaves.empty() && s.first == s.leaves[0]);
        };
        // The pointer members are left out because their own == compares addresses, which differ
        // between two separately built graphs. The tuple holds references, so the record must
        // outlive it.
        const auto values = [](const Sample& s) {
            return std::tie(s.flag, s.count, s.total, s.ratio, s.title, s.note, s.missing, s.color,
                            s.spot, s.kept, s.spots, s.names, s.labels, s.nothing);
        };
        // The four-iterator form of std::equal also fails when the lists differ in length.
        return values(a) == values(b) && sharing(a) == sharing(b) && same(a.first, b.first) &&
               same(a.second, b.second) && same(a.none, b.none) &&
               std::equal(a.leaves.begin(), a.leaves.end(), b.leaves.begin(), b.leaves.end(), same);
    }
};

// A table in the manner of the progress files: dictionaries keyed by an enumeration.
struct Entry {
    std::int32_t value = 0;
    float progress = 0;
    Color tier = Color::Red;
    bool isIndicatorActive = false;
    static constexpr std::string_view RecordName = "Tests.Entry";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("value", self.value);
        visit("progress", self.progress);
        visit("tier", self.tier);
        visit("isIndicatorActive", self.isIndicatorActive);
    }
    friend bool operator==(const Entry&, const Entry&) = default;
};

struct Table {
    bool isIndicatorActive = false;
    Utils::Serialization::OrderedMap<Color, Entry> entries;
    Utils::Serialization::OrderedMap<Color, std::uint32_t> counts;
    // A std::map iterates in ascending key order, so -1 comes before 2 however MakeTable lists
    // them.
    std::map<std::int32_t, std::string> names;
    Utils::Serialization::OrderedMap<std::string, std::int32_t> scores;
    Utils::Serialization::OrderedMap<Color, std::uint32_t> empty;
    static constexpr std::string_view RecordName = "Tests.Table";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("isIndicatorActive", self.isIndicatorActive);
        visit("entries", self.entries);
        visit("counts", self.counts);
        visit("names", self.names);
        visit("scores", self.scores);
        visit("empty", self.empty);
    }
    friend bool operator==(const Table&, const Table&) = default;
};

// The filled graph; "first" and "second" and the first of "leaves" are one shared leaf.
inline Sample MakeSample() {
    auto shared = std::make_shared<Leaf>(Leaf{"oak", 2.5f, Color::Green});
    Sample sample;
    sample.flag = true;
    sample.count = -42;
    // Above 2147483647, the largest signed 32-bit value, so handling it as signed would show.
    sample.total = 4000000000u;
    // The fractions in this sample are exact in binary, so comparing floats with == is sound here.
    sample.ratio = 0.375f;
    // A hex escape runs on for as long as hex digits follow; the "t" is not one, so it ends the
    // escape before it.
    sample.title = "Hexscape \xc3\xa9t\xc3\xa9";  // "été": text is UTF-8
    sample.note = "a note";
    sample.color = Color::Blue;
    sample.spot = {3, -4};
    sample.kept = {"ash", 0.125f, Color::Red};
    sample.first = shared;
    sample.second = shared;
    sample.spots = {{1, 2}, {-5, 6}, {0, 0}};
    // One leaf already referenced above, one null and one that appears nowhere else.
    sample.leaves = {shared, nullptr, std::make_shared<Leaf>(Leaf{"elm", -1.0f, Color::Blue})};
    sample.names = {"north", "south", "north"};
    // An absent label and an empty one are different values and must stay distinct; "Forest" is
    // repeated on purpose as equal text.
    sample.labels = {"Forest", std::nullopt, "Forest", std::string()};
    return sample;
}

inline Table MakeTable() {
    Table table;
    table.isIndicatorActive = true;
    // The keys go in as 7, 0, 1, which is not ascending order, so sorting by value would change
    // the sequence.
    table.entries[Color::Blue] = {12, 0.5f, Color::Green, true};
    // Every field equals its default, yet the key itself must still be present.
    table.entries[Color::Red] = {0, 0, Color::Red, false};
    table.entries[Color::Green] = {-3, 1.0f, Color::Blue, false};
    table.counts[Color::Green] = 7;
    // The largest unsigned 32-bit value.
    table.counts[Color::Red] = 4294967295u;
    table.names = {{2, "two"}, {-1, "minus one"}};
    table.scores["beta"] = -8;
    table.scores["alpha"] = 3;
    return table;
}

}  // namespace Tests

// Stands outside Tests because a specialization must be declared in a namespace that encloses the
// primary template. It also has to come before any use that would instantiate EnumName for Color.
template <>
struct Utils::Serialization::EnumName<Tests::Color> {
    static constexpr std::string_view value = "Tests.Color";
};
