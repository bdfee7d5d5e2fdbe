/*
 * Pays out a completed quest in tiles: the quests system's event runs HandleQuestCompleted, which
 * reads the amount from the quest's descriptor, adds it to the Classic provider and logs it. The
 * subscription lasts from Initialize to OnDestroyed.
 */
#include "Systems/QuestRewardSystem/ClassicQuestRewardSystem.h"

#include "Definitions/QuestDescriptor.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"

void ClassicQuestRewardSystem::Initialize() {
    IQuestsSystem& quests = *questsSystem;
    subscription =
        quests.OnQuestCompleted().Subscribe([this](Quest* quest) { HandleQuestCompleted(quest); });
    if (auto* object = dynamic_cast<Runtime::Object*>(&quests)) subscribedLife = object->Life();
}

void ClassicQuestRewardSystem::OnDestroyed() {
    auto alive = subscribedLife.lock();
    // The quests system may be destroyed before this one; its event is touched only while its life
    // flag still exists and is true.
    if (alive && *alive && questsSystem) questsSystem->OnQuestCompleted().Unsubscribe(subscription);
}

void ClassicQuestRewardSystem::HandleQuestCompleted(Quest* quest) {
    if (quest == nullptr || !quest->QuestDescriptor())
        throw Runtime::InvalidOperationError("No quest is assigned to object");
    const ClassicQuestReward reward = MakeReward(*quest->QuestDescriptor());
    // The log line comes after the grant, so a missing provider throws before anything is reported
    // as rewarded.
    ApplyReward(reward);
    Runtime::Log::Info("Rewarded player with {0} cells", reward.CellsReward());
}

ClassicQuestReward ClassicQuestRewardSystem::MakeReward(const QuestDescriptor& questDescriptor) {
    // Checked before the amount is read, so a descriptor without a reward ends in an error naming
    // it and the stock stays unchanged.
    if (questDescriptor.CellsReward() == nullptr)
        throw Runtime::EmptyReferenceError(questDescriptor.ToString() + " has no reward");
    return ClassicQuestReward(questDescriptor.CellsReward()->Amount());
}

void ClassicQuestRewardSystem::ApplyReward(const ClassicQuestReward& reward) {
    if (!classicCellsProvider)
        throw Runtime::EmptyReferenceError(ToString() + " has no Classic tile supply");
    classicCellsProvider->AddCells(reward.CellsReward());
}
