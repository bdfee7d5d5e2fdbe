/*
 * Relays leaderboard loads from the shared service to the rank callbacks and opens the leaderboard
 * screens on request. The subscriptions made in OnCreated last until OnDestroyed clears them; in
 * between, each load goes through PassRank to the callbacks of its mode. The show methods first
 * ask the system found by PlayGames to sign in, then go to the service's client themselves.
 */
#include "Systems/PlayGamesSystem/PlayGamesViewSystem.h"

#include "Config/GPGSIds.h"
#include "Runtime/Scene/SceneObject.h"
#include "Services/PlayGamesService.h"

namespace Systems {
namespace {

void PassRank(const Runtime::GameServices::Leaderboard& leaderboard,
              const Runtime::Callbacks<std::int32_t>& rankChange) {
    // A board without a score for the local user, or with rank -1, invokes nothing, so listeners
    // never have to handle a missing rank.
    if (leaderboard.localUserScore && leaderboard.localUserScore->rank != -1)
        rankChange.Invoke(leaderboard.localUserScore->rank);
}

}  // namespace

void PlayGamesViewSystem::OnCreated() {
    auto& service = Services::PlayGamesService::Instance();
    subscriptions.Add(service, service.OnBlitzLeaderboardLoaded,
                      [this](const Runtime::GameServices::Leaderboard& leaderboard) {
                          PassRank(leaderboard, OnBlitzRankChange);
                      });
    subscriptions.Add(service, service.OnClassicLeaderboardLoaded,
                      [this](const Runtime::GameServices::Leaderboard& leaderboard) {
                          PassRank(leaderboard, OnClassicRankChange);
                      });
}

// The handlers capture `this`, so they must not stay subscribed once the component goes.
void PlayGamesViewSystem::OnDestroyed() { subscriptions.Clear(); }

// The authored reference wins; otherwise the node is searched on each call, and the first
// component with the interface is returned without being stored. Callers must handle null.
IPlayGamesSystem* PlayGamesViewSystem::PlayGames() {
    if (playGamesSystem) return playGamesSystem;
    for (const auto& component : Owner().Components())
        if (auto* system = dynamic_cast<IPlayGamesSystem*>(component.get())) return system;
    return nullptr;
}

void PlayGamesViewSystem::ShowClassicLeaderboard() {
    if (IPlayGamesSystem* system = PlayGames()) system->TryInitializePlayGames();
    Services::PlayGamesService::Instance().Client().ShowLeaderboardUI(
        Config::GPGSIds::leaderboard_classic);
}

void PlayGamesViewSystem::ShowBlitzLeaderboard() {
    if (IPlayGamesSystem* system = PlayGames()) system->TryInitializePlayGames();
    Services::PlayGamesService::Instance().Client().ShowLeaderboardUI(
        Config::GPGSIds::leaderboard_blitz);
}

}  // namespace Systems
