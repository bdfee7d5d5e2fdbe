// The tier thresholds of one achievement (a data asset in "DataObjects/Achievement Goals/"):
// one entry per tier, Locked included, whose value is the base that progress towards Bronze
// is measured from. Thresholds rise from tier to tier.
//   auto tier = goal->GetAchievementTier(AchievementTierType::Locked, 40);   // Silver, say
//   float progress = goal->CalculateProgress(tier, 40);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Resources/Asset.h"
#include "Systems/AchievementSystem/AchievementTierType.h"

namespace Runtime {
class AssetReader;
}

struct AchievementTier {
    Systems::AchievementSystem::AchievementTierType tierType =
        Systems::AchievementSystem::AchievementTierType::Locked;
    std::int32_t value = 0;
};

class AchievementGoal : public Runtime::Asset {
public:
    using TierType = Systems::AchievementSystem::AchievementTierType;
    static constexpr const char* Folder = "DataObjects/Achievement Goals/";

    // Locked gives Bronze, Bronze Silver, Silver Gold, Gold Gold.
    static TierType GetNextTierType(TierType tierType);
    // The threshold of the first entry of the tier; a tier without an entry is a
    // KeyNotFoundError.
    std::int32_t GetCurrentTierValue(TierType tierType) const;
    // The threshold of the next tier (at Gold, Gold's own).
    std::int32_t GetNextTierValue(TierType tierType) const;
    // The tier `newValue` reaches from `tierType`, passing as many thresholds as it meets or
    // exceeds (several in one call).
    TierType GetAchievementTier(TierType tierType, std::int32_t newValue) const;
    // How far `newValue` is from the tier's threshold towards the next one, 0 to 1; 1 at Gold.
    float CalculateProgress(TierType tierType, std::int32_t newValue) const;

    // "achievementLevel": [{"tierType": "Locked", "value": 0}, ...] with all four tiers and
    // rising thresholds.
    static std::shared_ptr<AchievementGoal> Read(const Runtime::AssetReader& reader);

    std::vector<AchievementTier> achievementLevel;
};
