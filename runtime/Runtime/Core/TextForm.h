// The text form of values as logs and messages show them: numbers in plain decimal
// (floats in their shortest exact form), booleans as "True"/"False", objects through
// their ToString(), empty pointers as "null". Format fills "{0}", "{1}"... placeholders.
//
//   Runtime::Format("Cell at {0}:{1} does not exist", 4, -1)
#pragma once

#include <charconv>
#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Runtime {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

std::string FloatText(double value, bool singlePrecision);

template <typename T>
std::string ToText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        if constexpr (std::is_enum_v<V>)
            return std::to_string(static_cast<std::underlying_type_t<V>>(value));
        else
            return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return FloatText(static_cast<double>(value), std::is_same_v<V, float>);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return "(" + ToText(value.x) + ", " + ToText(value.y) + ", " + ToText(value.z) + ")";
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return "(" + ToText(value.x) + ", " + ToText(value.y) + ")";
    } else if constexpr (HasToString<V>) {
        return value.ToString();
    } else if constexpr (std::is_pointer_v<V>) {
        return value ? ToText(*value) : std::string("null");
    } else if constexpr (requires { value.get(); }) {
        return value ? ToText(*value.get()) : std::string("null");
    } else {
        static_assert(sizeof(V) == 0, "ToText: this type has no text form");
    }
}

// Replaces every "{i}" with the text of argument i; unknown indexes stay as written.
std::string FormatTexts(std::string_view format, const std::vector<std::string>& arguments);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatTexts(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace Runtime
