// Holds the game mode chosen for this process: the menu sets it before the game scene
// loads, and the game scene adapts to it. Absent (null) until something sets it.
#pragma once

#include "Definitions/GameMode.h"

namespace Services {

class IGameModeService {
public:
    virtual ~IGameModeService() = default;
    virtual GameModePtr CurrentGameMode() const = 0;
    virtual void SetCurrentGameMode(GameModePtr gameMode) = 0;
};

}  // namespace Services
