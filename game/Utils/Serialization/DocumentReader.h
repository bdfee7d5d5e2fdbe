// Decodes the bytes of a data file into its plain tree (Document) without knowing its record
// types, checking every length and count against the bytes that remain and keeping the
// bounds of ReadLimits. Any fault is a FormatError naming it and its byte.
//   Document document = DocumentReader(bytes, limits).Read();
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Utils/Serialization/Document.h"
#include "Utils/Serialization/Nrbf.h"

namespace Utils::Serialization {

class DocumentReader {
public:
    DocumentReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits);

    Document Read();

private:
    // What a class record with metadata told about its members, for its later records.
    struct ClassLayout {
        std::uint32_t type = 0;
        bool typed = false;
        std::vector<Nrbf::BinaryType> memberTypes;
        std::vector<Nrbf::PrimitiveType> primitives;  // per member, for primitive members
    };
    // A reference whose object may come later: where the value sits (a slot of the stack of
    // values being read, then a value of the document), the id it names and its byte.
    struct Reference {
        std::size_t at;
        std::int32_t id;
        std::size_t offset;
    };

    [[noreturn]] void Fail(const std::string& what, std::size_t offset) const;
    void Need(std::size_t count, std::string_view what) const;
    std::uint8_t Byte(std::string_view what);
    std::int32_t Int32(std::string_view what);
    std::int32_t Count(std::string_view what, std::size_t bytesEach);
    std::string Text(std::string_view what);
    Nrbf::PrimitiveType PrimitiveKind(std::string_view what);
    Value Primitive(Nrbf::PrimitiveType type);
    void Spend(std::size_t bytes);

    void Library();
    void Push(Value value);
    // One record in a value position: pushes its value (or a run of nulls, in arrays) and
    // returns how many slots it filled.
    std::size_t ValueRecord(std::size_t depth, std::size_t slotsLeft, bool inArray);
    std::uint32_t ObjectRecord(Nrbf::RecordType type, std::size_t start, std::size_t depth);
    std::uint32_t ClassRecord(Nrbf::RecordType type, std::size_t start, std::size_t depth);
    std::uint32_t ArrayRecord(Nrbf::RecordType type, std::size_t start, std::size_t depth);
    void Elements(std::int32_t length, std::size_t depth);
    // Moves the values pushed since `base` into the document as the object's values.
    std::uint32_t AddObject(std::int32_t id, Object object, std::size_t base);
    // Checks that no id is defined twice and points every reference at its object.
    void ResolveReferences();
    // The index of the object with `id`, or nullptr.
    const std::uint32_t* Find(std::int32_t id) const;

    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
    ReadLimits limits;
    std::size_t budget = 0;
    Document document;
    std::vector<Value> stack;           // values of the objects being read, innermost last
    std::vector<Reference> pending;     // references among them
    std::vector<Reference> references;  // references among the document's values
    // Each object's id and index, sorted by id once the file is read.
    std::vector<std::pair<std::int32_t, std::uint32_t>> objectIds;
    // Ids hashed with a salt of each reader, so a file cannot choose ids that collide.
    struct IdHash {
        std::uint64_t salt;
        std::size_t operator()(std::int32_t id) const;
    };
    std::unordered_map<std::int32_t, ClassLayout, IdHash> layouts;
    std::unordered_map<std::int32_t, std::string, IdHash> libraries;
};

}  // namespace Utils::Serialization
