// Reads a whole text as a number (no sign or space around it, nothing left over), for
// the command line and the script format; ParseSeconds also wants a finite number of
// seconds above 0 and at most a day.
//   int frames = 0;  if (!App::ParseNumber(text, frames)) ...
#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace App {

template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    Number value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

inline bool ParseSeconds(const std::string& text, float& out) {
    float value = 0;
    if (!ParseNumber(text, value) || !std::isfinite(value) || value <= 0 || value > 86400)
        return false;
    out = value;
    return true;
}

}  // namespace App
