/*
 * Parses hex strings into float colours, blends them and defines the landscape's constants. The
 * constants need FromHex to run at start-up, so static initialisers in other source files must not
 * count on them being set.
 */
#include "Models/Palette.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Runtime/Core/Errors.h"

namespace Models {

Runtime::Color Palette::FromHex(std::string_view hex) {
    unsigned value = 0;
    const char* digits = hex.data() + 1;
    const char* end = hex.data() + hex.size();
    // The length is tested first, so front() is not called on an empty view. Parsing must then
    // reach the end: "#12G456" stops at the G and throws.
    if (hex.size() != 7 || hex.front() != '#' || std::from_chars(digits, end, value, 16).ptr != end)
        throw Runtime::InvalidOperationError("\"" + std::string(hex) +
                                             "\" is not a colour of the form #RRGGBB");
    // For #FF8000 the shifts 16, 8 and 0 give 1, about 0.5 and 0.
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

Runtime::Color Palette::Shade(const Runtime::Color& color, float factor) {
    if (factor <= 1) return {color.r * factor, color.g * factor, color.b * factor, color.a};
    // A factor of 1.15 mixes in 15% white; 2 or more gives plain white.
    return Mix(color, Runtime::Color::White(), std::min(factor - 1, 1.0f));
}

// `t` is not clamped: 0 gives `a`, 1 gives `b`, and values outside run past them.
Runtime::Color Palette::Mix(const Runtime::Color& a, const Runtime::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

const Runtime::Color Palette::Farm = FromHex("#EDC556");
const Runtime::Color Palette::Forest = FromHex("#1D5C3A");
const Runtime::Color Palette::HouseRoof = FromHex("#C95828");
const Runtime::Color Palette::River = FromHex("#3A86C8");
const Runtime::Color Palette::Road = FromHex("#AC9A94");
const Runtime::Color Palette::Grass = FromHex("#8EB96F");

std::array<Palette::Named, 6> Palette::Sections() {
    return {{{"Farm", Farm},
             {"Forest", Forest},
             {"House", HouseRoof},
             {"River", River},
             {"Road", Road},
             {"Grass", Grass}}};
}

const Runtime::Color Palette::ForestFloor = FromHex("#5E8F4E");
const Runtime::Color Palette::Yard = FromHex("#CDBB9A");
const Runtime::Color Palette::Wall = FromHex("#F2E6CE");
const Runtime::Color Palette::Trunk = FromHex("#6B4A2F");
const Runtime::Color Palette::Stone = FromHex("#B8B2A7");
const Runtime::Color Palette::Wood = FromHex("#8A5A36");
const Runtime::Color Palette::Bank = FromHex("#B9A77A");
const Runtime::Color Palette::BaseSide = FromHex("#7A6A52");
const Runtime::Color Palette::Flower = FromHex("#F4F0E6");

}  // namespace Models
