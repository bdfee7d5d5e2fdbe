// The text form of floating-point numbers, written without the library's floating-point
// to_chars (the web's library lacks it), must give exactly what to_chars gives on the desktop:
// the shortest text that reads back as the same value, plain unless the exponent form is
// shorter.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Runtime/Core/TextForm.h"

namespace {

template <typename T>
std::string ToChars(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(FloatText, MatchesTheShortestRoundTripOfToChars) {
    const double table[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.5,
                            0.1,
                            100.0,
                            1e5,
                            1e15,
                            1e16,
                            1e17,
                            1e20,
                            1e21,
                            123456789.0,
                            0.001,
                            0.0001,
                            1.5e-7,
                            2.5e-5,
                            3.14159,
                            -2.75,
                            1.0 / 3,
                            1e-300,
                            1e300,
                            5e-324,
                            std::numeric_limits<double>::max(),
                            16777216.0,
                            16777217.0,
                            0.30000000000000004};
    for (double value : table) {
        EXPECT_EQ(Runtime::FloatText(value, false), ToChars(value)) << value;
        const float single = static_cast<float>(value);
        if (std::isfinite(single)) {
            EXPECT_EQ(Runtime::FloatText(single, true), ToChars(single)) << value;
        }
    }
    // And values of every size: random bit patterns of both widths.
    std::mt19937_64 bits(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t pattern = bits();
        double wide = 0;
        float narrow = 0;
        const auto narrowBits = static_cast<std::uint32_t>(pattern);
        std::memcpy(&wide, &pattern, sizeof wide);
        std::memcpy(&narrow, &narrowBits, sizeof narrow);
        if (std::isfinite(wide)) {
            ASSERT_EQ(Runtime::FloatText(wide, false), ToChars(wide));
        }
        if (std::isfinite(narrow)) {
            ASSERT_EQ(Runtime::FloatText(narrow, true), ToChars(narrow));
        }
    }
}

TEST(FloatText, NamesTheValuesThatAreNoNumbers) {
    EXPECT_EQ(Runtime::FloatText(std::numeric_limits<double>::quiet_NaN(), false), "NaN");
    EXPECT_EQ(Runtime::FloatText(std::numeric_limits<double>::infinity(), true), "Infinity");
    EXPECT_EQ(Runtime::FloatText(-std::numeric_limits<double>::infinity(), false), "-Infinity");
}

}  // namespace
