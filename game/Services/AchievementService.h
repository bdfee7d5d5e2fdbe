// The player's achievements for the whole process: the table of "achievements.dat", loaded
// on first use, and the rows that give each achievement its goal (SetAchievementsRow with
// the container of the rows). Merging a game climbs tiers as the goals say.
//   auto& achievements = Services::AchievementService::Instance();
//   achievements.CollectIncreaseData(gameData.IncreaseData);  achievements.SaveData();
#pragma once

#include <memory>
#include <string>

#include "Core/Service.h"
#include "Data/Achievements/AllAchievementsData.h"
#include "Entities/UI/AchievementRow.h"
#include "Runtime/Scene/Object.h"
#include "Services/IAchievementService.h"
#include "Services/PersistedRecord.h"
#include "Utils/ILoader.h"
#include "Utils/Serialization/OrderedMap.h"

namespace Runtime {
class SceneObject;
}

namespace Services {

class AchievementService : public Core::Service<AchievementService>, public IAchievementService {
public:
    using AchievementType = Systems::AchievementSystem::AchievementType;
    using Counters = Systems::AchievementSystem::AchievementsGameData::Counters;
    static constexpr const char* FileName = "achievements.dat";

    void Initialized() override;

    // IAchievementService
    // A missing or empty file gives a new table.
    void LoadData() override { table.Load(); }
    void SaveData() override { table.Save(); }
    void CollectIncreaseData(const Counters& gameData) override;
    void CollectSettableData(const Counters& gameData) override;
    void InviteFriendListener() override;
    void CollectHandyman() override;

    // The rows under `container` (itself and its descendants) by type; a later row of a
    // type replaces an earlier one.
    void SetAchievementsRow(Runtime::SceneObject& container);

    Data::Achievements::AllAchievementsData& AchievementsData() { return table.Record(); }
    // Rows belong to their scene; one whose scene is gone reads as empty.
    const Utils::Serialization::OrderedMap<AchievementType,
                                           Runtime::Ref<Entities::UI::AchievementRow>>&
    AchievementRows() const {
        return achievementRows;
    }

    // Replaces the file layer (tests keep the table in memory this way) and loads again.
    void SetLoader(std::unique_ptr<Utils::ILoader<Data::Achievements::AllAchievementsData>> value) {
        table.SetLoader(std::move(value));
    }

private:
    friend class Core::Service<AchievementService>;
    AchievementService() = default;

    template <typename ValueOperation>
    void Collect(const Counters& gameData, ValueOperation operation);

    PersistedRecord<Data::Achievements::AllAchievementsData> table{FileName};
    Utils::Serialization::OrderedMap<AchievementType, Runtime::Ref<Entities::UI::AchievementRow>>
        achievementRows;
};

}  // namespace Services
