// Sends new best scores to the leaderboard of the mode being played: on each new best of the
// statistics it reports through the first leaderboard controller under its own node (the
// scene puts the current mode's there), or logs that the player is not signed in.
// TryInitializePlayGames starts the sign-in once; `signInOnStart` does so when the game
// scene starts.
#pragma once

#include <cstdint>

#include "Core/Subscriptions.h"
#include "Core/System.h"
#include "Systems/PlayGamesSystem/IPlayGamesSystem.h"

namespace Systems {

class PlayGamesSystem : public Core::System, public IPlayGamesSystem {
public:
    void Initialize() override;
    void OnDestroyed() override;

    void TryInitializePlayGames() override;
    void HandleNewHighscore(std::uint32_t value) override;

    // Authored.
    bool signInOnStart = false;

private:
    Core::Subscriptions subscriptions;
};

}  // namespace Systems
