#include "Runtime/Core/TextForm.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Runtime {

namespace {

// The shortest decimal digits that read back as `value` (in the value's own precision), as
// printf's "%.*e" gives them: "d.ddde+XX". The web's library has no floating-point to_chars.
std::string ShortestScientific(double value, bool singlePrecision) {
    char buffer[64];
    const int maxDigits = singlePrecision ? 9 : 17;
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        const bool exact = singlePrecision
                               ? std::strtof(buffer, nullptr) == static_cast<float>(value)
                               : std::strtod(buffer, nullptr) == value;
        if (exact || digits == maxDigits) return buffer;
    }
}

}  // namespace

std::string FloatText(double value, bool singlePrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Shortest round trip, written plainly unless the exponent form is shorter (as
    // std::to_chars does): 0.5, 100, 1e+20, 1.5e-07.
    const std::string scientific = ShortestScientific(value, singlePrecision);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string plain = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        plain += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number: of the texts as short, the one nearest the value, its exact digits.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        plain += whole;
    } else {
        plain += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                 digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return plain.size() <= scientific.size() ? plain : scientific;
}

std::string FormatTexts(std::string_view format, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            std::size_t close = format.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (parsed.ec == std::errc() && parsed.ptr == digits.data() + digits.size() &&
                    index < arguments.size()) {
                    out += arguments[index];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace Runtime
