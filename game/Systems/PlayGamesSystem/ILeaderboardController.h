// Reports a new best score to one leaderboard.
#pragma once

#include <cstdint>

namespace Systems {

class ILeaderboardController {
public:
    virtual ~ILeaderboardController() = default;
    virtual void ReportHighscore(std::uint32_t highscore) = 0;
};

}  // namespace Systems
