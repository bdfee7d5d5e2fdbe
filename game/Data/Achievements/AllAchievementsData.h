// The table of all achievements as "achievements.dat" keeps it: whether any tier rise is
// still unseen, and one record per achievement in a fixed order (Handyman first). Every
// operation takes an achievement the table holds (a KeyNotFoundError otherwise).
//   table.IncreaseValue(AchievementType::FieldFarm, 3);
//   table.SetTierType(AchievementType::FieldFarm, AchievementTierType::Bronze);  // flags rise
#pragma once

#include <cstdint>
#include <string_view>

#include "Data/Achievements/AchievementData.h"
#include "Systems/AchievementSystem/AchievementType.h"
#include "Utils/Serialization/OrderedMap.h"
#include "Utils/Serialization/RecordTraits.h"

namespace Data::Achievements {

class AllAchievementsData {
public:
    using AchievementType = Systems::AchievementSystem::AchievementType;
    using AchievementTierType = Systems::AchievementSystem::AchievementTierType;

    // A new table: eighteen Locked entries in the file's order.
    AllAchievementsData();

    // Adds `value` to the stored value; returns the new value.
    std::int32_t IncreaseValue(AchievementType type, std::int32_t value);
    // Keeps the larger of the stored value and `value`; returns the stored value.
    std::int32_t SetValue(AchievementType type, std::int32_t value);
    // Only a higher tier is stored; it raises the entry's and the table's indicator flags.
    void SetTierType(AchievementType type, AchievementTierType tierType);
    void SetProgress(AchievementType type, float progress);
    bool IsGoldTier(AchievementType type) const;
    bool IsAchievementIndicatorActive(AchievementType type) const;
    void DisableAchievementIndicator(AchievementType type);

    const AchievementData& Get(AchievementType type) const;

    bool isIndicatorActive = false;
    Utils::Serialization::OrderedMap<AchievementType, AchievementData> Data;

    static constexpr std::string_view RecordName = "Data.Achievements.AllAchievementsData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("isIndicatorActive", self.isIndicatorActive);
        visit("Data", self.Data);
    }
    bool operator==(const AllAchievementsData&) const = default;

private:
    AchievementData& Entry(AchievementType type);
};

}  // namespace Data::Achievements

template <>
struct Utils::Serialization::EnumName<Systems::AchievementSystem::AchievementType> {
    static constexpr std::string_view value = "Systems.AchievementSystem.AchievementType";
};
