// The Creative supply: a large stock, no quest tiles, and a skip button. SkipCell cycles
// the queue without using the stock, shows the new head in place of a standing preview and
// rebuilds the free slots for it.
//   skipButton.onClick.Add([&provider] { provider.SkipCell(); });
#pragma once

#include <cstdint>

#include "Core/Dependency.h"
#include "Runtime/Core/Event.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/CellsProviderSystem/ModeCellsProvider.h"
#include "Systems/GameOverSystem/IGameOverSystem.h"

class CellBehaviour;

class CreativeCellsProvider : public ModeCellsProvider {
public:
    Runtime::Event<std::int32_t> OnCellsCountChange;
    // After a skip that redrew a standing preview: the new preview tile (null when the new
    // head fits nowhere there and the preview was removed).
    Runtime::Event<CellBehaviour*> OnCellSkipped;

    // Switches quest tiles off and fills the queue.
    void Initialize() override;

    // Uses one placement of the stock, then pops the shared queue.
    Template PopCell() override;
    // Reports the stock with OnCellsCountChange.
    void NotifyCellsCountChange() override;
    // Drops the head (without using the stock), redraws a standing preview with the new
    // head, and rebuilds the free slots. Once the game has ended it does nothing: the
    // slots would come back on a board that takes no more tiles.
    void SkipCell();
    std::int32_t CellsCount() const { return cellsCount; }

    // Authored: placements left.
    std::int32_t cellsCount = 100;

private:
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Core::Dependency<ICellPreviewSystem> cellPreviewSystem{this};
    // Optional: without one the game never counts as ended here.
    Core::Dependency<IGameOverSystem> gameOverSystem{this};
};
