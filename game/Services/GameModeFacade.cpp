/*
 * Routes reads and writes of the mode to the process-wide service, and fills in the authored mode
 * only when none is set.
 */
#include "Services/GameModeFacade.h"

#include "Services/GameModeService.h"

namespace Services {

// Falls back to the process-wide service, so calls made before OnCreated work too.
IGameModeService& GameModeFacade::Service() const {
    return service ? *service : GameModeService::Instance();
}

void GameModeFacade::OnCreated() {
    service = &GameModeService::Instance();
    if (!service->CurrentGameMode()) service->SetCurrentGameMode(gameMode);
}

GameModePtr GameModeFacade::CurrentGameMode() const { return Service().CurrentGameMode(); }

void GameModeFacade::SetCurrentGameMode(GameModePtr value) {
    Service().SetCurrentGameMode(std::move(value));
}

}  // namespace Services
