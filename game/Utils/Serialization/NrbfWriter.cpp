/*
 * Appends a data file to one byte buffer, multi-byte numbers low byte first. Constructing the
 * writer puts the header and library records in front of whatever the caller adds, and Finish,
 * which moves the buffer out, has to be the last call. The maps of strings and classes remember
 * the id under which each was first written, so a repeat becomes a short record pointing back to
 * it.
 */
#include "Utils/Serialization/NrbfWriter.h"

#include <cstring>

#include "Utils/Serialization/RecordTraits.h"

namespace Utils::Serialization::Detail {

NrbfWriter::NrbfWriter() {
    Record(Nrbf::RecordType::SerializedStreamHeader);
    Int32(Nrbf::RootId);
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version
    Record(Nrbf::RecordType::BinaryLibrary);
    Int32(Nrbf::LibraryId);
    Text(LibraryFullName);
}

void NrbfWriter::Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }

void NrbfWriter::UInt32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
}

void NrbfWriter::Single(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    UInt32(bits);
}

void NrbfWriter::Text(std::string_view text) {
    // The length in 7-bit groups, low group first, the high bit telling that more follow.
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 goes out as 0xAC 0x02: the low seven bits with the high bit set, then 300 >>
    // 7 = 2.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void NrbfWriter::Reference(std::int32_t id) {
    Record(Nrbf::RecordType::MemberReference);
    Int32(id);
}

void NrbfWriter::String(std::string_view text) {
    if (const auto known = strings.find(text); known != strings.end()) {
        Reference(known->second);
        return;
    }
    // Stores the id that NewId hands out below, so no other id may be taken in between.
    strings.emplace(text, nextId);
    Record(Nrbf::RecordType::BinaryObjectString);
    Int32(NewId());
    Text(text);
}

bool NrbfWriter::BeginClass(std::int32_t id, std::string_view name, bool system) {
    if (const auto known = classes.find(name); known != classes.end()) {
        Record(Nrbf::RecordType::ClassWithId);
        Int32(id);
        Int32(known->second);
        return true;
    }
    // Later records of this class point to this id to reuse its metadata.
    classes.emplace(name, id);
    Record(system ? Nrbf::RecordType::SystemClassWithMembersAndTypes
                  : Nrbf::RecordType::ClassWithMembersAndTypes);
    Int32(id);
    Text(name);
    return false;
}

std::vector<std::uint8_t> NrbfWriter::Finish() {
    Record(Nrbf::RecordType::MessageEnd);
    return std::move(bytes);
}

}  // namespace Utils::Serialization::Detail
