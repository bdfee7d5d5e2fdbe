/*
 * Feeds damaged, contradictory and oversized input to the reader and checks that each is refused
 * with a definite error. A small builder appends raw records after a fixed 31-byte prefix, so the
 * expected byte positions can be worked out by hand. Reading has two stages, parsing the bytes
 * into a document and binding that document to a C++ record, and some inputs pass the first and
 * fail only in the second. Limits on depth, input size and memory cover input that is well formed
 * but would expand far beyond its own length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Core/Errors.h"
#include "Utils/Serialization/Serialization.h"
#include "support/SerializationRecords.h"

namespace Serialization = Utils::Serialization;

namespace {

// A record that may hold itself, the shape a hostile file would exploit.
struct Node {
    std::int32_t value = 0;
    std::shared_ptr<Node> next;
    std::vector<Node> children;
    static constexpr std::string_view RecordName = "Tests.Node";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("value", self.value);
        visit("next", self.next);
        visit("children", self.children);
    }
};

// Hand-made files: header, the game's library (id 2), then whatever a test appends.
struct Bytes {
    std::vector<std::uint8_t> data;

    // The header takes 17 bytes: kind 0, root id 1, header id -1, then version 1 and 0. The
    // library record adds 1 + 4 + 1 + 8 = 14, so whatever a test appends starts at byte 31.
    Bytes() {
        Byte(0).Int(1).Int(-1).Int(1).Int(0);
        Byte(12).Int(2).Text("Hexscape");
    }
    Bytes& Byte(std::uint8_t value) {
        data.push_back(value);
        return *this;
    }
    Bytes& Int(std::int32_t value) {
        // Lowest byte first, so 1 becomes 01 00 00 00.
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    // Writes the length as a single byte, which this format's seven-bit length encoding allows up
    // to 127; a longer text would need further length bytes.
    Bytes& Text(std::string_view text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    // Class record `id` of Tests.Node: value (Int32), next (Node), children (Node[]).
    Bytes& Node(std::int32_t id, std::int32_t value) {
        // Takes 84 bytes in all, so the record after it starts at 31 + 84 = 115. The id becomes
        // the metadata id that later short records (kind 1) refer to.
        Byte(5).Int(id).Text("Tests.Node").Int(3).Text("value").Text("next").Text("children");
        // The member kinds come first (primitive, class, class), then the details in the same
        // order: 8 for Int32, and a class name with library 2 for each of the others.
        Byte(0).Byte(4).Byte(4).Byte(8).Text("Tests.Node").Int(2).Text("Tests.Node[]").Int(2);
        // Only `value` is filled in. The caller must append one record for `next` and one for
        // `children`, with Byte(10) standing for null.
        return Int(2).Int(value);
    }
    Bytes& End() { return Byte(11); }
};

// Catches format errors only; another exception, such as an invalid cast, passes through to the
// test.
std::string ErrorOf(const std::vector<std::uint8_t>& bytes) {
    try {
        Serialization::Read<Node>(bytes);
    } catch (const Serialization::FormatError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(SerializationSafety, EveryTruncationOfAValidFileIsAFormatError) {
    for (const auto& bytes :
         {Serialization::Write(Tests::MakeSample()), Serialization::Write(Tests::MakeTable())}) {
        // Tries each proper prefix, from no bytes to one byte short. Only the parser runs here, so
        // it has to notice the cut without help from the binding.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE(length);
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + length);
            EXPECT_THROW(Serialization::ReadDocument(cut), Serialization::FormatError);
        }
    }
}

TEST(SerializationSafety, MalformedFilesAreRejectedWithWhatAndWhere) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    // Positions follow from the 31-byte prefix. For trailing bytes, the node ends at 115, two
    // nulls and the end record take 3 more, and the extra byte is at 118. A missing root is
    // reported at byte 1 instead, where the header names the root id.
    const std::vector<Case> cases = {
        {"empty", {}, "the file ends inside the header at byte 0"},
        {"not a header",
         {7, 0, 0},
         "the file does not start with a serialization header at byte 0"},
        {"trailing bytes", Bytes().Node(1, 5).Byte(10).Byte(10).End().Byte(0).data,
         "unexpected bytes after the end record at byte 118"},
        {"no root", Bytes().End().data, "the root object 1 is missing at byte 1"},
        {"reference to nothing", Bytes().Node(1, 5).Byte(9).Int(40).Byte(10).End().data,
         "reference to object 40, which the file lacks at byte 115"},
        {"id twice", Bytes().Node(1, 5).Byte(10).Byte(10).Node(1, 6).Byte(10).Byte(10).End().data,
         "object id 1 is defined twice at byte 117"},
        {"unknown library", Bytes().Byte(5).Int(1).Text("Tests.Node").Int(0).Int(9).End().data,
         "class Tests.Node names unknown library 9 at byte 51"},
        {"string past the end", Bytes().Byte(6).Int(1).Byte(0x7f).Text("ab").End().data,
         "a string of 127 bytes runs past the end at byte 36"},
        {"negative length", Bytes().Byte(17).Int(1).Int(-2).End().data,
         "negative array length -2 at byte 36"},
        {"member count beyond the file",
         Bytes().Byte(5).Int(1).Text("Tests.Node").Int(1000000).End().data,
         "member count 1000000 exceeds what the file holds at byte 47"},
        {"unsupported primitive", Bytes().Byte(15).Int(1).Int(1).Byte(6).Int(0).Int(0).End().data,
         "unsupported primitive type 6 at byte 40"},
        {"null run longer than the array",
         Bytes().Byte(16).Int(1).Int(2).Byte(13).Byte(3).End().data,
         "a run of 3 nulls where 2 elements remain at byte 41"},
        {"null run outside an array", Bytes().Node(1, 5).Byte(13).Byte(1).Byte(10).End().data,
         "a run of nulls outside an array at byte 115"},
        {"unknown record", Bytes().Byte(21).End().data, "unexpected record kind 21 at byte 31"},
        {"boolean of 2", Bytes().Byte(15).Int(1).Int(1).Byte(1).Byte(2).End().data,
         "a Boolean of value 2 at byte 41"},
        {"metadata unknown", Bytes().Byte(1).Int(1).Int(77).End().data,
         "class record 1 refers to unknown metadata 77 at byte 36"},
        {"multidimensional array",
         Bytes().Byte(7).Int(1).Byte(2).Int(2).Int(1).Int(1).Byte(0).Byte(8).End().data,
         "unsupported array shape 2 of rank 2 at byte 36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.bytes), c.error);
    }
    std::vector<std::uint8_t> version = Bytes().data;
    // Byte 9 is the low byte of the major version, after the kind byte and two 4-byte ids.
    version[9] = 2;
    EXPECT_EQ(ErrorOf(version), "unsupported format version 2.0 at byte 9");
}

TEST(SerializationSafety, ARecordThatHoldsItselfIsRejected) {
    // next refers back to the root: a cycle that shared records cannot hold.
    const auto cycle = Bytes().Node(1, 5).Byte(9).Int(1).Byte(10).End().data;
    // The position is that of the record itself, byte 31, not of the reference at 115 that closes
    // the cycle.
    EXPECT_EQ(ErrorOf(cycle), "Tests.Node: a record that contains itself at byte 31");
    // A child array holding its own record by value.
    const auto selfChild =
        Bytes().Node(1, 5).Byte(10).Byte(16).Int(3).Int(1).Byte(9).Int(1).End().data;
    EXPECT_EQ(ErrorOf(selfChild), "Tests.Node: a record that contains itself at byte 31");
}

TEST(SerializationSafety, NestingAndSizeAreBounded) {
    // A chain of 100 records, each one's `next` written inline in the one before.
    Bytes deep;
    for (int i = 0; i < 100; ++i) {
        if (i == 0) {
            deep.Node(1, i);
        } else {
            // A short record: its own id i + 1, then the metadata of object 1, then the value. It
            // stands where the previous record's `next` belongs.
            deep.Byte(1).Int(i + 1).Int(1).Int(i);
        }
    }
    // Ends the innermost `next`. The loop below then supplies the 100 `children` still open, from
    // the innermost record outwards.
    deep.Byte(10);
    for (int i = 0; i < 100; ++i) deep.Byte(10);
    deep.End();
    EXPECT_EQ(ErrorOf(deep.data).find("records nested deeper than 64"), 0u);

    // The same chain of references, each record at the top level: the binder's bound.
    Bytes chain;
    chain.Node(1, 0).Byte(9).Int(2).Byte(10);
    // Each record is complete before the next begins, so the parser does not nest; the depth
    // appears only when the references are followed.
    for (int i = 2; i <= 100; ++i) chain.Byte(1).Int(i).Int(1).Int(i).Byte(9).Int(i + 1).Byte(10);
    chain.Byte(1).Int(101).Int(1).Int(101).Byte(10).Byte(10).End();
    EXPECT_NE(ErrorOf(chain.data).find("records nested deeper than 64"), std::string::npos);
    Serialization::ReadLimits deeper;
    deeper.maxDepth = 200;
    // The chain has 101 records, which fits a limit of 200, so it was the depth alone that failed
    // above.
    EXPECT_NO_THROW(Serialization::Read<Node>(chain.data, deeper));
    EXPECT_THROW(Serialization::ToJson(Serialization::ReadDocument(chain.data)),
                 Serialization::FormatError);

    Serialization::ReadLimits small;
    small.maxBytes = 100;
    EXPECT_THROW(
        Serialization::Read<Tests::Sample>(Serialization::Write(Tests::MakeSample()), small),
        Serialization::FormatError);
}

TEST(SerializationSafety, RunsOfNullsCannotBuildWithoutBound) {
    // An array of two billion elements in a dozen bytes.
    const auto bomb = Bytes()
                          .Node(1, 5)
                          .Byte(10)
                          .Byte(16)
                          .Int(3)
                          .Int(0x7fffffff)
                          .Byte(14)
                          .Int(0x7fffffff)
                          .End()
                          .data;
    // The null run is exactly as long as the array, so the check for runs that are too long does
    // not apply; the size itself has to be refused.
    EXPECT_NE(ErrorOf(bomb).find("more than"), std::string::npos);
}

TEST(SerializationSafety, CopiedRecordsCannotMultiplyWithoutBound) {
    // Each level's 1000 children are one record of the next level, copied: a billion
    // records from 15 kB.
    Bytes bytes;
    bytes.Node(1, 0).Byte(10);
    for (int level = 1; level <= 3; ++level) {
        if (level > 1) bytes.Byte(1).Int(level).Int(1).Int(level).Byte(10);
        // Array ids 11 to 13 stay clear of the record ids 1 to 4. Each reference takes 5 bytes, so
        // three levels of 1000 cost about 15,000 bytes, while copying them by value would give
        // 1000 x 1000 x 1000 records.
        bytes.Byte(16).Int(10 + level).Int(1000);
        for (int i = 0; i < 1000; ++i) bytes.Byte(9).Int(level + 1);
    }
    bytes.Byte(1).Int(4).Int(1).Int(4).Byte(10).Byte(10).End();
    EXPECT_NE(ErrorOf(bytes.data).find("more memory than the file allows"), std::string::npos);
}

TEST(SerializationSafety, AStringWhereARecordBelongsIsNoRecord) {
    const auto bytes = Bytes().Byte(6).Int(1).Text("Tests.Node").End().data;
    // The string's text equals the record name, which must not make it pass for a record. The file
    // itself is well formed, so this is a cast error and the dump below succeeds.
    EXPECT_THROW(Serialization::Read<Node>(bytes), Runtime::InvalidCastError);
    EXPECT_EQ(Serialization::ToJson(Serialization::ReadDocument(bytes)), "Tests.Node");
}
