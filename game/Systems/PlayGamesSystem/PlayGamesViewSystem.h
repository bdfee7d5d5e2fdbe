// Passes the player's ranks to the views: when a leaderboard load brings a rank (not -1),
// OnClassicRankChange or OnBlitzRankChange runs with it. The two show buttons start the
// sign-in if needed and open the leaderboard screen at once.
//   view.OnClassicRankChange.Add([&](std::int32_t rank) { rankView.OnRankChanged(rank); });
#pragma once

#include <cstdint>

#include "Core/Subscriptions.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Scene/Component.h"
#include "Systems/PlayGamesSystem/IPlayGamesSystem.h"

namespace Systems {

class PlayGamesViewSystem : public Runtime::Component {
public:
    void OnCreated() override;
    void OnDestroyed() override;

    void ShowClassicLeaderboard();
    void ShowBlitzLeaderboard();

    // Authored.
    Runtime::Callbacks<std::int32_t> OnClassicRankChange;
    Runtime::Callbacks<std::int32_t> OnBlitzRankChange;
    IPlayGamesSystem* playGamesSystem = nullptr;  // on the same node unless set

private:
    IPlayGamesSystem* PlayGames();
    Core::Subscriptions subscriptions;
};

}  // namespace Systems
