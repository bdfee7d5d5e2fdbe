// The browser's game-services client that needs no server: the player is a local profile,
// made on the first manual sign-in, and every leaderboard keeps each player's best score in
// one data file of the browser's storage ("leaderboards.json", written atomically like the
// player's other files, so it survives a reload). A file that cannot be read is kept aside
// and the leaderboards start empty. Answers as the desktop's local client does.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Runtime/GameServices/GameServicesClient.h"

namespace Backends {

class WebLocalGameServicesClient : public Runtime::GameServices::GameServicesClient {
public:
    static constexpr const char* FileName = "leaderboards.json";

    void Activate() override;
    void SignInSilently(SignInDone done) override;
    void SignInManually(SignInDone done) override;
    std::string LocalPlayerId() const override { return playerId; }
    void LoadScores(std::shared_ptr<Runtime::GameServices::Leaderboard> leaderboard,
                    Done done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

private:
    Runtime::GameServices::ScoreEntry EntryOf(const std::string& leaderboardId,
                                              const std::string& player) const;
    Runtime::GameServices::SignInStatus SignIn(bool createProfile);
    bool Save();

    std::filesystem::path file;
    // {"profile": {"id", "name"}, "boards": {id: {player: {"name", "value"}}}}
    nlohmann::json data;
    bool active = false;
    std::string playerId;
};

}  // namespace Backends
