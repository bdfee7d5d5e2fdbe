/*
 * Merges a game's counters into the saved table and derives tiers and progress from the goals on
 * the scene's rows. The two counter merges share one template and differ only in how an amount
 * enters the table. Rows must be registered through SetAchievementsRow before a merge, because a
 * missing goal throws. CollectHandyman works from the tiers of the other entries, so it takes a
 * merge into account only when called after it.
 */
#include "Services/AchievementService.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"

namespace Services {

using Data::Achievements::AllAchievementsData;
using Systems::AchievementSystem::AchievementTierType;

void AchievementService::Initialized() { table.UseDataFiles(); }

void AchievementService::SetAchievementsRow(Runtime::SceneObject& container) {
    // Cleared first so that rows of an earlier container do not linger beside the new ones.
    achievementRows.clear();
    for (Entities::UI::AchievementRow* row :
         container.GetComponentsInChildren<Entities::UI::AchievementRow>(true))
        achievementRows[row->type] = Runtime::Ref<Entities::UI::AchievementRow>(row);
}

// For each counter the order is value, tier, progress: the operation returns the new value, and
// the goal judges both the tier and the progress by it.
template <typename ValueOperation>
void AchievementService::Collect(const Counters& gameData, ValueOperation operation) {
    AllAchievementsData& achievements = table.Record();
    for (const auto& [type, amount] : gameData) {
        const std::int32_t newValue = operation(achievements, type, amount);
        // The operation has already run, so a Gold entry still takes its amount but needs no row
        // or goal.
        if (achievements.IsGoldTier(type)) continue;
        auto row = achievementRows.find(type);
        if (row == achievementRows.end() || !row->second || !row->second->achievementGoal)
            throw Runtime::KeyNotFoundError("No achievement row with a goal for achievement " +
                                            std::to_string(static_cast<std::int32_t>(type)));
        const AchievementGoal& goal = *row->second->achievementGoal;
        achievements.SetTierType(
            type, goal.GetAchievementTier(achievements.Get(type).currentTierType, newValue));
        // The tier is read again here, after SetTierType, so progress is measured from the tier
        // just reached.
        achievements.SetProgress(
            type, goal.CalculateProgress(achievements.Get(type).currentTierType, newValue));
    }
}

void AchievementService::CollectIncreaseData(const Counters& gameData) {
    Collect(gameData, [](AllAchievementsData& table, AchievementType type, std::int32_t count) {
        return table.IncreaseValue(type, count);
    });
}

void AchievementService::CollectSettableData(const Counters& gameData) {
    Collect(gameData, [](AllAchievementsData& table, AchievementType type, std::int32_t best) {
        return table.SetValue(type, best);
    });
}

// Handyman's tier is the lowest tier among the other achievements, and its progress is the share
// of them already above that tier. With four others, one at the lowest tier and three above it,
// the progress is 3 / 4 = 0.75 and the value is 3. When all share one tier, both are 0.
void AchievementService::CollectHandyman() {
    AllAchievementsData& achievements = table.Record();
    AchievementTierType minTier = AchievementTierType::Gold;
    // Handyman itself is left out, since its own old tier would otherwise hold the minimum down.
    for (const auto& [type, entry] : achievements.Data)
        if (type != AchievementType::Handyman && entry.currentTierType < minTier)
            minTier = entry.currentTierType;
    std::int32_t above = 0;
    std::int32_t others = 0;
    for (const auto& [type, entry] : achievements.Data) {
        if (type == AchievementType::Handyman) continue;
        ++others;
        if (entry.currentTierType > minTier) ++above;
    }
    achievements.SetTierType(AchievementType::Handyman, minTier);
    // The check on others avoids a division by zero when the table has no other entry.
    achievements.SetProgress(
        AchievementType::Handyman,
        others == 0 ? 0.0f : static_cast<float>(above) / static_cast<float>(others));
    achievements.SetValue(AchievementType::Handyman, above);
}

// Grants the achievement outright, so it needs neither a row nor a goal; a repeated call passes
// the same values again.
void AchievementService::InviteFriendListener() {
    AllAchievementsData& achievements = table.Record();
    achievements.SetValue(AchievementType::InviteFriend, 1);
    achievements.SetProgress(AchievementType::InviteFriend, 1);
    achievements.SetTierType(AchievementType::InviteFriend, AchievementTierType::Gold);
}

}  // namespace Services
