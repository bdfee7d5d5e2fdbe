#include "Runtime/Advertising/AdvertisingWorker.h"

#include <exception>

#include "Runtime/Core/Log.h"

namespace Runtime::Advertising {

AdvertisingWorker::AdvertisingWorker(std::chrono::milliseconds delay)
    : delay(delay), thread([this] { Run(); }) {}

AdvertisingWorker::~AdvertisingWorker() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void AdvertisingWorker::Post(std::function<void()> report) {
    {
        std::lock_guard guard(lock);
        reports.push_back({std::chrono::steady_clock::now() + delay, std::move(report)});
    }
    wake.notify_all();
}

void AdvertisingWorker::WaitIdle() {
    std::unique_lock guard(lock);
    wake.wait(guard, [this] { return stopping || (reports.empty() && !running); });
}

void AdvertisingWorker::Run() {
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return stopping || !reports.empty(); });
        if (stopping) return;
        const auto due = reports.front().due;
        if (wake.wait_until(guard, due, [this] { return stopping; })) return;
        Report report = std::move(reports.front());
        reports.pop_front();
        running = true;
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
