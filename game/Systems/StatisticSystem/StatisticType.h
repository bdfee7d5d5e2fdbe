// The statistics kept per scored mode: games played, best score and most tiles in a game.
#pragma once

#include <cstdint>

namespace Systems::StatisticSystem {

enum class StatisticType : std::int32_t {
    BlitzPlayedGames = 0,
    BlitzMaxScore = 1,
    BlitzMaxHexes = 2,
    ClassicPlayedGames = 3,
    ClassicMaxScore = 4,
    ClassicMaxHexes = 5,
};

}  // namespace Systems::StatisticSystem
