// The plain tree of one data file, as decoded without knowing its record types: objects
// (class records with their members, arrays, strings) and values (null, Boolean, Int32,
// UInt32, Single or a reference to an object). `ReadDocument` builds it; `Read<T>` binds
// it to records and `ToJson` prints it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Utils::Serialization {

// Bounds that every read keeps, whatever the file holds.
struct ReadLimits {
    std::size_t maxBytes = 64u << 20;  // a longer file is rejected unread
    std::size_t maxDepth = 64;         // records nested inside one another
    // What decoding, and then binding, may build, in bytes of values, objects and text: at
    // most this, and at most 64 times the file's length plus 1 MiB.
    std::size_t maxBuiltBytes = 512u << 20;
};

struct Value {
    enum class Kind : std::uint8_t { Null, Boolean, Int32, UInt32, Single, Object };
    Kind kind = Kind::Null;
    std::uint32_t bits = 0;  // the 32 bits of a primitive, or the object's index

    bool IsNull() const { return kind == Kind::Null; }
    bool AsBoolean() const { return bits != 0; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(bits); }
    std::uint32_t AsUInt32() const { return bits; }
    float AsSingle() const;
};

// A class record's type (name, library, member names) or an array's element type.
struct TypeInfo {
    std::string name;
    std::string library;  // empty for the system library
    std::vector<std::string> memberNames;
};

struct Object {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    std::uint32_t type = 0;    // index into Document::types (class and array)
    std::uint32_t first = 0;   // first value (class, array) or character (string)
    std::uint32_t count = 0;   // values or characters
    std::uint32_t offset = 0;  // the byte where its record starts
};

class Document {
public:
    std::vector<TypeInfo> types;
    std::vector<Object> objects;
    std::vector<Value> values;
    std::string text;
    std::uint32_t root = 0;  // index of the root object

    const Object& RootObject() const { return objects[root]; }
    const Object& ObjectOf(const Value& value) const { return objects[value.bits]; }
    const TypeInfo& TypeOf(const Object& object) const { return types[object.type]; }
    std::span<const Value> ValuesOf(const Object& object) const {
        return {values.data() + object.first, object.count};
    }
    std::string_view TextOf(const Object& object) const {
        return std::string_view(text).substr(object.first, object.count);
    }
    // The value of the class record's first member called `name`, or nullptr.
    const Value* MemberOf(const Object& object, std::string_view name) const;
};

}  // namespace Utils::Serialization
