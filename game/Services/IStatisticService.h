// What the game does with the player's statistics: choose the mode being played, offer a
// game's score and tile count as bests, count a game played, load and save the table.
#pragma once

#include <cstdint>
#include <memory>

class StatisticGameMode;

namespace Services {

class IStatisticService {
public:
    virtual ~IStatisticService() = default;
    virtual void CurrentGameMode(std::shared_ptr<const StatisticGameMode> mode) = 0;
    virtual void CollectScoreData(std::uint32_t value) = 0;
    virtual void CollectHexesData(std::uint32_t value) = 0;
    virtual void IncreaseGameCount() = 0;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
};

}  // namespace Services
