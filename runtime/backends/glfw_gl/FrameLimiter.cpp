#include "glfw_gl/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace Backends {

float FrameLimiter::Wait(int target) {
    if (target > 0) {
        const auto frame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / target));
        const Clock::time_point due = last + frame;
        // Sleep most of the way, then yield to land close to the frame's end.
        if (due - Clock::now() > std::chrono::milliseconds(2))
            std::this_thread::sleep_until(due - std::chrono::milliseconds(1));
        while (Clock::now() < due) std::this_thread::yield();
    }
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    return std::min(seconds, 0.1f);
}

}  // namespace Backends
