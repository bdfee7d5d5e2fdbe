// The statistics kept per scored mode: games played, best score and most tiles in a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Systems::StatisticSystem {

enum class StatisticType : std::int32_t {
    BlitzPlayedGames = 0,
    BlitzMaxScore = 1,
    BlitzMaxHexes = 2,
    ClassicPlayedGames = 3,
    ClassicMaxScore = 4,
    ClassicMaxHexes = 5,
};

// The statistic's name as written in the code ("ClassicMaxScore").
inline const char* StatisticTypeName(StatisticType type) {
    static constexpr const char* Names[] = {"BlitzPlayedGames", "BlitzMaxScore",
                                            "BlitzMaxHexes",    "ClassicPlayedGames",
                                            "ClassicMaxScore",  "ClassicMaxHexes"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

}  // namespace Systems::StatisticSystem
