// The game's data files: records written as MS-NRBF object graphs (the platform's standard
// binary serialization) and read back safely. Declare a record's members once (see
// RecordTraits.h), then:
//   std::vector<std::uint8_t> bytes = Utils::Serialization::Write(gameData);
//   Data::GameData loaded = Utils::Serialization::Read<Data::GameData>(bytes);
// Reading builds only the record types the caller names, takes members by name in any
// order (unknown ones ignored, missing ones left at their defaults), and throws
// FormatError (what and at which byte) for a truncated, oversized or malformed file and
// Runtime::InvalidCastError when the root is a record of another kind.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <vector>

#include "Utils/Serialization/Document.h"
#include "Utils/Serialization/FormatError.h"
#include "Utils/Serialization/RecordTraits.h"

namespace Utils::Serialization {

// One file: header, library record, the root and every record it references, end record.
template <Record T>
std::vector<std::uint8_t> Write(const T& root);

// The root record of a file, by value; objects shared inside the graph stay shared.
template <Record T>
T Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

// Any data file as a plain tree, without knowing its record types.
Document ReadDocument(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

// The tree as JSON, in the file's order: a class record as {"$type": name, member: value,
// ...}, an array as a list, a string as a string. An object referred to from several places
// carries "$id": n where it is printed first (an array then as {"$id": n, "$values": [...]})
// and is {"$ref": n} after. Strings are kept as the file holds them: dump with
// nlohmann::ordered_json::error_handler_t::replace to print a file whose text is not UTF-8.
nlohmann::ordered_json ToJson(const Document& document);

}  // namespace Utils::Serialization

#include "Utils/Serialization/RecordReader.h"
#include "Utils/Serialization/RecordWriter.h"

namespace Utils::Serialization {

template <Record T>
std::vector<std::uint8_t> Write(const T& root) {
    return Detail::RecordWriter().WriteFile(root);
}

template <Record T>
T Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    const Document document = ReadDocument(bytes, limits);
    return Detail::RecordReader(document, limits, bytes.size()).ReadRoot<T>();
}

}  // namespace Utils::Serialization
