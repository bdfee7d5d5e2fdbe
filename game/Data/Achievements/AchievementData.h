// The stored progress of one achievement: its running value, the progress from its tier's
// threshold to the next (1 at Gold), its tier, and whether a tier rise is still unseen.
// A new record is all zero.
#pragma once

#include <cstdint>
#include <string_view>

#include "Systems/AchievementSystem/AchievementTierType.h"
#include "Utils/Serialization/RecordTraits.h"

namespace Data::Achievements {

struct AchievementData {
    std::int32_t value = 0;
    float progress = 0;
    Systems::AchievementSystem::AchievementTierType currentTierType =
        Systems::AchievementSystem::AchievementTierType::Locked;
    bool isIndicatorActive = false;

    static constexpr std::string_view RecordName = "Data.Achievements.AchievementData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("value", self.value);
        visit("progress", self.progress);
        visit("currentTierType", self.currentTierType);
        visit("isIndicatorActive", self.isIndicatorActive);
    }
    bool operator==(const AchievementData&) const = default;
};

}  // namespace Data::Achievements

template <>
struct Utils::Serialization::EnumName<Systems::AchievementSystem::AchievementTierType> {
    static constexpr std::string_view value = "Systems.AchievementSystem.AchievementTierType";
};
