/*
 * Runs posted reports one by one on a thread of its own, each after a fixed delay. Post queues a
 * report with its due time, Run sleeps until the front one is due and calls it, and WaitIdle
 * sleeps until nothing is queued or running. One mutex guards the queue and both flags, and one
 * condition variable serves all the waits, so changes are announced with notify_all.
 */
#include "Runtime/Advertising/AdvertisingWorker.h"

#include <exception>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"

namespace Runtime::Advertising {

AdvertisingWorker::AdvertisingWorker(std::chrono::milliseconds delay) : delay(delay) {
#ifndef __EMSCRIPTEN__
    thread = std::thread([this] { Run(); });
#endif
}

AdvertisingWorker::~AdvertisingWorker() {
    if (!thread.joinable()) return;
    {
        // Set under the lock, so that Run cannot miss the wake-up between testing the flag and
        // falling asleep.
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void AdvertisingWorker::Post(std::function<void()> report) {
#ifdef __EMSCRIPTEN__
    // The browser runs the game on its one thread: a report comes from the frame loop's
    // queue at the next frame instead, still never inside the call that caused it.
    MainThreadDispatcher::Enqueue(std::move(report));
    return;
#endif
    {
        std::lock_guard guard(lock);
        // The delay is the same for all, so the queue is also in order of due time: with 50 ms,
        // posts at 0 and 20 ms fall due at 50 and 70.
        reports.push_back({std::chrono::steady_clock::now() + delay, std::move(report)});
    }
    wake.notify_all();
}

void AdvertisingWorker::WaitIdle() {
    if (!thread.joinable()) return;
    std::unique_lock guard(lock);
    // An empty queue is not enough, since the last report is popped before it runs. Called from
    // inside a report, this would wait for itself.
    wake.wait(guard, [this] { return stopping || (reports.empty() && !running); });
}

void AdvertisingWorker::Run() {
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return stopping || !reports.empty(); });
        if (stopping) return;
        const auto due = reports.front().due;
        // Only stopping ends this sleep early; a report posted meanwhile goes behind the front one
        // and is due no sooner.
        if (wake.wait_until(guard, due, [this] { return stopping; })) return;
        Report report = std::move(reports.front());
        reports.pop_front();
        running = true;
        // Released during the call, so that a report may itself post another without deadlock.
        guard.unlock();
        try {
            report.run();
        } catch (const std::exception& error) {
            Log::Error("An advertising report failed: {0}", std::string(error.what()));
        }
        guard.lock();
        running = false;
        wake.notify_all();
    }
}

}  // namespace Runtime::Advertising
