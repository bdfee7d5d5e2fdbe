// How the codec sorts C++ member types into the format's kinds, and the full names of the
// system classes it writes (generic dictionaries, their pairs and comparers). Shared by
// RecordWriter and RecordReader; records themselves never need it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Utils/Serialization/OrderedMap.h"
#include "Utils/Serialization/RecordTraits.h"

namespace Utils::Serialization::Detail {

template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <typename K, typename V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};

template <typename T>
concept SharedRecord = IsShared<T>::value && Record<typename IsShared<T>::Element>;
template <typename T>
concept Text = std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;
template <typename T>
concept Primitive = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::uint32_t> || std::is_same_v<T, float>;
template <typename T>
concept TextArray = IsVector<T>::value && Text<typename IsVector<T>::Element>;
template <typename T>
concept RecordArray = IsVector<T>::value &&
    (Record<typename IsVector<T>::Element> || SharedRecord<typename IsVector<T>::Element>);
template <typename T>
concept Dictionary = IsMap<T>::value;

// An enumeration's value as the platform writes it: a class with one member `value__`.
struct EnumValue {
    std::int32_t value = 0;

    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("value__", self.value);
    }
};

// One entry of a dictionary as the platform writes it: a system class with `key`, `value`.
template <typename K, typename V>
struct KeyValuePair {
    K key{};
    V value{};

    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("key", self.key);
        visit("value", self.value);
    }
};

// Whether T's class lives in the game's library (otherwise in the system library).
template <typename T>
constexpr bool InGameLibrary() {
    if constexpr (IsShared<T>::value) {
        return InGameLibrary<typename IsShared<T>::Element>();
    } else if constexpr (IsVector<T>::value) {
        return InGameLibrary<typename IsVector<T>::Element>();
    } else {
        return Record<T> || Enumeration<T>;
    }
}

// The name of T as a class, an enumeration or a system type.
template <typename T>
std::string TypeName();
// "[name, library]", the form of a generic argument.
template <typename T>
std::string QualifiedName() {
    return "[" + TypeName<T>() + ", " +
           std::string(InGameLibrary<T>() ? LibraryFullName : SystemLibraryFullName) + "]";
}

template <typename K, typename V>
std::string PairName() {
    return "System.Collections.Generic.KeyValuePair`2[" + QualifiedName<K>() + "," +
           QualifiedName<V>() + "]";
}

template <typename T>
std::string TypeName() {
    if constexpr (Record<T>) {
        return std::string(T::RecordName);
    } else if constexpr (Enumeration<T>) {
        return std::string(EnumName<T>::value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return "System.Boolean";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "System.Int32";
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return "System.UInt32";
    } else if constexpr (std::is_same_v<T, float>) {
        return "System.Single";
    } else if constexpr (Text<T>) {
        return "System.String";
    } else if constexpr (SharedRecord<T>) {
        return TypeName<typename IsShared<T>::Element>();
    } else if constexpr (IsVector<T>::value) {
        return TypeName<typename IsVector<T>::Element>() + "[]";
    } else if constexpr (Dictionary<T>) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        return "System.Collections.Generic.Dictionary`2[" + QualifiedName<K>() + "," +
               QualifiedName<V>() + "]";
    } else {
        static_assert(sizeof(T) == 0, "not a member type of data files");
    }
}

// The comparer the platform's dictionary of key type K writes.
template <typename K>
std::string ComparerName() {
    const std::string generic = Enumeration<K>
                                    ? "System.Collections.Generic.EnumEqualityComparer`1["
                                    : "System.Collections.Generic.GenericEqualityComparer`1[";
    return generic + QualifiedName<K>() + "]";
}

}  // namespace Utils::Serialization::Detail
