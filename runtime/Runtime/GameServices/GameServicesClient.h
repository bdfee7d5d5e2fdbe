// The game-services client the game signs in to and keeps its leaderboards on: sign-in
// (silent, or manual with the client's own sign-in step), the local player's identifier,
// leaderboard query objects, loading and reporting scores, and the leaderboard screen.
// Every callback arrives on the main thread (through the MainThreadDispatcher), never
// inside the call that started it.
//   auto board = client.CreateLeaderboard();  board->id = "leaderboard_classic";
//   client.LoadScores(board, [board](bool ok) { if (ok && board->localUserScore) ...; });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Runtime::GameServices {

enum class SignInStatus { Success, InternalError, Canceled };
enum class UserScope { Global, FriendsOnly };

// One player's score on a leaderboard; rank 1 is the best, -1 when the player has none.
struct ScoreEntry {
    std::string playerId;
    std::string playerName;
    std::int64_t value = 0;
    std::int32_t rank = -1;
};

// A leaderboard query: what to load (identifier, scope, the players to load) and, after a
// successful load, what came back.
struct Leaderboard {
    std::string id;
    UserScope userScope = UserScope::Global;
    std::vector<std::string> userFilter;

    std::vector<ScoreEntry> scores;            // the filtered players' entries
    std::optional<ScoreEntry> localUserScore;  // absent until loaded
};

// What the leaderboard screen shows: the best ten and the local player's own entry.
struct LeaderboardPage {
    std::string leaderboardId;
    std::vector<ScoreEntry> top;
    std::optional<ScoreEntry> localUser;
};

class GameServicesClient {
public:
    using SignInDone = std::function<void(SignInStatus)>;
    using Done = std::function<void(bool)>;
    using Screen = std::function<void(const LeaderboardPage&)>;

    virtual ~GameServicesClient() = default;

    // Prepares the client; sign-in needs it first.
    virtual void Activate() = 0;
    virtual void SignInSilently(SignInDone done) = 0;
    virtual void SignInManually(SignInDone done) = 0;
    // Empty while signed out.
    virtual std::string LocalPlayerId() const = 0;

    std::shared_ptr<Leaderboard> CreateLeaderboard() const {
        return std::make_shared<Leaderboard>();
    }
    virtual void LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Done done) = 0;
    // Shows the leaderboard screen: loads the page and hands it to the screen.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;

    // Where ShowLeaderboardUI puts its page; by default the page is logged.
    void SetScreen(Screen value) { screen = std::move(value); }

protected:
    // Hands the page to the screen on the main thread, in a later frame.
    void PresentLater(LeaderboardPage page) const;

private:
    Screen screen;
};

}  // namespace Runtime::GameServices
