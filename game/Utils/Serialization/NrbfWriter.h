// The byte level of writing a data file: the header and library records, class record
// headers with their metadata written once per class, strings written once per text,
// references, nulls and the end record. RecordWriter drives it from a record's members.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Utils/Serialization/Nrbf.h"

namespace Utils::Serialization::Detail {

class NrbfWriter {
public:
    // Starts the file: header (root id 1) and the game's library record (id 2).
    NrbfWriter();

    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Record(Nrbf::RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value);
    void UInt32(std::uint32_t value);
    void Single(float value);
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    // A length-prefixed UTF-8 string (names inside records).
    void Text(std::string_view text);

    std::int32_t NewId() { return nextId++; }
    void Null() { Record(Nrbf::RecordType::ObjectNull); }
    void Reference(std::int32_t id);
    // A string object: written the first time a text appears, referred to after.
    void String(std::string_view text);

    // Starts class record `id` of class `name`. When the class was written before, this
    // writes the short form (the values follow) and returns true; otherwise it writes the
    // record kind, id and name and returns false, and the caller writes the metadata.
    bool BeginClass(std::int32_t id, std::string_view name, bool system);

    // The end record; returns the file.
    std::vector<std::uint8_t> Finish();

private:
    std::vector<std::uint8_t> bytes;
    std::int32_t nextId = Nrbf::LibraryId + 1;
    // Looked up by string_view, without copying the text.
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using TextMap = std::unordered_map<std::string, std::int32_t, TextHash, std::equal_to<>>;
    TextMap strings;  // text -> its object id
    TextMap classes;  // name -> first record's id
};

}  // namespace Utils::Serialization::Detail
