/*
 * Hands the shared sample and table records to the Mono comparison, each under its own name.
 */
#include <gtest/gtest.h>

#include "MonoPeer.h"
#include "support/SerializationRecords.h"

TEST(SerializationInterop, EveryMemberKindAndSharedObjectsPassBothWays) {
    ExpectSameInMono("sample", Tests::MakeSample());
}

TEST(SerializationInterop, DictionariesPassBothWays) {
    ExpectSameInMono("table", Tests::MakeTable());
}
