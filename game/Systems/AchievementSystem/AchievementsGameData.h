// What one game adds to the achievements, counted in memory while it is played: counts of
// placed tiles and completed quests (IncreaseData) and the best region sizes (SettableData),
// each in the fixed order the merge walks them.
//   gameData.IncreaseValue(AchievementType::FieldFarm);
//   gameData.TryToSetValue(AchievementType::BuildFarm, 7);
#pragma once

#include <cstdint>

#include "Systems/AchievementSystem/AchievementType.h"
#include "Utils/Serialization/OrderedMap.h"

namespace Systems::AchievementSystem {

class AchievementsGameData {
public:
    using Counters = Utils::Serialization::OrderedMap<AchievementType, std::int32_t>;

    AchievementsGameData();

    // Adds 1 to a count; the type must be one of the counts.
    void IncreaseValue(AchievementType type);
    // Keeps `value` when it is larger than the best so far; the type must be a best.
    void TryToSetValue(AchievementType type, std::int32_t value);

    Counters IncreaseData;
    Counters SettableData;

private:
    static std::int32_t& Counter(Counters& counters, AchievementType type);
};

}  // namespace Systems::AchievementSystem
