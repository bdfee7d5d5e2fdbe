// A score addition as the floating score text sees it: the points and where on the
// board they were earned.
#pragma once

#include <cstdint>

#include "Runtime/Math.h"

namespace AddScoreEvent {

struct Payload {
    std::uint32_t points = 0;
    Runtime::Vector3 position{0};
};

}  // namespace AddScoreEvent
