// What the data-file codec knows about a C++ type: a record declares its full class name and
// its members once (a static `Members` template serving writing and reading), an
// enumeration its full name through `EnumName`:
//   struct Point {
//       std::int32_t x = 0, y = 0;
//       static constexpr std::string_view RecordName = "Data.Point";
//       template <typename Self, typename Visitor>
//       static void Members(Self& self, Visitor& visit) { visit("x", self.x); visit("y", self.y); }
//   };
//   template <> struct Utils::Serialization::EnumName<QuestState> {
//       static constexpr std::string_view value = "QuestState";
//   };
// Member types: bool, std::int32_t, std::uint32_t, float, std::string,
// std::optional<std::string>, enumerations, records by value, std::shared_ptr of records,
// std::vector of those (no vector of vectors) and std::map / OrderedMap of them.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace Utils::Serialization {

// The game's one code library, named by the library record of every file.
inline constexpr std::string_view LibraryName = "Hexscape";
inline constexpr std::string_view LibraryFullName =
    "Hexscape, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The platform's core library, which holds the system classes (strings, dictionaries).
inline constexpr std::string_view SystemLibraryFullName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Specialise with `static constexpr std::string_view value` = the enumeration's full name.
template <typename E>
struct EnumName;

// A scoped enumeration over 32 bits (so every value a file holds is one it can take).
template <typename E>
concept Enumeration =
    std::is_enum_v<E> && !std::is_convertible_v<E, int> && sizeof(E) == 4 && requires {
    { EnumName<E>::value } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept Record = std::is_class_v<T> && std::is_default_constructible_v<T> && requires {
    { T::RecordName } -> std::convertible_to<std::string_view>;
};

}  // namespace Utils::Serialization
