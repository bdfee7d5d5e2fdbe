// The section colours must stay apart for every player: CIELAB distance (CIE76) of at least
// 25 between any two, in normal vision and in the simulations of protanopia, deuteranopia and
// tritanopia by Machado, Oliveira and Fernandes (2009) at full severity. The simulation
// matrices act on linear RGB; the result is clamped to the displayable range and compared in
// CIELAB under the D65 white of sRGB. See docs/models.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Models/Palette.h"
#include "Runtime/Core/Errors.h"

using Models::Palette;
using Runtime::Color;

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

struct Vision {
    const char* name;
    Matrix matrix;
};

// Machado et al. 2009, severity 1.0.
const std::array<Vision, 4> visions{{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour as seen with `vision`, as linear RGB in 0..1.
Triple Seen(const Color& color, const Vision& vision) {
    const Triple linear{Linear(color.r), Linear(color.g), Linear(color.b)};
    Triple seen{};
    for (int row = 0; row < 3; ++row) {
        double sum = 0;
        for (int column = 0; column < 3; ++column)
            sum += vision.matrix[row][column] * linear[column];
        seen[row] = std::clamp(sum, 0.0, 1.0);
    }
    return seen;
}

Triple Lab(const Triple& rgb) {
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Distance(const Color& a, const Color& b, const Vision& vision) {
    const Triple p = Lab(Seen(a, vision)), q = Lab(Seen(b, vision));
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

}  // namespace

TEST(Palette, SectionColoursStayApartInEveryVision) {
    const auto sections = Palette::Sections();
    for (const Vision& vision : visions) {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            for (std::size_t j = i + 1; j < sections.size(); ++j) {
                EXPECT_GE(Distance(sections[i].color, sections[j].color, vision), 25.0)
                    << sections[i].name << " and " << sections[j].name << " in " << vision.name;
            }
        }
    }
}

// The check only means something if the simulation itself is right: white and grey stay
// as they are (every row sums to 1), and the colours each deficiency confuses come together.
TEST(Palette, SimulationKeepsGreysAndMergesConfusedColours) {
    for (const Vision& vision : visions) {
        for (double grey : {1.0, 0.5, 0.0}) {
            const Triple seen = Seen({float(grey), float(grey), float(grey), 1}, vision);
            for (double channel : seen) EXPECT_NEAR(channel, Linear(grey), 1e-3) << vision.name;
        }
    }
    const Color red = Palette::FromHex("#D03030"), green = Palette::FromHex("#6A8A2A");
    const Color blue = Palette::FromHex("#4060E0"), teal = Palette::FromHex("#40A0A0");
    EXPECT_GT(Distance(red, green, visions[0]), 50);
    EXPECT_LT(Distance(red, green, visions[2]), 0.5 * Distance(red, green, visions[0]));
    EXPECT_LT(Distance(blue, teal, visions[3]), 0.5 * Distance(blue, teal, visions[0]));
}

TEST(Palette, ReadsHexColoursAndRejectsOthers) {
    const Color farm = Palette::FromHex("#EDC556");
    EXPECT_NEAR(farm.r, 237 / 255.0f, 1e-6);
    EXPECT_NEAR(farm.g, 197 / 255.0f, 1e-6);
    EXPECT_NEAR(farm.b, 86 / 255.0f, 1e-6);
    EXPECT_EQ(farm.a, 1);
    for (const char* bad : {"", "#", "EDC556", "#EDC55", "#EDC5566", "#EDC55G", "#+DC556"})
        EXPECT_THROW(Palette::FromHex(bad), Runtime::InvalidOperationError) << bad;
}
