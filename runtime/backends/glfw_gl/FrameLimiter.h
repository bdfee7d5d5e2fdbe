// Keeps a window's frames at the application's target frame rate: Wait() sleeps out what
// is left of the frame's share of a second and returns the real time the frame took. A
// target at or above the screen's refresh rate (or none) is left to vertical sync instead.
//   FrameLimiter limiter;   // per frame: window.SetVsync(limiter.UsesVsync(60)); dt =
//   limiter.Wait();
#pragma once

#include <chrono>

namespace Backends {

class FrameLimiter {
public:
    // Whether vertical sync should pace the frames for this target (frames per second, 0
    // or less: as fast as the screen shows them) on a screen of `refreshRate`.
    static bool UsesVsync(int target, int refreshRate) {
        return target <= 0 || target >= refreshRate;
    }

    // Ends a frame at `target` frames per second (0 or less: no wait) and returns the
    // seconds since the end of the previous frame, at most a tenth of a second so that a
    // stall does not make the game jump.
    float Wait(int target);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
};

}  // namespace Backends
