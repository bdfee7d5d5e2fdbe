// One achievement's row of the progress screen: which achievement it shows, with its goal
// and its look. The achievements service reads the rows under a container to find each
// achievement's goal.
//   row.type = AchievementType::FieldFarm;  row.achievementGoal = goal;  row.achievement = look;
#pragma once

#include <memory>

#include "Definitions/Achievement.h"
#include "Definitions/AchievementGoal.h"
#include "Runtime/Scene/Component.h"
#include "Systems/AchievementSystem/AchievementType.h"

namespace Entities::UI {

class AchievementRow : public Runtime::Component {
public:
    std::shared_ptr<const Achievement> achievement;
    std::shared_ptr<const AchievementGoal> achievementGoal;
    Systems::AchievementSystem::AchievementType type =
        Systems::AchievementSystem::AchievementType::FieldFarm;
};

}  // namespace Entities::UI
