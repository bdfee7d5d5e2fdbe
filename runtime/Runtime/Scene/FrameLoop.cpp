/*
 * Drives the world frame by frame in a fixed order: time, pending work, input, scene loads,
 * component updates, rendering, then cleanup. Destruction comes after rendering and the
 * end-of-frame work.
 */
#include "Runtime/Scene/FrameLoop.h"

#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Platform/PointerRouter.h"
#include "Runtime/Scene/World.h"

namespace Runtime {

void FrameLoop::Step(float unscaledDelta) {
    const auto start = std::chrono::steady_clock::now();
    World& world = World::Current();
    Time::BeginFrame(unscaledDelta);
    MainThreadDispatcher::RunPending();
    Application::CurrentWindow().PollInput();
    PointerRouter::Update();
    world.ProcessSceneLoads();
    world.RunStarts();
    world.RunUpdates();
    world.RunLateUpdates();
    Application::CurrentRenderer().Render();
    world.RunEndOfFrame();
    world.RunDestruction();
    Input::EndFrame();
    // Adds the wall-clock cost of the step, which is unrelated to the simulated delta passed in.
    timeInFrames += std::chrono::steady_clock::now() - start;
}

void FrameLoop::Run(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i) Step(unscaledDelta);
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, int maxFrames, float unscaledDelta) {
    for (int i = 0; i < maxFrames; ++i) {
        Step(unscaledDelta);
        // Tested after each step, so one frame runs even if the condition already held; with
        // maxFrames 0 it is not tested and the result is false.
        if (done()) return true;
    }
    return false;
}

}  // namespace Runtime
