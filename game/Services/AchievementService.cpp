#include "Services/AchievementService.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"
#include "Services/DataFiles.h"

namespace Services {

using Data::Achievements::AllAchievementsData;
using Systems::AchievementSystem::AchievementTierType;

void AchievementService::Initialized() {
    loader = DataFiles::Loader<AllAchievementsData>();
    LoadData();
}

void AchievementService::SetLoader(std::unique_ptr<Utils::ILoader<AllAchievementsData>> value) {
    loader = std::move(value);
    LoadData();
}

void AchievementService::LoadData() {
    std::shared_ptr<AllAchievementsData> loaded = loader ? loader->Load(FileName) : nullptr;
    achievementsData = loaded ? std::move(loaded) : std::make_shared<AllAchievementsData>();
}

void AchievementService::SaveData() {
    if (loader) loader->Save(*achievementsData, FileName);
}

void AchievementService::SetAchievementsRow(Runtime::SceneObject& container) {
    achievementRows.clear();
    for (Entities::UI::AchievementRow* row :
         container.GetComponentsInChildren<Entities::UI::AchievementRow>(true))
        achievementRows[row->type] = Runtime::Ref<Entities::UI::AchievementRow>(row);
}

template <typename ValueOperation>
void AchievementService::Collect(const Counters& gameData, ValueOperation operation) {
    AllAchievementsData& table = *achievementsData;
    for (const auto& [type, amount] : gameData) {
        const std::int32_t newValue = operation(table, type, amount);
        if (table.IsGoldTier(type)) continue;
        auto row = achievementRows.find(type);
        if (row == achievementRows.end() || !row->second || !row->second->achievementGoal)
            throw Runtime::KeyNotFoundError("No achievement row with a goal for achievement " +
                                            std::to_string(static_cast<std::int32_t>(type)));
        const AchievementGoal& goal = *row->second->achievementGoal;
        table.SetTierType(type, goal.GetAchievementTier(table.Get(type).currentTierType, newValue));
        table.SetProgress(type, goal.CalculateProgress(table.Get(type).currentTierType, newValue));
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

void AchievementService::CollectHandyman() {
    AllAchievementsData& table = *achievementsData;
    AchievementTierType minTier = AchievementTierType::Gold;
    for (const auto& [type, entry] : table.Data)
        if (type != AchievementType::Handyman && entry.currentTierType < minTier)
            minTier = entry.currentTierType;
    std::int32_t above = 0;
    std::int32_t others = 0;
    for (const auto& [type, entry] : table.Data) {
        if (type == AchievementType::Handyman) continue;
        ++others;
        if (entry.currentTierType > minTier) ++above;
    }
    table.SetTierType(AchievementType::Handyman, minTier);
    table.SetProgress(AchievementType::Handyman,
                      others == 0 ? 0.0f : static_cast<float>(above) / static_cast<float>(others));
    table.SetValue(AchievementType::Handyman, above);
}

void AchievementService::InviteFriendListener() {
    AllAchievementsData& table = *achievementsData;
    table.SetValue(AchievementType::InviteFriend, 1);
    table.SetProgress(AchievementType::InviteFriend, 1);
    table.SetTierType(AchievementType::InviteFriend, AchievementTierType::Gold);
}

}  // namespace Services
