/*
 * The base class sends the score through the play-games client, and the two subclasses differ only
 * in the leaderboard id and failure text they pass up.
 */
#include "Systems/PlayGamesSystem/LeaderboardController.h"

#include "Config/GPGSIds.h"
#include "Runtime/Core/Log.h"
#include "Services/PlayGamesService.h"

namespace Systems {

void LeaderboardController::ReportHighscore(std::uint32_t highscore) {
    // The callback copies the text pointer instead of capturing this, so a late answer does not
    // need the component to be alive.
    Services::PlayGamesService::Instance().Client().ReportScore(
        highscore, leaderboardId, [failure = failure](bool success) {
            if (!success) Runtime::Log::Error(failure);
        });
}

ClassicLeaderboardController::ClassicLeaderboardController()
    : LeaderboardController(Config::GPGSIds::leaderboard_classic,
                            "Could not report new classic highscore") {}

BlitzLeaderboardController::BlitzLeaderboardController()
    : LeaderboardController(Config::GPGSIds::leaderboard_blitz,
                            "Could not report new blitz highscore") {}

}  // namespace Systems
