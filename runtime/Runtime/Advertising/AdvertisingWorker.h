// The thread the local advertising client reports on, as a platform's ads client reports
// on its own: posted reports run there in order, each a fixed delay after it was posted.
// Reports still waiting when the worker is destroyed are dropped. In the browser (one
// thread) reports come from the MainThreadDispatcher at the next frame instead.
//   AdvertisingWorker worker(std::chrono::milliseconds(50));
//   worker.Post([listener] { listener.onComplete(); });   // runs on the worker's thread
//   worker.WaitIdle();
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Runtime::Advertising {

class AdvertisingWorker {
public:
    explicit AdvertisingWorker(std::chrono::milliseconds delay);
    ~AdvertisingWorker();
    AdvertisingWorker(const AdvertisingWorker&) = delete;
    AdvertisingWorker& operator=(const AdvertisingWorker&) = delete;

    void Post(std::function<void()> report);
    // Blocks until every report posted so far has run (a headless game waits here before
    // each frame, so that a report lands on the same frame in every run).
    void WaitIdle();

private:
    struct Report {
        std::chrono::steady_clock::time_point due;
        std::function<void()> run;
    };

    void Run();

    const std::chrono::milliseconds delay;
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Report> reports;
    bool stopping = false;
    bool running = false;
    std::thread thread;
};

}  // namespace Runtime::Advertising
