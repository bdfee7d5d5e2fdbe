/*
 * Records game results in the statistics table under the entries that the current mode names.
 * Without a mode the collecting calls do nothing.
 */
#include "Services/StatisticService.h"

namespace Services {

using Systems::StatisticSystem::StatisticType;

void StatisticService::Initialized() { table.UseDataFiles(); }

void StatisticService::CurrentGameMode(std::shared_ptr<const StatisticGameMode> mode) {
    currentGameMode = std::move(mode);
}

void StatisticService::CollectScoreData(std::uint32_t value) {
    if (!currentGameMode) return;
    // The event follows only when the table accepted the score.
    if (table.Record().TryToSetValue(currentGameMode->maxScore, value))
        OnNewHighscoreSet.Raise(value);
}

void StatisticService::CollectHexesData(std::uint32_t value) {
    if (!currentGameMode) return;
    table.Record().TryToSetValue(currentGameMode->maxHexes, value);
}

void StatisticService::IncreaseGameCount() {
    if (!currentGameMode) return;
    table.Record().IncreaseValue(currentGameMode->playedGames);
    // Score and hexes calls change memory only; this save writes their values along with the
    // count.
    SaveData();
}

std::uint32_t StatisticService::TotalGamesPlayed() const {
    return table.Record().Get(StatisticType::BlitzPlayedGames) +
           table.Record().Get(StatisticType::ClassicPlayedGames);
}

}  // namespace Services
