// The colours of the landscape. The six section colours are the ones a player tells the
// sections apart by (tests/unit/Models/PaletteTests checks that they stay apart, also for
// colour-blind players); the others are the small parts around them (walls, trunks, stones).
//   Runtime::Color roof = Models::Palette::HouseRoof;
#pragma once

#include <array>
#include <string_view>

#include "Runtime/Core/Math.h"

namespace Models {

class Palette {
public:
    // "#RRGGBB" as a colour (opaque); an invalid-operation error for anything else.
    static Runtime::Color FromHex(std::string_view hex);
    // The colour scaled towards black (factor below 1) or white (above 1), alpha kept.
    static Runtime::Color Shade(const Runtime::Color& color, float factor);
    static Runtime::Color Mix(const Runtime::Color& a, const Runtime::Color& b, float t);

    static const Runtime::Color Farm;
    static const Runtime::Color Forest;
    static const Runtime::Color HouseRoof;
    static const Runtime::Color River;
    static const Runtime::Color Road;
    static const Runtime::Color Grass;

    struct Named {
        std::string_view name;
        Runtime::Color color;
    };
    // The section colours with their names, in the order above.
    static std::array<Named, 6> Sections();

    static const Runtime::Color ForestFloor;
    static const Runtime::Color Yard;
    static const Runtime::Color Wall;
    static const Runtime::Color Trunk;
    static const Runtime::Color Stone;
    static const Runtime::Color Wood;
    static const Runtime::Color Bank;
    static const Runtime::Color BaseSide;
    static const Runtime::Color Flower;
};

}  // namespace Models
