/*
 * Checks that generated identifiers have the lower-case version 4 UUID form, do not repeat within
 * 100 draws, and take nothing from the seeded random sequence.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "Runtime/Core/Random.h"
#include "Runtime/Core/Uuid.h"

TEST(Uuid, IsARandomVersion4IdentifierInItsTextForm) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string text = Runtime::Uuid::NewText();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Uuid, LeavesTheSharedRandomSequenceAlone) {
    Runtime::Random::Seed(7);
    const int first = Runtime::Random::Range(0, 1000000);
    // Same seed again: had the identifier drawn from this sequence, the next number would differ.
    Runtime::Random::Seed(7);
    Runtime::Uuid::NewText();
    EXPECT_EQ(Runtime::Random::Range(0, 1000000), first);
}
