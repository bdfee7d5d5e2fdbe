// The game-services client of a leaderboard server (hexscape-leaderboard), speaking the
// leaderboard protocol; a subclass only carries its requests (HTTP on the desktop, the
// browser's fetch on the web). The manual sign-in registers a player with the server, which
// answers with an identifier and a secret token; they are kept per server in
// "game-services.json" in the data directory (readable by the user only), so a token is only
// ever sent to the server that issued it, and the silent sign-in checks them with that server.
// Results arrive on the main thread; a failed request is a failed callback (nothing is retried).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Runtime/GameServices/GameServicesClient.h"

namespace Runtime::GameServices {

class OnlineGameServicesClient : public GameServicesClient {
public:
    static constexpr const char* CredentialsFileName = "game-services.json";

    void Activate() override {}
    void SignInSilently(SignInDone done) override;
    void SignInManually(SignInDone done) override;
    std::string LocalPlayerId() const override { return session->credentials.playerId; }
    void LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    // Whether a leaderboard identifier is one the client sends (letters, digits, '_', '-').
    static bool IsValidLeaderboardId(const std::string& id);

    // What a transport carries: one request and its answer.
    struct Request {
        std::string method;         // "GET" or "POST"
        std::string path;           // from the server's root, with the query
        std::string authorization;  // the header's value, or empty
        std::string body;           // JSON, for a POST
    };
    struct Response {
        int status = 0;  // 0: no answer (unreachable, refused, timed out)
        std::string body;
        std::string error;  // why there was no answer
    };
    using Answered = std::function<void(Response)>;

protected:
    // `serverUrl` such as "http://127.0.0.1:8080"; `playerName` is the name a new player
    // registers with; the credentials file defaults to the data directory's.
    OnlineGameServicesClient(std::string serverUrl, std::string playerName,
                             std::filesystem::path credentials);

    // Sends `request` to the server. `answered` may run on any thread, even inside Send: the
    // client takes the answer up on the main thread, in a later frame.
    virtual void Send(Request request, Answered answered) = 0;
    const std::string& ServerUrl() const { return serverUrl; }

private:
    struct Credentials {
        std::string playerId;
        std::string token;
    };
    // The signed-in player, shared with answers still on their way so that an answer
    // arriving after the client is gone changes nothing.
    struct Session {
        Credentials credentials;
    };

    // Sends `request` and runs `then` with the answer on the main thread, while the client
    // lives.
    void Exchange(Request request, std::function<void(const Response&)> then);
    std::filesystem::path CredentialsPath() const;
    // The credentials file as an object; an unreadable one is kept aside and reads as empty.
    nlohmann::json ReadCredentialsFile() const;
    // This server's credentials, if the file has them (`legacy`: from a file written before
    // credentials were kept per server).
    Credentials StoredCredentials(bool& legacy) const;
    // Keeps `credentials` as this server's; false (logged) when they cannot be written.
    bool Keep(const Credentials& credentials) const;

    std::string serverUrl;
    std::string playerName;
    std::filesystem::path credentialsPath;
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

}  // namespace Runtime::GameServices
