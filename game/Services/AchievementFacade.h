// Scene component for authored bindings to the achievements: when created it hands the
// service the rows under `achievements` (which give every achievement its goal) and it
// forwards every operation; it saves the table when it is destroyed or the application quits.
//   facade.achievements = &rowsContainer;   // before the object is created
#pragma once

#include "Runtime/Scene/Component.h"
#include "Services/AchievementService.h"
#include "Services/IAchievementService.h"

namespace Services {

class AchievementFacade : public Runtime::Component, public IAchievementService {
public:
    // Authored: the container of the achievement rows.
    Runtime::SceneObject* achievements = nullptr;

    void OnCreated() override;
    void OnDestroyed() override { SaveData(); }
    void OnApplicationQuit() override { SaveData(); }

    void LoadData() override { AchievementService::Instance().LoadData(); }
    void SaveData() override { AchievementService::Instance().SaveData(); }
    void CollectIncreaseData(const AchievementService::Counters& gameData) override {
        AchievementService::Instance().CollectIncreaseData(gameData);
    }
    void CollectSettableData(const AchievementService::Counters& gameData) override {
        AchievementService::Instance().CollectSettableData(gameData);
    }
    void InviteFriendListener() override { AchievementService::Instance().InviteFriendListener(); }
    void CollectHandyman() override { AchievementService::Instance().CollectHandyman(); }
};

}  // namespace Services
