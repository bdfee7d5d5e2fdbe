// The codes of the MS-NRBF format (the platform's binary object serialization) that the
// data-file writer and reader share: record kinds, member kinds and primitive kinds.
#pragma once

#include <cstdint>

namespace Utils::Serialization::Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive kinds the game's files use (the format has more; the reader rejects them).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
    UInt32 = 15,
};

enum class BinaryArrayType : std::uint8_t { Single = 0, Jagged = 1 };

// Ids the writer gives the root record and the game's library record.
inline constexpr std::int32_t RootId = 1;
inline constexpr std::int32_t LibraryId = 2;

}  // namespace Utils::Serialization::Nrbf
