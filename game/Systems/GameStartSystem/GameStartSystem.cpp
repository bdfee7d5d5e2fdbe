#include "Systems/GameStartSystem/GameStartSystem.h"

#include "Entities/Cell/CellBehaviour.h"

void GameStartSystem::OnStarted() { StartRoutine(StartPlay()); }

Runtime::Routine GameStartSystem::StartPlay() {
    co_await Runtime::WaitSeconds(StartDelay);
    // The board creator has either rebuilt the saved board or set a file it could not use
    // aside by now, so an empty board is a game without tiles, whatever files exist.
    if (cellPlaceSystem->TotalCellsPlaced() == 0) {
        ICellsProvider::Template first = cellsProvider->PopCell();
        CellBehaviour* cell = cellFactory->MakeCell(first);
        cellPlaceSystem->PlaceCellAt(*cell, 0, 0, 0);
        onNewGame.Invoke();
    }
    // Reported in every case: a game that was left with no tiles to place (after its end,
    // through the pause panel's exit) ends again at once instead of taking one more.
    cellsProvider->NotifyCellsCountChange();
    cellPlaceSystem->RegenerateEmptyCells();
}
