// The desktop's game-services client of a leaderboard server: the leaderboard protocol of
// OnlineGameServicesClient over HTTP (cpp-httplib), one request at a time on a worker thread
// with short timeouts. A new player registers under the user's login name.
//   Runtime::GameServices::Install(
//       std::make_unique<HttpGameServicesClient>("http://127.0.0.1:8080"));
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Runtime/GameServices/OnlineGameServicesClient.h"

namespace Runtime::GameServices {

class HttpGameServicesClient : public OnlineGameServicesClient {
public:
    // `serverUrl` such as "http://127.0.0.1:8080"; the credentials file defaults to the data
    // directory's.
    explicit HttpGameServicesClient(std::string serverUrl, std::filesystem::path credentials = {});
    ~HttpGameServicesClient() override;

    // Starts the worker thread.
    void Activate() override;

protected:
    void Send(Request request, Answered answered) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace Runtime::GameServices
