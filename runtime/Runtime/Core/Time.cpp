/*
 * Moves the shared clocks on once per frame.
 */
#include "Runtime/Core/Time.h"

#include <algorithm>

namespace Runtime {

void Time::BeginFrame(float unscaledDelta) {
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    // Clamped before scaling: a 3-second stall at timeScale 2 gives 1.0, not 6.0.
    deltaTime = std::clamp(unscaledDelta, 0.0f, MaxGameStep) * timeScale;
    realTime += unscaledDelta;
    gameTime += deltaTime;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    frameCount = 0;
    gameTime = realTime = 0;
}

}  // namespace Runtime
