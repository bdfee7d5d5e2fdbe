// The game-services client of a leaderboard server (hexscape-leaderboard) over HTTP with
// JSON. The manual sign-in registers a player with the server, which answers with an
// identifier and a secret token; both are kept in "game-services.json" in the data
// directory, readable by the user only, and the silent sign-in checks them with the
// server. Requests run on a worker thread with short timeouts; their results arrive on the
// main thread, and a failed request is a failed callback (nothing is retried).
//   Runtime::GameServices::Install(
//       std::make_unique<HttpGameServicesClient>("http://127.0.0.1:8080"));
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Runtime/GameServices/GameServicesClient.h"

namespace Runtime::GameServices {

class HttpGameServicesClient : public GameServicesClient {
public:
    static constexpr const char* CredentialsFileName = "game-services.json";

    // `serverUrl` such as "http://127.0.0.1:8080"; the credentials file defaults to the data
    // directory's.
    explicit HttpGameServicesClient(std::string serverUrl, std::filesystem::path credentials = {});
    ~HttpGameServicesClient() override;

    void Activate() override;
    void SignInSilently(SignInDone done) override;
    void SignInManually(SignInDone done) override;
    std::string LocalPlayerId() const override { return session->credentials.playerId; }
    void LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    // Whether a leaderboard identifier is one the client sends (letters, digits, '_', '-').
    static bool IsValidLeaderboardId(const std::string& id);

private:
    struct Credentials {
        std::string playerId;
        std::string token;
    };
    // The signed-in player, shared with results still on their way to the main thread so
    // that a result arriving after the client is gone changes nothing.
    struct Session {
        Credentials credentials;
    };
    class Worker;

    std::filesystem::path CredentialsPath() const;

    std::string serverUrl;
    std::filesystem::path credentialsPath;
    std::shared_ptr<Session> session = std::make_shared<Session>();
    std::unique_ptr<Worker> worker;
};

}  // namespace Runtime::GameServices
