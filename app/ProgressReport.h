// What a headless game changed in the player's progress: take a snapshot of the achievements
// and statistics before the game and compare after it, one line per achievement whose tier
// rose and per statistic that changed.
//   ProgressReport before = ProgressReport::Take();   ...play...
//   for (const auto& line : ProgressReport::Take().ChangesSince(before)) Print(line);
#pragma once

#include <string>
#include <vector>

#include "Data/Achievements/AllAchievementsData.h"
#include "Data/Statistics/StatisticData.h"

namespace App {

class ProgressReport {
public:
    static ProgressReport Take();
    std::vector<std::string> ChangesSince(const ProgressReport& before) const;

private:
    Data::Achievements::AllAchievementsData achievements;
    Data::Statistics::StatisticData statistics;
};

}  // namespace App
