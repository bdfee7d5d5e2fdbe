/*
 * Forwards saved-game calls to the process-wide session service through a cached pointer. The
 * overloads without a mode leave it to the service to find the current one.
 */
#include "Services/GameSessionFacade.h"

#include "Services/GameSessionService.h"

namespace Services {

void GameSessionFacade::OnCreated() { service = &GameSessionService::Instance(); }

void GameSessionFacade::OnEnabled() { service = &GameSessionService::Instance(); }

// The pointer is null until OnCreated or OnEnabled has run; until then the process-wide service is
// used directly.
IGameSessionService& GameSessionFacade::Service() const {
    return service ? *service : GameSessionService::Instance();
}

bool GameSessionFacade::HasGameSession(const GameMode& gameMode) const {
    return Service().HasGameSession(gameMode);
}

void GameSessionFacade::Save(const GameMode& gameMode) { Service().Save(gameMode); }

void GameSessionFacade::Save() { Service().Save(); }

std::shared_ptr<const Data::GameData> GameSessionFacade::Load(const GameMode& gameMode) {
    return Service().Load(gameMode);
}

void GameSessionFacade::Clear(const GameMode& gameMode) { Service().Clear(gameMode); }

void GameSessionFacade::Clear() { Service().Clear(); }

}  // namespace Services
