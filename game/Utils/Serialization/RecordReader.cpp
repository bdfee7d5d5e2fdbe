/*
 * Holds the checks and the accounting that the binding templates lean on. CheckRoot vets the
 * root's class before binding starts; ClassNamed and ArrayOf then turn a value into the object it
 * refers to or end in Mismatch. Bind brackets the reading of a class object with Enter and Leave,
 * which track the objects now open, while Spend draws on one budget for the whole read. Fail
 * throws at the first problem, so ReadRoot never returns a partly filled record.
 */
#include "Utils/Serialization/RecordReader.h"

#include <algorithm>

#include "Runtime/Core/Errors.h"
#include "Utils/Serialization/FormatError.h"

namespace Utils::Serialization::Detail {

namespace {

// The simple name of a library: "Hexscape" of "Hexscape, Version=0.0.0.0, ...".
std::string_view SimpleName(std::string_view library) {
    return library.substr(0, std::min(library.find(','), library.size()));
}

bool NameMatches(std::string_view actual, std::string_view wanted) {
    // What follows the backtick (the argument count and type arguments) is not compared here; the
    // kinds of the members are checked as they are read.
    if (!wanted.empty() && wanted.back() == '`') return actual.starts_with(wanted);
    return actual == wanted;
}

}  // namespace

// The budget grows with the file: 1000 bytes allow 64000 + 1048576 = 1112576 built bytes, unless
// maxBuiltBytes is lower.
RecordReader::RecordReader(const Document& document, const ReadLimits& limits,
                           std::size_t fileLength)
    : document(document),
      maxDepth(limits.maxDepth),
      budget(std::min(limits.maxBuiltBytes, fileLength * 64 + (1u << 20))),
      binding(document.objects.size(), false) {}

void RecordReader::CheckRoot(const Object& root, std::string_view recordName) const {
    if (root.kind != Object::Kind::Class) {
        throw Runtime::InvalidCastError("The file holds no record but " +
                                        Describe({Value::Kind::Object, document.root}) + ", not " +
                                        std::string(recordName) + ".");
    }
    const TypeInfo& type = document.TypeOf(root);
    // Only the simple library name counts, so a file naming another version of the library still
    // passes.
    if (type.name != recordName || SimpleName(type.library) != LibraryName) {
        throw Runtime::InvalidCastError("The file holds a " + type.name + " (" + type.library +
                                        "), not a " + std::string(recordName) + ".");
    }
}

void RecordReader::Fail(const Place& place, const std::string& what) const {
    std::string where;
    if (place.owner.kind == Object::Kind::Class) {
        const std::string& owner = document.TypeOf(place.owner).name;
        where = place.member.empty()
                    ? owner + ": "
                    : "member '" + std::string(place.member) + "' of " + owner + ": ";
    }
    // The offset is that of the object holding the value, not of the value itself.
    throw FormatError(where + what, place.owner.offset);
}

void RecordReader::Mismatch(const Place& place, std::string_view expected,
                            const Value& found) const {
    Fail(place, "expected " + std::string(expected) + ", found " + Describe(found));
}

std::string RecordReader::Describe(const Value& value) const {
    switch (value.kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Boolean:
            return "Boolean";
        case Value::Kind::Int32:
            return "Int32";
        case Value::Kind::UInt32:
            return "UInt32";
        case Value::Kind::Single:
            return "Single";
        case Value::Kind::Object:
            break;
    }
    const Object& object = document.ObjectOf(value);
    switch (object.kind) {
        case Object::Kind::String:
            return "String";
        case Object::Kind::Array:
            return "an array";
        case Object::Kind::Class:
            break;
    }
    return "a " + document.TypeOf(object).name;
}

const Object& RecordReader::ClassNamed(const Value& value, std::string_view name, bool system,
                                       const Place& place) const {
    if (value.kind == Value::Kind::Object) {
        const Object& object = document.ObjectOf(value);
        if (object.kind == Object::Kind::Class) {
            const TypeInfo& type = document.TypeOf(object);
            // A system class may come without a library name; a game class has to name the game's.
            const bool libraryMatches =
                system ? type.library.empty() || SimpleName(type.library) == "mscorlib"
                       : SimpleName(type.library) == LibraryName;
            if (libraryMatches && NameMatches(type.name, name)) return object;
        }
    }
    Mismatch(place, "a " + std::string(name), value);
}

const Object& RecordReader::ArrayOf(const Value& value, std::string_view expected,
                                    const Place& place) const {
    if (value.kind != Value::Kind::Object || document.ObjectOf(value).kind != Object::Kind::Array) {
        Mismatch(place, expected, value);
    }
    return document.ObjectOf(value);
}

void RecordReader::Spend(std::size_t bytes, const Place& place) {
    // Comparing before subtracting keeps the unsigned budget from wrapping round. Nothing is given
    // back: a record reached by value twice is built and paid for twice.
    if (bytes > budget) Fail(place, "the records would take more memory than the file allows");
    budget -= bytes;
}

void RecordReader::Enter(std::uint32_t index, const Place& place) {
    // The mark means open now, not seen before: two members may refer to one object in turn, but
    // one reached again from inside itself fails here.
    if (binding[index]) Fail(place, "a record that contains itself");
    // The root is level 1, and enumeration and pair records count as levels too. With maxDepth 2,
    // a record inside a member of the root fails.
    if (++depth > maxDepth) Fail(place, "records nested deeper than " + std::to_string(maxDepth));
    binding[index] = true;
}

void RecordReader::Leave(std::uint32_t index) {
    binding[index] = false;
    --depth;
}

}  // namespace Utils::Serialization::Detail
