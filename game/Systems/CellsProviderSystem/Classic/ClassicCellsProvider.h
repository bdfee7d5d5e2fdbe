// The Classic supply: a stock of tiles that each pop uses up and quest rewards refill.
// The stock is reported (OnCellsCountChange) only when NotifyCellsCountChange is called,
// after a placement has been processed; it is saved with the game.
//   provider.AddCells(3);   provider.NotifyCellsCountChange();   // reports CellsLeft()
#pragma once

#include <cstdint>

#include "Runtime/Core/Event.h"
#include "Services/ISessionSystemListener.h"
#include "Systems/CellsProviderSystem/ModeCellsProvider.h"

class ClassicCellsProvider : public ModeCellsProvider, public ISessionSystemListener {
public:
    Runtime::Event<std::int32_t> OnCellsCountChange;
    Runtime::Event<> OnInitialized;

    // Fills the queue, then raises OnInitialized.
    void Initialize() override;

    // Uses one tile of the stock, then pops the shared queue.
    Template PopCell() override;
    // Reports the stock with OnCellsCountChange.
    void NotifyCellsCountChange() override;
    // Adds to the stock without reporting it (the next report shows it).
    void AddCells(std::int32_t cells) { cellsLeft += cells; }
    std::int32_t CellsLeft() const { return cellsLeft; }

    void OnSaving(Data::GameData& gameData) override;
    void OnLoaded(const Data::GameData& gameData) override;

    // Authored: the tiles the player may still place.
    std::int32_t cellsLeft = 10;
};
