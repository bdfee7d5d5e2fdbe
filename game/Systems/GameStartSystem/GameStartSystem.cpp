#include "Systems/GameStartSystem/GameStartSystem.h"

#include "Entities/Cell/CellBehaviour.h"
#include "Services/GameModeService.h"
#include "Services/GameSessionService.h"

void GameStartSystem::OnStarted() { StartRoutine(StartPlay()); }

bool GameStartSystem::HasSavedGame() const {
    const GameModePtr mode = Services::GameModeService::Instance().CurrentGameMode();
    if (!mode) return false;
    const Services::IGameSessionService& sessions =
        gameSessionService ? *gameSessionService : Services::GameSessionService::Instance();
    return sessions.HasGameSession(*mode);
}

Runtime::Routine GameStartSystem::StartPlay() {
    co_await Runtime::WaitSeconds(StartDelay);
    if (!HasSavedGame()) {
        ICellsProvider::Template first = cellsProvider->PopCell();
        CellBehaviour* cell = cellFactory->MakeCell(first);
        cellPlaceSystem->PlaceCellAt(*cell, 0, 0, 0);
        cellsProvider->NotifyCellsCountChange();
        onNewGame.Invoke();
    }
    cellPlaceSystem->RegenerateEmptyCells();
}
