// The game scene's link to the leaderboards: start the sign-in when needed, and report a
// new best score.
#pragma once

#include <cstdint>

namespace Systems {

class IPlayGamesSystem {
public:
    virtual ~IPlayGamesSystem() = default;
    virtual void TryInitializePlayGames() = 0;
    virtual void HandleNewHighscore(std::uint32_t value) = 0;
};

}  // namespace Systems
