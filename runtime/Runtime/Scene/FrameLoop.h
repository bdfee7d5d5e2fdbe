// One frame of the game, in this order: input (the window's events, then the pointer
// notices), scene loads, starts, updates, routines, late updates, rendering, end-of-frame
// routines, destruction of what was destroyed.
// Tests and the headless runner step it with a fixed time step.
//
//   Runtime::FrameLoop::Run(60, 1.0f / 60);   // one second of game
#pragma once

#include <chrono>
#include <functional>

namespace Runtime {

class FrameLoop {
public:
    static void Step(float unscaledDelta);
    static void Run(int frames, float unscaledDelta);
    // Steps until `done` holds (checked after each frame); false if maxFrames ran out first.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames, float unscaledDelta);
    // The real time spent in Step since the program started: what the frames themselves
    // cost, without the work of whatever drives them between frames (benchmarks read it).
    static std::chrono::steady_clock::duration TimeInFrames() { return timeInFrames; }

private:
    inline static std::chrono::steady_clock::duration timeInFrames{};
};

}  // namespace Runtime
