/*
 * Walks a fixed table and adds to the parent one child per entry, each with an AchievementRow that
 * receives its type and two loaded assets. The entry's name serves three times, as the child's
 * name and as the asset's name in both folders, so renaming one means renaming both assets.
 */
#include "Scenes/AchievementRows.h"

#include <string>
#include <utility>

#include "Definitions/Achievement.h"
#include "Definitions/AchievementGoal.h"
#include "Entities/UI/AchievementRow.h"
#include "Scenes/SceneAuthoring.h"

namespace Content::AchievementRows {

using Systems::AchievementSystem::AchievementType;

void Build(Runtime::SceneObject& parent) {
    // The asset names of the achievements, in the order of the progress screen.
    static const std::pair<AchievementType, const char*> Achievements[] = {
        {AchievementType::Handyman, "Handyman"},
        {AchievementType::FieldFarm, "FieldFarm"},
        {AchievementType::FieldRoad, "FieldRoad"},
        {AchievementType::FieldHouse, "FieldHouse"},
        {AchievementType::FieldRiver, "FieldRiver"},
        {AchievementType::FieldForest, "FieldForest"},
        {AchievementType::QuestFarm, "QuestFarm"},
        {AchievementType::QuestForest, "QuestForest"},
        {AchievementType::QuestHouse, "QuestHouse"},
        {AchievementType::QuestRiver, "QuestRiver"},
        {AchievementType::QuestRoad, "QuestRoad"},
        {AchievementType::BuildFarm, "BuildFarm"},
        {AchievementType::BuildForest, "BuildForest"},
        {AchievementType::BuildHouse, "BuildHouse"},
        {AchievementType::BuildRiver, "BuildRiver"},
        {AchievementType::BuildRoad, "BuildRoad"},
        {AchievementType::InviteFriend, "InviteFriend"},
        {AchievementType::UniqueCell, "UniqueCell"}};
    // Children are created in table order, so moving an entry moves its row. Existing children are
    // not looked for: a second call on the same parent adds a second set.
    for (const auto& [type, name] : Achievements) {
        auto& row = Runtime::SceneObject::Create(name, &parent)
                        .AddComponent<Entities::UI::AchievementRow>();
        // Nothing checks that the type and the name of an entry belong together; a mismatched pair
        // would give this type another achievement's goal and look.
        row.type = type;
        row.achievementGoal =
            SceneAuthoring::LoadAsset<AchievementGoal>(std::string(AchievementGoal::Folder) + name);
        row.achievement =
            SceneAuthoring::LoadAsset<Achievement>(std::string(Achievement::Folder) + name);
    }
}

}  // namespace Content::AchievementRows
