// Frame time: the scaled and unscaled step of the current frame, the time scale
// (0 freezes game time: waits, tweens and clocks that use the scaled step stand still),
// the frame count and the two clocks. The frame loop advances it; everyone else reads.
// Game time counts at most MaxGameStep of a frame, so a stall does not leap past the
// game's checks of each frame; the unscaled step and real time stay as measured.
#pragma once

#include <cstdint>

namespace Runtime {

class Time {
public:
    // The most real seconds one frame adds to game time.
    static constexpr float MaxGameStep = 0.5f;

    static float DeltaTime() { return deltaTime; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    static std::uint64_t FrameCount() { return frameCount; }
    // Seconds of scaled game time since the start.
    static double GameTime() { return gameTime; }
    // Seconds of real time since the start.
    static double RealTime() { return realTime; }

    // Starts a new frame that lasted `unscaledDelta` real seconds.
    static void BeginFrame(float unscaledDelta);
    static void Reset();

private:
    inline static float deltaTime = 0;
    inline static float unscaledDeltaTime = 0;
    inline static float timeScale = 1;
    inline static std::uint64_t frameCount = 0;
    inline static double gameTime = 0;
    inline static double realTime = 0;
};

}  // namespace Runtime
