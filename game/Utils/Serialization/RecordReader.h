// Binds a decoded data file (Document) to the caller's record types through their
// `Members` declarations: members by name in any order, unknown ones ignored, missing ones
// left at their defaults. Only the types the records declare are built; a value of another
// kind, a record that contains itself or a graph that would build without bound is a
// FormatError, a root of another class a Runtime::InvalidCastError.
//   auto data = Detail::RecordReader(document, limits, length).ReadRoot<Data::GameData>();
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Utils/Serialization/Document.h"
#include "Utils/Serialization/MemberTypes.h"

namespace Utils::Serialization::Detail {

class RecordReader {
public:
    RecordReader(const Document& document, const ReadLimits& limits, std::size_t fileLength);

    template <Record T>
    T ReadRoot() {
        const Object& root = document.RootObject();
        CheckRoot(root, T::RecordName);
        T result;
        Bind(document.root, result);
        return result;
    }

private:
    // Where a value sits, for messages: the member's name and the object that holds it.
    struct Place {
        const Object& owner;
        std::string_view member;
    };

    struct MemberVisitor {
        RecordReader& reader;
        const Object& object;

        template <typename M>
        void operator()(std::string_view name, M& field) {
            if (const Value* value = reader.document.MemberOf(object, name)) {
                reader.ReadValue(*value, field, {object, name});
            }
        }
    };

    void CheckRoot(const Object& root, std::string_view recordName) const;
    [[noreturn]] void Fail(const Place& place, const std::string& what) const;
    [[noreturn]] void Mismatch(const Place& place, std::string_view expected,
                               const Value& found) const;
    std::string Describe(const Value& value) const;
    // The object of `value` when it is a class record named `name` (of the game's library,
    // or of the system library when `system`; a name ending in "`" matches its generic forms).
    const Object& ClassNamed(const Value& value, std::string_view name, bool system,
                             const Place& place) const;
    const Object& ArrayOf(const Value& value, std::string_view expected, const Place& place) const;
    void Spend(std::size_t bytes, const Place& place);
    void Enter(std::uint32_t index, const Place& place);
    void Leave(std::uint32_t index);

    // Fills `out` from the members of class object `index`.
    template <typename T>
    void Bind(std::uint32_t index, T& out) {
        const Object& object = document.objects[index];
        Enter(index, {object, {}});
        MemberVisitor visitor{*this, object};
        T::Members(out, visitor);
        Leave(index);
    }

    template <typename T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }

    template <typename M>
    void ReadValue(const Value& value, M& out, const Place& place) {
        using Kind = Value::Kind;
        if constexpr (std::is_same_v<M, bool>) {
            if (value.kind != Kind::Boolean) Mismatch(place, "Boolean", value);
            out = value.AsBoolean();
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            if (value.kind != Kind::Int32) Mismatch(place, "Int32", value);
            out = value.AsInt32();
        } else if constexpr (std::is_same_v<M, std::uint32_t>) {
            if (value.kind != Kind::UInt32) Mismatch(place, "UInt32", value);
            out = value.AsUInt32();
        } else if constexpr (std::is_same_v<M, float>) {
            if (value.kind != Kind::Single) Mismatch(place, "Single", value);
            out = value.AsSingle();
        } else if constexpr (Text<M>) {
            if (value.IsNull()) {
                out = M{};
                return;
            }
            if (value.kind != Kind::Object ||
                document.ObjectOf(value).kind != Object::Kind::String) {
                Mismatch(place, "String", value);
            }
            const std::string_view text = document.TextOf(document.ObjectOf(value));
            Spend(sizeof(M) + text.size(), place);
            out = std::string(text);
        } else if constexpr (Enumeration<M>) {
            // Written as a class record with `value__`; a bare Int32 is taken as well.
            if (value.kind == Kind::Int32) {
                out = static_cast<M>(value.AsInt32());
                return;
            }
            EnumValue stored;
            Bind(Index(ClassNamed(value, EnumName<M>::value, false, place)), stored);
            out = static_cast<M>(stored.value);
        } else if constexpr (Record<M>) {
            if (value.IsNull()) return;
            const Object& object = ClassNamed(value, M::RecordName, false, place);
            Spend(sizeof(M), place);
            Bind(Index(object), out);
        } else if constexpr (SharedRecord<M>) {
            ReadShared(value, out, place);
        } else if constexpr (IsVector<M>::value) {
            out.clear();
            if (value.IsNull()) return;
            const Object& array = ArrayOf(value, "an array", place);
            Spend(array.count * sizeof(typename M::value_type), place);
            out.resize(array.count);
            for (std::size_t i = 0; i < array.count; ++i) {
                ReadValue(document.values[array.first + i], out[i], place);
            }
        } else if constexpr (Dictionary<M>) {
            ReadDictionary(value, out, place);
        } else {
            static_assert(sizeof(M) == 0, "not a member type of data files");
        }
    }

    template <typename M>
    void ReadShared(const Value& value, M& out, const Place& place) {
        using T = typename M::element_type;
        out.reset();
        if (value.IsNull()) return;
        const std::uint32_t index = Index(ClassNamed(value, T::RecordName, false, place));
        auto& entry = shared[index];
        if (entry.object) {
            if (entry.type != TypeTag<T>()) Fail(place, "a record shared by members of two types");
            out = std::static_pointer_cast<T>(entry.object);
            return;
        }
        Spend(sizeof(T), place);
        auto made = std::make_shared<T>();
        Bind(index, *made);
        shared[index] = {made, TypeTag<T>()};
        out = std::move(made);
    }

    template <typename M>
    void ReadDictionary(const Value& value, M& out, const Place& place) {
        using K = typename M::key_type;
        using V = typename M::mapped_type;
        out.clear();
        if (value.IsNull()) return;
        const Object& map =
            ClassNamed(value, "System.Collections.Generic.Dictionary`", true, place);
        const Value* pairs = document.MemberOf(map, "KeyValuePairs");
        if (!pairs || pairs->IsNull()) return;
        const Place inMap{map, "KeyValuePairs"};
        const Object& array = ArrayOf(*pairs, "an array of pairs", inMap);
        for (std::size_t i = 0; i < array.count; ++i) {
            const Value& element = document.values[array.first + i];
            KeyValuePair<K, V> pair;
            Spend(sizeof(pair), inMap);
            Bind(
                Index(ClassNamed(element, "System.Collections.Generic.KeyValuePair`", true, inMap)),
                pair);
            if (!out.emplace(std::move(pair.key), std::move(pair.value)).second) {
                Fail(inMap, "a key that appears twice");
            }
        }
    }

    std::uint32_t Index(const Object& object) const {
        return static_cast<std::uint32_t>(&object - document.objects.data());
    }

    struct SharedEntry {
        std::shared_ptr<void> object;
        const void* type = nullptr;
    };

    const Document& document;
    std::size_t maxDepth;
    std::size_t depth = 0;
    std::size_t budget;
    std::vector<bool> binding;  // objects whose members are being read
    std::unordered_map<std::uint32_t, SharedEntry> shared;
};

}  // namespace Utils::Serialization::Detail
