// The Mono peer of the data-file tests (tests/interop/Peer, built by the tests into
// Hexscape.exe): runs it on files in a temporary folder and returns what it printed or wrote.
//   MonoPeer peer;
//   std::string text = peer.Read(Utils::Serialization::Write(record));   // Mono's view of our file
//   std::vector<std::uint8_t> bytes = peer.Write("sample");              // Mono's own file
// ExpectSameInMono(sample, record) checks a record against the peer's sample of that name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Utils/Serialization/Serialization.h"
#include "support/TemporaryDirectory.h"

class MonoPeer {
public:
    // The text of a file's graph as Mono deserializes it.
    std::string Read(const std::vector<std::uint8_t>& bytes);
    // The text of a sample graph that Mono builds itself.
    std::string Print(const std::string& sample);
    // A sample graph as Mono serializes it.
    std::vector<std::uint8_t> Write(const std::string& sample);
    // A file deserialized and serialized again by Mono.
    std::vector<std::uint8_t> Rewrite(const std::vector<std::uint8_t>& bytes);

private:
    // Runs the peer with `arguments`; its output, or a runtime_error with what it reported.
    std::string Run(const std::string& arguments);
    std::string Store(const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> Load(const std::string& path);

    TemporaryDirectory folder;
    int files = 0;
};

// Both ways: our file of `ours` reads in Mono as the peer's sample `sample` prints; the
// peer's file of it reads here as `ours`; and our file survives a Mono round trip.
template <typename T>
void ExpectSameInMono(const std::string& sample, const T& ours) {
    namespace Serialization = Utils::Serialization;
    MonoPeer peer;
    EXPECT_EQ(peer.Read(Serialization::Write(ours)), peer.Print(sample));
    EXPECT_EQ(Serialization::Read<T>(peer.Write(sample)), ours);
    EXPECT_EQ(Serialization::Read<T>(peer.Rewrite(Serialization::Write(ours))), ours);
}
