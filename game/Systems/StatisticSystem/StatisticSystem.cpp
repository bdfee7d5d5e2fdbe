#include "Systems/StatisticSystem/StatisticSystem.h"

#include "Data/GameData.h"
#include "Services/StatisticService.h"

namespace Systems::StatisticSystem {

// The count of a resumed game arrives through OnLoaded, which the board's creating system
// raises before this system initialises; a new game starts from 0.
void StatisticSystem::Initialize() {
    ICellPlaceSystem& placement = *cellPlaceSystem;
    subscriptions.Add(placement, placement.OnCellPlaced(),
                      [this](CellBehaviour* cell) { CellsPlacedListener(cell); });
}

void StatisticSystem::OnDestroyed() { subscriptions.Clear(); }

void StatisticSystem::OnApplicationPause(bool paused) {
    if (paused) CollectData();
}

void StatisticSystem::CellsPlacedListener(CellBehaviour*) { ++cellsCount; }

void StatisticSystem::CollectData() {
    auto& service = Services::StatisticService::Instance();
    service.CollectScoreData(scoreSystem->Score());
    service.CollectHexesData(cellsCount);
    service.SaveData();
}

void StatisticSystem::OnSaving(Data::GameData& gameData) { gameData.cellsCount = cellsCount; }

void StatisticSystem::OnLoaded(const Data::GameData& gameData) { cellsCount = gameData.cellsCount; }

}  // namespace Systems::StatisticSystem
