/*
 * Keeps one mutex-guarded queue that any thread may add to. RunPending takes the whole queue in a
 * swap and runs the actions with the lock released.
 */
#include "Runtime/Core/MainThreadDispatcher.h"

#include <exception>

#include "Runtime/Core/Log.h"

namespace Runtime {

std::mutex& MainThreadDispatcher::Lock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::function<void()>>& MainThreadDispatcher::Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard guard(Lock());
    Queue().push_back(std::move(action));
}

std::size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard guard(Lock());
    return Queue().size();
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard guard(Lock());
        // Because the lock ends with this block, an action may call Enqueue without deadlocking on
        // the mutex; what it adds goes into the now empty queue.
        due.swap(Queue());
    }
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("A main-thread action failed: {0}", std::string(error.what()));
        }
    }
}

}  // namespace Runtime
