/*
 * Placements lower the stock through PopCell, while SkipCell pops the shared queue directly and
 * then refreshes what the player sees.
 */
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"

#include "Entities/Cell/CellBehaviour.h"

void CreativeCellsProvider::Initialize() {
    Supply().SetQuestsEnabled(false);
    FillQueue();
}

CreativeCellsProvider::Template CreativeCellsProvider::PopCell() {
    cellsCount -= 1;
    return Supply().PopCell();
}

void CreativeCellsProvider::NotifyCellsCountChange() { OnCellsCountChange.Raise(cellsCount); }

void CreativeCellsProvider::SkipCell() {
    if (gameOverSystem && gameOverSystem->IsGameOver()) return;
    Supply().PopCell();
    if (cellPreviewSystem->HasPreview()) {
        // The point is copied before the call below replaces the tile it comes from.
        const Data::Point point = cellPreviewSystem->PreviewCell()->Point();
        cellPreviewSystem->MakePreviewCell(point);
        OnCellSkipped.Raise(cellPreviewSystem->PreviewCell());
    }
    // Runs with or without a preview, because the head tile has changed either way.
    cellPlaceSystem->RegenerateEmptyCells();
}
