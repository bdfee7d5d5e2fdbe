// Runs actions queued from any thread on the main thread, at the start of the next frame
// (the frame loop drains the queue before input). Platform clients whose callbacks arrive on
// their own threads (game services, advertising) hand them over here before they touch
// game state.
//   Runtime::MainThreadDispatcher::Enqueue([=] { onLoaded(success); });   // any thread
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Runtime {

class MainThreadDispatcher {
public:
    static void Enqueue(std::function<void()> action);
    // Runs what was queued before this call, in order; actions queued while it runs wait
    // for the next call. An action that throws is logged and the rest still run.
    static void RunPending();
    static std::size_t PendingCount();

private:
    static std::mutex& Lock();
    static std::vector<std::function<void()>>& Queue();
};

}  // namespace Runtime
