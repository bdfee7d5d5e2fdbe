// The error of a data file that cannot be decoded: truncated, oversized or malformed.
// The message says what was wrong and at which byte of the file; `Offset()` gives the byte.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Utils::Serialization {

class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& what, std::size_t offset)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), offset(offset) {}

    std::size_t Offset() const { return offset; }

private:
    std::size_t offset;
};

}  // namespace Utils::Serialization
