#include "Runtime/Core/Time.h"

namespace Runtime {

void Time::BeginFrame(float unscaledDelta) {
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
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
