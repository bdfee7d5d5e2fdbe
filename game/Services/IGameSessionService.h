// The saved games, one per game mode, in the player's data directory. HasGameSession
// tells whether a mode has one (its save file exists, whatever it holds).
#pragma once

#include "Definitions/GameMode.h"

namespace Services {

class IGameSessionService {
public:
    virtual ~IGameSessionService() = default;
    virtual bool HasGameSession(const GameMode& gameMode) const = 0;
};

}  // namespace Services
