/*
 * Keeps a stock count beside the shared queue: a pop lowers it, and saving and loading carry it
 * across sessions.
 */
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"

#include "Data/GameData.h"

void ClassicCellsProvider::Initialize() {
    FillQueue();
    // Raised last, so listeners find the queue already filled.
    OnInitialized.Raise();
}

ClassicCellsProvider::Template ClassicCellsProvider::PopCell() {
    cellsLeft -= 1;
    return Supply().PopCell();
}

void ClassicCellsProvider::NotifyCellsCountChange() { OnCellsCountChange.Raise(cellsLeft); }

void ClassicCellsProvider::OnSaving(Data::GameData& gameData) { gameData.cellsLeft = cellsLeft; }

void ClassicCellsProvider::OnLoaded(const Data::GameData& gameData) {
    cellsLeft = gameData.cellsLeft;
}
