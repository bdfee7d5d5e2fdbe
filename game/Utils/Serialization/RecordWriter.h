// Writes a record and everything it references as one data file, driven by the records'
// `Members` declarations, in the layout the platform's serializer writes: records by value
// and enumerations inline; arrays, dictionaries and shared records as a reference in place
// and the object after (a shared record once, referred to after); strings once per text.
//   std::vector<std::uint8_t> bytes = Detail::RecordWriter().WriteFile(gameData);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Utils/Serialization/MemberTypes.h"
#include "Utils/Serialization/NrbfWriter.h"

namespace Utils::Serialization::Detail {

// The bucket count of a dictionary that grew by adding `count` entries: 3 buckets, then
// the next prime of twice the size each time the entries fill them.
std::int32_t DictionaryHashSize(std::size_t count);

class RecordWriter {
public:
    template <Record T>
    std::vector<std::uint8_t> WriteFile(const T& root) {
        WriteClass(root, Nrbf::RootId, T::RecordName, false);
        // Shared records are written in the order they were first referred to.
        for (std::size_t next = 0; next < deferred.size(); ++next) {
            auto write = std::move(deferred[next]);  // writing may add to the list
            write();
        }
        return out.Finish();
    }

private:
    // A member's kind and the extra information the class metadata gives about it.
    struct MemberType {
        Nrbf::BinaryType type;
        Nrbf::PrimitiveType primitive = Nrbf::PrimitiveType::Int32;
        std::string className;
    };

    template <typename M>
    static MemberType MemberTypeOf() {
        using Nrbf::BinaryType;
        using Nrbf::PrimitiveType;
        if constexpr (std::is_same_v<M, bool>) {
            return {BinaryType::Primitive, PrimitiveType::Boolean, {}};
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            return {BinaryType::Primitive, PrimitiveType::Int32, {}};
        } else if constexpr (std::is_same_v<M, std::uint32_t>) {
            return {BinaryType::Primitive, PrimitiveType::UInt32, {}};
        } else if constexpr (std::is_same_v<M, float>) {
            return {BinaryType::Primitive, PrimitiveType::Single, {}};
        } else if constexpr (Text<M>) {
            return {BinaryType::String, {}, {}};
        } else if constexpr (TextArray<M>) {
            return {BinaryType::StringArray, {}, {}};
        } else if constexpr (Dictionary<M>) {
            return {BinaryType::SystemClass, {}, TypeName<M>()};
        } else {
            return {BinaryType::Class, {}, TypeName<M>()};
        }
    }

    struct SchemaVisitor {
        std::vector<std::string_view> names;
        std::vector<MemberType> types;

        template <typename M>
        void operator()(std::string_view name, const M&) {
            names.push_back(name);
            types.push_back(MemberTypeOf<M>());
        }
    };

    struct ValueVisitor {
        RecordWriter& writer;

        template <typename M>
        void operator()(std::string_view, const M& value) {
            writer.WriteValue(value);
        }
    };

    // Class record `id` of `value`, whose type declares `Members`.
    template <typename T>
    void WriteClass(const T& value, std::int32_t id, std::string_view name, bool system) {
        if (!out.BeginClass(id, name, system)) {
            SchemaVisitor schema;
            T::Members(value, schema);
            WriteMetadata(schema, system);
        }
        ValueVisitor visitor{*this};
        T::Members(value, visitor);
    }

    void WriteMetadata(const SchemaVisitor& schema, bool system);

    template <typename M>
    void WriteValue(const M& value) {
        if constexpr (std::is_same_v<M, bool>) {
            out.Boolean(value);
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            out.Int32(value);
        } else if constexpr (std::is_same_v<M, std::uint32_t>) {
            out.UInt32(value);
        } else if constexpr (std::is_same_v<M, float>) {
            out.Single(value);
        } else if constexpr (std::is_same_v<M, std::string>) {
            out.String(value);
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            value ? out.String(*value) : out.Null();
        } else if constexpr (Enumeration<M>) {
            WriteClass(EnumValue{static_cast<std::int32_t>(value)}, out.NewId(), EnumName<M>::value,
                       false);
        } else if constexpr (Record<M>) {
            WriteClass(value, out.NewId(), M::RecordName, false);
        } else if constexpr (SharedRecord<M>) {
            WriteShared(value);
        } else if constexpr (TextArray<M>) {
            Defer([this, &value](std::int32_t id) {
                out.Record(Nrbf::RecordType::ArraySingleString);
                out.Int32(id);
                out.Int32(static_cast<std::int32_t>(value.size()));
                for (const auto& element : value) WriteValue(element);
            });
        } else if constexpr (RecordArray<M>) {
            Defer([this, &value](std::int32_t id) {
                BeginArray(id, value.size(), Nrbf::BinaryType::Class,
                           TypeName<typename M::value_type>());
                for (const auto& element : value) WriteValue(element);
            });
        } else if constexpr (Dictionary<M>) {
            Defer([this, &value](std::int32_t id) { WriteDictionary(id, value); });
        } else {
            static_assert(sizeof(M) == 0, "not a member type of data files");
        }
    }

    // Arrays, dictionaries and shared records are written as the platform writes objects of
    // classes: a reference in place, the object itself after the record that holds it.
    template <typename F>
    std::int32_t Defer(F write) {
        const std::int32_t id = out.NewId();
        out.Reference(id);
        deferred.push_back([write, id] { write(id); });
        return id;
    }

    template <typename M>
    void WriteShared(const M& value) {
        if (!value) {
            out.Null();
            return;
        }
        const auto known = shared.find(value.get());
        if (known != shared.end()) {
            out.Reference(known->second);
            return;
        }
        const auto* record = value.get();
        shared.emplace(record, Defer([this, record](std::int32_t id) {
                           WriteClass(*record, id, M::element_type::RecordName, false);
                       }));
    }

    // The platform's dictionary: Version (the changes made to it, here the entries added),
    // Comparer, HashSize (its buckets) and the pairs in order (null when empty).
    template <typename M>
    void WriteDictionary(std::int32_t id, const M& map) {
        using K = typename M::key_type;
        using V = typename M::mapped_type;
        const std::string pairName = PairName<K, V>();
        if (!out.BeginClass(id, TypeName<M>(), true)) {
            SchemaVisitor schema;
            schema.names = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
            schema.types = {MemberTypeOf<std::int32_t>(),
                            {Nrbf::BinaryType::SystemClass, {}, ComparerName<K>()},
                            MemberTypeOf<std::int32_t>(),
                            {Nrbf::BinaryType::SystemClass, {}, pairName + "[]"}};
            WriteMetadata(schema, true);
        }
        out.Int32(static_cast<std::int32_t>(map.size()));
        Defer([this](std::int32_t comparer) {
            if (!out.BeginClass(comparer, ComparerName<K>(), true)) WriteMetadata({}, true);
        });
        out.Int32(DictionaryHashSize(map.size()));
        if (map.empty()) {
            out.Null();
            return;
        }
        Defer([this, &map, pairName](std::int32_t array) {
            BeginArray(array, map.size(), Nrbf::BinaryType::SystemClass, pairName);
            for (const auto& [key, value] : map) {
                WriteClass(PairView<K, V>{key, value}, out.NewId(), pairName, true);
            }
        });
    }

    // A dictionary entry being written, as its pair record.
    template <typename K, typename V>
    struct PairView {
        const K& key;
        const V& value;

        template <typename Self, typename Visitor>
        static void Members(Self& self, Visitor& visit) {
            visit("key", self.key);
            visit("value", self.value);
        }
    };

    // An array record of one dimension whose elements are class records or references.
    void BeginArray(std::int32_t id, std::size_t length, Nrbf::BinaryType elementType,
                    const std::string& name);

    NrbfWriter out;
    std::unordered_map<const void*, std::int32_t> shared;  // record -> its object id
    std::vector<std::function<void()>> deferred;
};

}  // namespace Utils::Serialization::Detail
