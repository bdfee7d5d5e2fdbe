// The saved games, one per game mode, in the player's data directory: whether a mode has
// one (its save file exists, whatever it holds), saving the running game, loading it back
// into the systems of the game scene, and deleting it. Save() and Clear() act on the
// current game mode.
#pragma once

#include <memory>

#include "Data/GameData.h"
#include "Definitions/GameMode.h"

namespace Services {

class IGameSessionService {
public:
    virtual ~IGameSessionService() = default;
    virtual bool HasGameSession(const GameMode& gameMode) const = 0;
    virtual void Save(const GameMode& gameMode) = 0;
    virtual void Save() = 0;
    virtual std::shared_ptr<const Data::GameData> Load(const GameMode& gameMode) = 0;
    virtual void Clear(const GameMode& gameMode) = 0;
    virtual void Clear() = 0;
};

}  // namespace Services
