/*
 * Carries the online client's requests over HTTP without making the caller wait for the network.
 * Send copies all that a request needs into a job, the Worker's thread runs the jobs one after
 * another, and the answer or transport error goes to the callback on that thread. One lock guards
 * the queue and the stop flag.
 */
#include "Runtime/GameServices/HttpGameServicesClient.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Runtime::GameServices {

// One thread that runs the client's requests in order; what is still queued when the
// client goes is dropped.
class HttpGameServicesClient::Worker {
public:
    Worker() : thread([this] { Run(); }) {}
    // Sets the flag under the lock so the waiting thread cannot miss it, then joins. A request
    // already running finishes first, so this can block until it answers or times out.
    ~Worker() {
        {
            std::lock_guard guard(lock);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
    void Post(std::function<void()> job) {
        {
            std::lock_guard guard(lock);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return stopping || !jobs.empty(); });
                // Tested before the queue is read, which is how waiting jobs are dropped at
                // shutdown.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs unlocked, so Post does not wait for the network.
            job();
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    // Declared last: the thread starts in the constructor and uses the members above at once.
    std::thread thread;
};

namespace {

constexpr time_t ConnectSeconds = 3;
constexpr time_t ReadSeconds = 5;

std::string LoginName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "Player";
}

}  // namespace

HttpGameServicesClient::HttpGameServicesClient(std::string serverUrl,
                                               std::filesystem::path credentials)
    : OnlineGameServicesClient(std::move(serverUrl), LoginName(), std::move(credentials)) {}

// Defined where Worker is complete, as unique_ptr needs to delete it.
HttpGameServicesClient::~HttpGameServicesClient() = default;

void HttpGameServicesClient::Activate() {
    if (!worker) worker = std::make_unique<Worker>();
}

void HttpGameServicesClient::Send(Request request, Answered answered) {
    Activate();
    worker->Post([url = ServerUrl(), request = std::move(request), answered = std::move(answered)] {
        httplib::Client client(url);
        client.set_connection_timeout(ConnectSeconds, 0);
        client.set_read_timeout(ReadSeconds, 0);
        client.set_write_timeout(ReadSeconds, 0);
        httplib::Headers headers;
        if (!request.authorization.empty()) headers.emplace("Authorization", request.authorization);
        const httplib::Result result =
            request.method == "POST"
                ? client.Post(request.path.c_str(), headers, request.body, "application/json")
                : client.Get(request.path.c_str(), headers);
        Response response;
        // False means no HTTP answer came; a 404 still counts as a result, with its status.
        if (result) {
            response.status = result->status;
            response.body = result->body;
        } else {
            response.error = httplib::to_string(result.error());
        }
        answered(std::move(response));
    });
}

}  // namespace Runtime::GameServices
