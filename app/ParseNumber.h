// Reads a whole text as a number (no sign or space around it, nothing left over), for
// the command line and the script format.
//   int frames = 0;  if (!App::ParseNumber(text, frames)) ...
#pragma once

#include <charconv>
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

}  // namespace App
