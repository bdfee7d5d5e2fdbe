/*
 * Answers each completed quest with a fixed amount of clock time: the quests system's event runs
 * HandleQuestCompleted, which makes the reward and hands it to the Blitz provider. The
 * subscription made in Initialize is undone in OnDestroyed.
 */
#include "Systems/QuestRewardSystem/BlitzQuestRewardSystem.h"

#include "Definitions/QuestDescriptor.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"

void BlitzQuestRewardSystem::Initialize() {
    IQuestsSystem& quests = *questsSystem;
    subscription =
        quests.OnQuestCompleted().Subscribe([this](Quest* quest) { HandleQuestCompleted(quest); });
    // The weak life flag lets OnDestroyed find out whether the quests system went first, without
    // keeping it alive.
    if (auto* object = dynamic_cast<Runtime::Object*>(&quests)) subscribedLife = object->Life();
}

void BlitzQuestRewardSystem::OnDestroyed() {
    auto alive = subscribedLife.lock();
    if (alive && *alive && questsSystem) questsSystem->OnQuestCompleted().Unsubscribe(subscription);
}

void BlitzQuestRewardSystem::HandleQuestCompleted(Quest* quest) {
    // The descriptor is required although the amount does not depend on it.
    if (quest == nullptr || !quest->QuestDescriptor())
        throw Runtime::InvalidOperationError("No quest is assigned to object");
    ApplyReward(MakeReward(*quest->QuestDescriptor()));
}

BlitzQuestReward BlitzQuestRewardSystem::MakeReward(const QuestDescriptor&) {
    return BlitzQuestReward(timeReward);
}

void BlitzQuestRewardSystem::ApplyReward(const BlitzQuestReward& reward) {
    if (!blitzCellsProvider) throw Runtime::EmptyReferenceError(ToString() + " has no Blitz clock");
    blitzCellsProvider->AddTime(reward.TimeReward());
}
