// Blitz's quest reward: every completed quest adds timeReward seconds to the clock,
// whatever its descriptor says.
#pragma once

#include <cstdint>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/QuestRewardSystem/BlitzQuestReward.h"
#include "Systems/QuestRewardSystem/IQuestRewardSystem.h"
#include "Systems/QuestsSystem/IQuestsSystem.h"

class Quest;

class BlitzQuestRewardSystem : public Core::System, public IQuestRewardSystem<BlitzQuestReward> {
public:
    // Subscribes HandleQuestCompleted to the quests system.
    void Initialize() override;
    void OnDestroyed() override;

    void HandleQuestCompleted(Quest* quest);
    BlitzQuestReward MakeReward(const QuestDescriptor& questDescriptor) override;
    // A missing Blitz provider is an EmptyReferenceError.
    void ApplyReward(const BlitzQuestReward& reward) override;

    // Authored.
    std::int32_t timeReward = 10;
    Runtime::Ref<BlitzCellsProvider> blitzCellsProvider;

private:
    Core::Dependency<IQuestsSystem> questsSystem{this};
    Runtime::SubscriptionHandle subscription = 0;
    std::weak_ptr<bool> subscribedLife;
};
