// What the game does with the player's achievements: load and save the table, merge a
// game's counts and bests into it, grant the shared-link achievement, recompute Handyman.
#pragma once

#include "Systems/AchievementSystem/AchievementsGameData.h"

namespace Services {

class IAchievementService {
public:
    virtual ~IAchievementService() = default;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    virtual void CollectIncreaseData(
        const Systems::AchievementSystem::AchievementsGameData::Counters& gameData) = 0;
    virtual void CollectSettableData(
        const Systems::AchievementSystem::AchievementsGameData::Counters& gameData) = 0;
    virtual void InviteFriendListener() = 0;
    virtual void CollectHandyman() = 0;
};

}  // namespace Services
