/*
 * Passes each new best score from the statistics service to the leaderboard controller found under
 * its own object. Signing in is a separate step, tried at initialisation if signInOnStart is set.
 */
#include "Systems/PlayGamesSystem/PlayGamesSystem.h"

#include "Runtime/Core/Log.h"
#include "Runtime/Scene/SceneObject.h"
#include "Services/PlayGamesService.h"
#include "Services/StatisticService.h"
#include "Systems/PlayGamesSystem/ILeaderboardController.h"

namespace Systems {

void PlayGamesSystem::Initialize() {
    auto& statistics = Services::StatisticService::Instance();
    subscriptions.Add(statistics, statistics.OnNewHighscoreSet,
                      [this](std::uint32_t value) { HandleNewHighscore(value); });
    if (signInOnStart) TryInitializePlayGames();
}

// The subscribed lambda captures this, so the subscription has to end with the system.
void PlayGamesSystem::OnDestroyed() { subscriptions.Clear(); }

void PlayGamesSystem::TryInitializePlayGames() {
    auto& service = Services::PlayGamesService::Instance();
    if (!service.IsSignedIn) service.Load();
}

void PlayGamesSystem::HandleNewHighscore(std::uint32_t value) {
    // A score that arrives before sign-in is logged and dropped; it is not kept for later.
    if (!Services::PlayGamesService::Instance().IsSignedIn) {
        Runtime::Log::Error("User is not sighed in! Could not set new highscore");
        return;
    }
    for (Runtime::Component* component : Owner().GetComponentsInChildren<Runtime::Component>()) {
        if (auto* controller = dynamic_cast<ILeaderboardController*>(component)) {
            controller->ReportHighscore(value);
            Runtime::Log::Info("Reported new highscore {0}", value);
            // Only the first controller found gets the score; if there is none, the loop ends
            // without a report or a log line.
            return;
        }
    }
}

}  // namespace Systems
