// One colour stage of the Blitz clock: from `percentage` of the time used (0 to 1) on, the
// clock's mask takes `color`.
#pragma once

#include "Runtime/Core/Math.h"

namespace Entities::UI {

struct TimeoutTier {
    float percentage = 0;
    Runtime::Color color = Runtime::Color::White();
};

}  // namespace Entities::UI
