#include "Services/StatisticService.h"

#include "Services/DataFiles.h"

namespace Services {

using Table = Data::Statistics::StatisticData;
using Systems::StatisticSystem::StatisticType;

void StatisticService::Initialized() {
    loader = DataFiles::Loader<Table>();
    LoadData();
}

void StatisticService::SetLoader(std::unique_ptr<Utils::ILoader<Table>> value) {
    loader = std::move(value);
    LoadData();
}

void StatisticService::LoadData() {
    std::shared_ptr<Table> loaded = loader ? loader->Load(FileName) : nullptr;
    statisticData = loaded ? std::move(loaded) : std::make_shared<Table>();
}

void StatisticService::SaveData() {
    if (loader) loader->Save(*statisticData, FileName);
}

void StatisticService::CurrentGameMode(std::shared_ptr<const StatisticGameMode> mode) {
    currentGameMode = std::move(mode);
}

void StatisticService::CollectScoreData(std::uint32_t value) {
    if (!currentGameMode) return;
    if (statisticData->TryToSetValue(currentGameMode->maxScore, value))
        OnNewHighscoreSet.Raise(value);
}

void StatisticService::CollectHexesData(std::uint32_t value) {
    if (!currentGameMode) return;
    statisticData->TryToSetValue(currentGameMode->maxHexes, value);
}

void StatisticService::IncreaseGameCount() {
    if (!currentGameMode) return;
    statisticData->IncreaseValue(currentGameMode->playedGames);
    SaveData();
}

std::uint32_t StatisticService::TotalGamesPlayed() const {
    return statisticData->Get(StatisticType::BlitzPlayedGames) +
           statisticData->Get(StatisticType::ClassicPlayedGames);
}

}  // namespace Services
