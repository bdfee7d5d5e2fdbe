// The player's statistics for the whole process: the table of "statistics.dat", loaded on
// first use, the mode being played (none: nothing is counted), the new-best event the
// leaderboards listen to, and the rate prompt's run-time flag.
//   auto& statistics = Services::StatisticService::Instance();
//   statistics.CurrentGameMode(classicStatistics);  statistics.CollectScoreData(340);
#pragma once

#include <cstdint>
#include <memory>

#include "Core/Service.h"
#include "Data/Statistics/StatisticData.h"
#include "Definitions/StatisticGameMode.h"
#include "Runtime/Core/Event.h"
#include "Services/IStatisticService.h"
#include "Services/PersistedRecord.h"
#include "Utils/ILoader.h"

namespace Services {

class StatisticService : public Core::Service<StatisticService>, public IStatisticService {
public:
    static constexpr const char* FileName = "statistics.dat";

    void Initialized() override;

    // IStatisticService
    void CurrentGameMode(std::shared_ptr<const StatisticGameMode> mode) override;
    // Raises OnNewHighscoreSet when the value is a new best of the current mode.
    void CollectScoreData(std::uint32_t value) override;
    void CollectHexesData(std::uint32_t value) override;
    // Counts a game of the current mode and saves.
    void IncreaseGameCount() override;
    // A missing or empty file gives a new table.
    void LoadData() override { table.Load(); }
    void SaveData() override { table.Save(); }

    Data::Statistics::StatisticData& StatisticData() { return table.Record(); }
    const std::shared_ptr<const StatisticGameMode>& GetCurrentGameMode() const {
        return currentGameMode;
    }
    bool CanAskForRate = false;
    std::uint32_t TotalGamesPlayed() const;
    Runtime::Event<std::uint32_t> OnNewHighscoreSet;

    // Replaces the file layer (tests keep the table in memory this way) and loads again.
    void SetLoader(std::unique_ptr<Utils::ILoader<Data::Statistics::StatisticData>> value) {
        table.SetLoader(std::move(value));
    }

private:
    friend class Core::Service<StatisticService>;
    StatisticService() = default;

    PersistedRecord<Data::Statistics::StatisticData> table{FileName};
    std::shared_ptr<const StatisticGameMode> currentGameMode;
};

}  // namespace Services
