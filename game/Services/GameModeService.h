// The current game mode for the whole process (a service: created on first use, kept
// across scene changes).
//   Services::GameModeService::Instance().SetCurrentGameMode(blitz);
#pragma once

#include "Core/Service.h"
#include "Services/IGameModeService.h"

namespace Services {

class GameModeService : public Core::Service<GameModeService>, public IGameModeService {
public:
    GameModePtr CurrentGameMode() const override { return currentGameMode; }
    void SetCurrentGameMode(GameModePtr gameMode) override {
        currentGameMode = std::move(gameMode);
    }

private:
    friend class Core::Service<GameModeService>;
    GameModeService() = default;

    GameModePtr currentGameMode;
};

}  // namespace Services
