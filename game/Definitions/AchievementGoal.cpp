/*
 * Turns a value into a tier and a fraction of the way to the next one, using a list of thresholds
 * read from an asset. Climbing and progress both go through GetNextTierValue, which steps the tier
 * and then searches the list. They rely on the order that Read checks, so a list filled in another
 * way needs the same rising thresholds.
 */
#include "Definitions/AchievementGoal.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Resources/AssetReader.h"

using TierType = AchievementGoal::TierType;

TierType AchievementGoal::GetNextTierType(TierType tierType) {
    switch (tierType) {
        case TierType::Locked:
            return TierType::Bronze;
        case TierType::Bronze:
            return TierType::Silver;
        case TierType::Silver:
        case TierType::Gold:
            return TierType::Gold;
    }
    // Only a value outside the four enumerators gets here.
    return TierType::Gold;
}

std::int32_t AchievementGoal::GetCurrentTierValue(TierType tierType) const {
    for (const AchievementTier& tier : achievementLevel)
        if (tier.tierType == tierType) return tier.value;
    throw Runtime::KeyNotFoundError(Name() + " has no entry for tier " +
                                    std::to_string(static_cast<int>(tierType)));
}

std::int32_t AchievementGoal::GetNextTierValue(TierType tierType) const {
    return GetCurrentTierValue(GetNextTierType(tierType));
}

TierType AchievementGoal::GetAchievementTier(TierType tierType, std::int32_t newValue) const {
    // Climbs one tier per pass and never goes down. With thresholds 0, 10, 50 and 100, a value of
    // 60 from Locked passes 10 and 50, then stops below 100 at Silver.
    while (tierType != TierType::Gold && newValue >= GetNextTierValue(tierType))
        tierType = GetNextTierType(tierType);
    // The tier reached must have its own entry.
    GetCurrentTierValue(tierType);
    return tierType;
}

float AchievementGoal::CalculateProgress(TierType tierType, std::int32_t newValue) const {
    if (tierType == TierType::Gold) return 1.0f;
    const std::int64_t current = GetCurrentTierValue(tierType);
    // The subtraction is done in 64 bits, so distant values cannot overflow. From Bronze at 10 to
    // Silver at 50, a value of 20 gives 10 / 40 = 0.25. Nothing is clamped, so tierType must be
    // the tier newValue has reached.
    const std::int64_t done = static_cast<std::int64_t>(newValue) - current;
    const std::int64_t band = GetNextTierValue(tierType) - current;
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(band));
}

std::shared_ptr<AchievementGoal> AchievementGoal::Read(const Runtime::AssetReader& reader) {
    auto goal = std::make_shared<AchievementGoal>();
    auto levels = reader.Member("achievementLevel");
    for (const Runtime::AssetReader& level : levels.Elements()) {
        AchievementTier tier;
        tier.tierType = level.Member("tierType")
                            .AsEnum<TierType>({{"Locked", TierType::Locked},
                                               {"Bronze", TierType::Bronze},
                                               {"Silver", TierType::Silver},
                                               {"Gold", TierType::Gold}});
        tier.value = level.Member("value").AsInt();
        goal->achievementLevel.push_back(tier);
    }
    // Every tier once, thresholds rising: otherwise progress would divide by zero or run
    // backwards.
    for (int index = 0; index < 4; ++index) {
        const auto expected = static_cast<TierType>(index);
        // The size is tested first, so this condition never indexes a short list.
        if (goal->achievementLevel.size() != 4 ||
            goal->achievementLevel[static_cast<std::size_t>(index)].tierType != expected)
            levels.Fail("must list the tiers Locked, Bronze, Silver and Gold, in that order");
        if (index > 0 && goal->achievementLevel[static_cast<std::size_t>(index)].value <=
                             goal->achievementLevel[static_cast<std::size_t>(index - 1)].value)
            levels.Fail("the thresholds must rise from tier to tier");
    }
    return goal;
}
