/*
 * Runs the game frame by frame, each one through the same fixed order of phases.
 */
#include "Runtime/FrameLoop.h"

#include "Runtime/Application.h"
#include "Runtime/Input.h"
#include "Runtime/Time.h"
#include "Runtime/World.h"

namespace Runtime {

void FrameLoop::Step(float unscaledDelta) {
    World& world = World::Current();
    // Goes before the world's phases, so starts and updates read this frame's step.
    Time::BeginFrame(unscaledDelta);
    Application::CurrentPlatform().PollInput();
    world.ProcessSceneLoads();
    world.RunStarts();
    world.RunUpdates();
    world.RunLateUpdates();
    Application::CurrentPlatform().Render();
    world.RunEndOfFrame();
    world.RunDestruction();
    Input::EndFrame();
}

void FrameLoop::Run(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i) Step(unscaledDelta);
}

// The condition is tested after each frame, so one runs even if it already holds; zero maxFrames
// returns false untested.
bool FrameLoop::RunUntil(const std::function<bool()>& done, int maxFrames, float unscaledDelta) {
    for (int i = 0; i < maxFrames; ++i) {
        Step(unscaledDelta);
        if (done()) return true;
    }
    return false;
}

}  // namespace Runtime
