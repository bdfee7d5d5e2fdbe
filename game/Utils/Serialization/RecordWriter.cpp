/*
 * Writes the parts of class and array records that need no knowledge of a member's C++ type, and
 * computes a dictionary's bucket count. WriteMetadata and BeginArray write only what precedes the
 * values: the calling templates must follow with the members in the order the metadata lists them,
 * or with exactly as many elements as the array header announced.
 */
#include "Utils/Serialization/RecordWriter.h"

namespace Utils::Serialization::Detail {

void RecordWriter::WriteMetadata(const SchemaVisitor& schema, bool system) {
    out.Int32(static_cast<std::int32_t>(schema.names.size()));
    for (std::string_view name : schema.names) out.Text(name);
    for (const MemberType& member : schema.types) out.Byte(static_cast<std::uint8_t>(member.type));
    // A second pass, since the extra information comes after the kinds of all members. Strings and
    // string arrays have none.
    for (const MemberType& member : schema.types) {
        switch (member.type) {
            case Nrbf::BinaryType::Primitive:
            case Nrbf::BinaryType::PrimitiveArray:
                out.Byte(static_cast<std::uint8_t>(member.primitive));
                break;
            case Nrbf::BinaryType::SystemClass:
                out.Text(member.className);
                break;
            case Nrbf::BinaryType::Class:
                out.Text(member.className);
                out.Int32(Nrbf::LibraryId);
                break;
            default:
                break;
        }
    }
    if (!system) out.Int32(Nrbf::LibraryId);
}

void RecordWriter::BeginArray(std::int32_t id, std::size_t length, Nrbf::BinaryType elementType,
                              const std::string& name) {
    out.Record(Nrbf::RecordType::BinaryArray);
    out.Int32(id);
    out.Byte(static_cast<std::uint8_t>(Nrbf::BinaryArrayType::Single));
    out.Int32(1);  // rank
    out.Int32(static_cast<std::int32_t>(length));
    out.Byte(static_cast<std::uint8_t>(elementType));
    out.Text(name);
    // Only a class of the game is followed by its library id; a system class is given by name
    // alone.
    if (elementType == Nrbf::BinaryType::Class) out.Int32(Nrbf::LibraryId);
}

std::int32_t DictionaryHashSize(std::size_t count) {
    const auto isPrime = [](std::size_t n) {
        for (std::size_t d = 3; d * d <= n; d += 2) {
            if (n % d == 0) return false;
        }
        return n % 2 != 0;
    };
    if (count == 0) return 0;
    std::size_t size = 3;
    // For 8 entries, 3 becomes 7, then 15, which is not prime and moves on to 17.
    while (size < count) {
        size = size * 2 + 1;
        while (!isPrime(size)) size += 2;
    }
    return static_cast<std::int32_t>(size);
}

}  // namespace Utils::Serialization::Detail
