// The game-services client that needs no server: the player is a local profile, made on the
// first manual sign-in, and every leaderboard lives in an SQLite database in the data
// directory ("leaderboards.db"), keeping each player's best score. A database that cannot
// be opened makes every call fail (logged once), never the game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Runtime/GameServices/GameServicesClient.h"

namespace Runtime::GameServices {

class LocalGameServicesClient : public GameServicesClient {
public:
    static constexpr const char* DatabaseFileName = "leaderboards.db";

    // The database in the data directory, or at `database` when given (tests).
    explicit LocalGameServicesClient(std::filesystem::path database = {});
    ~LocalGameServicesClient() override;

    void Activate() override;
    // Succeeds when the local profile exists; cancelled before the first manual sign-in.
    void SignInSilently(SignInDone done) override;
    // Makes the local profile when there is none.
    void SignInManually(SignInDone done) override;
    std::string LocalPlayerId() const override { return playerId; }
    void LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

private:
    class Database;

    // The entry of a player on a leaderboard (rank -1 and value 0 without a score).
    ScoreEntry EntryOf(const std::string& leaderboardId, const std::string& player) const;
    SignInStatus SignIn(bool createProfile);

    std::filesystem::path databasePath;
    std::unique_ptr<Database> database;
    std::string playerId;
};

}  // namespace Runtime::GameServices
