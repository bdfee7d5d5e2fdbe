// Which statistics a scored mode keeps its values under (a data asset in
// "DataObjects/Statistic Game Modes/"): its best score, most tiles and games played.
#pragma once

#include <memory>

#include "Definitions/GameMode.h"
#include "Runtime/Resources/Asset.h"
#include "Systems/StatisticSystem/StatisticType.h"

namespace Runtime {
class AssetReader;
}

class StatisticGameMode : public Runtime::Asset {
public:
    using StatisticType = Systems::StatisticSystem::StatisticType;
    static constexpr const char* Folder = "DataObjects/Statistic Game Modes/";

    // "gameMode" (a mode's name), "maxScore", "maxHexes", "playedGames" (statistic names).
    static std::shared_ptr<StatisticGameMode> Read(const Runtime::AssetReader& reader);

    GameModePtr gameMode;
    StatisticType maxScore = StatisticType::ClassicMaxScore;
    StatisticType maxHexes = StatisticType::ClassicMaxHexes;
    StatisticType playedGames = StatisticType::ClassicPlayedGames;
};
