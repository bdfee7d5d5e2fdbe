// The kind of landscape a section shows. It classifies sections for statistics and
// achievements only; matching and connecting go by the section's name.
#pragma once

#include <cstdint>

enum class SectionType : std::int32_t {
    Farm = 0,
    Forest = 1,
    House = 2,
    River = 3,
    Road = 4,
};
