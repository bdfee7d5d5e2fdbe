/*
 * Holds one game's achievement numbers in two maps that the constructor fills with zeros: running
 * counts and best values. Both changing methods go through Counter, which finds existing keys but
 * adds none, so a type sent to the wrong map throws instead of creating an entry.
 */
#include "Systems/AchievementSystem/AchievementsGameData.h"

#include <limits>
#include <string>

#include "Runtime/Core/Errors.h"

namespace Systems::AchievementSystem {

AchievementsGameData::AchievementsGameData() {
    for (AchievementType type :
         {AchievementType::FieldFarm, AchievementType::FieldRoad, AchievementType::FieldHouse,
          AchievementType::FieldRiver, AchievementType::FieldForest, AchievementType::QuestFarm,
          AchievementType::QuestForest, AchievementType::QuestHouse, AchievementType::QuestRiver,
          AchievementType::QuestRoad, AchievementType::UniqueCell})
        IncreaseData.emplace(type, 0);
    // InviteFriend and Handyman are in neither map, so both methods throw for them.
    for (AchievementType type :
         {AchievementType::BuildFarm, AchievementType::BuildForest, AchievementType::BuildHouse,
          AchievementType::BuildRiver, AchievementType::BuildRoad})
        SettableData.emplace(type, 0);
}

std::int32_t& AchievementsGameData::Counter(Counters& counters, AchievementType type) {
    auto found = counters.find(type);
    if (found == counters.end())
        throw Runtime::KeyNotFoundError("No game counter for achievement " +
                                        std::to_string(static_cast<std::int32_t>(type)));
    return found->second;
}

void AchievementsGameData::IncreaseValue(AchievementType type) {
    std::int32_t& count = Counter(IncreaseData, type);
    // Stops at the maximum, since signed overflow is undefined.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

void AchievementsGameData::TryToSetValue(AchievementType type, std::int32_t value) {
    std::int32_t& best = Counter(SettableData, type);
    // With a best of 7, a 5 is ignored and a 9 replaces it.
    if (value > best) best = value;
}

}  // namespace Systems::AchievementSystem
