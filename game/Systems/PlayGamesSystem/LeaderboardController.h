// The leaderboard controllers of the two scored modes: a scene component that reports a new
// best score to its mode's leaderboard and logs a failed report. A success is not logged.
//   ModeSpecific(playGames, "Classic", classic).AddComponent<ClassicLeaderboardController>();
#pragma once

#include <cstdint>

#include "Runtime/Scene/Component.h"
#include "Systems/PlayGamesSystem/ILeaderboardController.h"

namespace Systems {

class LeaderboardController : public Runtime::Component, public ILeaderboardController {
public:
    void ReportHighscore(std::uint32_t highscore) override;

protected:
    LeaderboardController(const char* leaderboardId, const char* failure)
        : leaderboardId(leaderboardId), failure(failure) {}

private:
    const char* leaderboardId;
    const char* failure;
};

class ClassicLeaderboardController : public LeaderboardController {
public:
    ClassicLeaderboardController();
};

class BlitzLeaderboardController : public LeaderboardController {
public:
    BlitzLeaderboardController();
};

}  // namespace Systems
