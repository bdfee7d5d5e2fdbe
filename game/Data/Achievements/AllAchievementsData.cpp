/*
 * Keeps the achievement records in step with the rules for changing them: counts saturate,
 * SetValue and tiers only rise, and a tier rise flags both the record and the table. Reads and
 * writes alike find their record through Entry, which throws for an achievement the table lacks.
 * Values, progress and tiers are set independently, so the caller must work out the tier and
 * progress that go with a new value.
 */
#include "Data/Achievements/AllAchievementsData.h"

#include <algorithm>
#include <string>

#include "Runtime/Core/Errors.h"

namespace Data::Achievements {

using Systems::AchievementSystem::AchievementTierType;
using Systems::AchievementSystem::AchievementType;

AllAchievementsData::AllAchievementsData() {
    // The listing order is the order of insertion into the ordered map, so rearranging it changes
    // the table's layout.
    for (AchievementType type :
         {AchievementType::Handyman, AchievementType::FieldFarm, AchievementType::FieldRoad,
          AchievementType::FieldHouse, AchievementType::FieldRiver, AchievementType::FieldForest,
          AchievementType::QuestFarm, AchievementType::QuestForest, AchievementType::QuestHouse,
          AchievementType::QuestRiver, AchievementType::QuestRoad, AchievementType::BuildFarm,
          AchievementType::BuildForest, AchievementType::BuildHouse, AchievementType::BuildRiver,
          AchievementType::BuildRoad, AchievementType::InviteFriend, AchievementType::UniqueCell})
        Data.emplace(type, AchievementData{});
}

AchievementData& AllAchievementsData::Entry(AchievementType type) {
    auto found = Data.find(type);
    if (found == Data.end())
        throw Runtime::KeyNotFoundError("The achievements table has no achievement " +
                                        std::to_string(static_cast<std::int32_t>(type)));
    return found->second;
}

const AchievementData& AllAchievementsData::Get(AchievementType type) const {
    // Casting const away lets reads share Entry's lookup and error; Entry itself modifies nothing.
    return const_cast<AllAchievementsData&>(*this).Entry(type);
}

std::int32_t AllAchievementsData::IncreaseValue(AchievementType type, std::int32_t value) {
    AchievementData& entry = Entry(type);
    // Counts saturate rather than wrap: a count that turned negative would lose its tier.
    const std::int64_t sum = static_cast<std::int64_t>(entry.value) + value;
    // The sum is taken in 64 bits so it cannot overflow before the clamp: 2147483647 + 1 becomes
    // 2147483648 and is stored as 2147483647.
    entry.value = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    return entry.value;
}

std::int32_t AllAchievementsData::SetValue(AchievementType type, std::int32_t value) {
    AchievementData& entry = Entry(type);
    // With 5 stored, a value of 3 leaves 5 and a value of 8 replaces it.
    entry.value = std::max(entry.value, value);
    return entry.value;
}

void AllAchievementsData::SetTierType(AchievementType type, AchievementTierType tierType) {
    AchievementData& entry = Entry(type);
    // Relies on the enumerators being declared in rising order of tier. Setting the same tier
    // again returns here, so an indicator already dismissed is not raised again.
    if (tierType <= entry.currentTierType) return;
    isIndicatorActive = true;
    entry.isIndicatorActive = true;
    entry.currentTierType = tierType;
}

void AllAchievementsData::SetProgress(AchievementType type, float progress) {
    Entry(type).progress = progress;
}

bool AllAchievementsData::IsGoldTier(AchievementType type) const {
    return Get(type).currentTierType == AchievementTierType::Gold;
}

bool AllAchievementsData::IsAchievementIndicatorActive(AchievementType type) const {
    return Get(type).isIndicatorActive;
}

void AllAchievementsData::DisableAchievementIndicator(AchievementType type) {
    // Clears this record's flag only; the table's own isIndicatorActive keeps its value.
    Entry(type).isIndicatorActive = false;
}

}  // namespace Data::Achievements
