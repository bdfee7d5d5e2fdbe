// Classic's quest reward: every completed quest adds its reward's tiles to the stock at
// once (the stock is reported after the placement) and logs "Rewarded player with {0} cells".
#pragma once

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/QuestRewardSystem/ClassicQuestReward.h"
#include "Systems/QuestRewardSystem/IQuestRewardSystem.h"
#include "Systems/QuestsSystem/IQuestsSystem.h"

class Quest;

class ClassicQuestRewardSystem : public Core::System,
                                 public IQuestRewardSystem<ClassicQuestReward> {
public:
    // Subscribes HandleQuestCompleted to the quests system.
    void Initialize() override;
    void OnDestroyed() override;

    void HandleQuestCompleted(Quest* quest);
    // The descriptor's reward amount; a descriptor without reward is an EmptyReferenceError.
    ClassicQuestReward MakeReward(const QuestDescriptor& questDescriptor) override;
    // A missing Classic provider is an EmptyReferenceError.
    void ApplyReward(const ClassicQuestReward& reward) override;

    // Authored.
    Runtime::Ref<ClassicCellsProvider> classicCellsProvider;

private:
    Core::Dependency<IQuestsSystem> questsSystem{this};
    Runtime::SubscriptionHandle subscription = 0;
    std::weak_ptr<bool> subscribedLife;
};
