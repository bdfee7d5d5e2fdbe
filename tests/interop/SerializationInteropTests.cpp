#include <gtest/gtest.h>

#include "MonoPeer.h"
#include "Utils/Serialization/Serialization.h"
#include "support/SerializationRecords.h"

namespace Serialization = Utils::Serialization;

namespace {

// Each record graph both ways: our file read by Mono, Mono's file read by us, and our file
// through a Mono round trip.
template <typename T>
void ExpectBothWays(const std::string& sample, const T& ours) {
    MonoPeer peer;
    EXPECT_EQ(peer.Read(Serialization::Write(ours)), peer.Print(sample));
    EXPECT_EQ(Serialization::Read<T>(peer.Write(sample)), ours);
    EXPECT_EQ(Serialization::Read<T>(peer.Rewrite(Serialization::Write(ours))), ours);
}

}  // namespace

TEST(SerializationInterop, EveryMemberKindAndSharedObjectsPassBothWays) {
    ExpectBothWays("sample", Tests::MakeSample());
}

TEST(SerializationInterop, DictionariesPassBothWays) {
    ExpectBothWays("table", Tests::MakeTable());
}
