#include "Systems/AchievementSystem/AchievementsGameData.h"

#include <limits>

namespace Systems::AchievementSystem {

AchievementsGameData::AchievementsGameData()
    : IncreaseData{{AchievementType::FieldFarm, 0},   {AchievementType::FieldRoad, 0},
                   {AchievementType::FieldHouse, 0},  {AchievementType::FieldRiver, 0},
                   {AchievementType::FieldForest, 0}, {AchievementType::QuestFarm, 0},
                   {AchievementType::QuestForest, 0}, {AchievementType::QuestHouse, 0},
                   {AchievementType::QuestRiver, 0},  {AchievementType::QuestRoad, 0},
                   {AchievementType::UniqueCell, 0}},
      SettableData{{AchievementType::BuildFarm, 0},
                   {AchievementType::BuildForest, 0},
                   {AchievementType::BuildHouse, 0},
                   {AchievementType::BuildRiver, 0},
                   {AchievementType::BuildRoad, 0}} {}

void AchievementsGameData::IncreaseValue(AchievementType type) {
    std::int32_t& count = IncreaseData.At(type);
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

void AchievementsGameData::TryToSetValue(AchievementType type, std::int32_t value) {
    std::int32_t& best = SettableData.At(type);
    if (value > best) best = value;
}

}  // namespace Systems::AchievementSystem
