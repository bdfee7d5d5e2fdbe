/*
 * Puts a reward popup above a tile and gives it the callback that plays its chimes. ObtainPopup
 * supplies the popup, from the pool or as a fresh copy, and SpawnReward places it and starts it;
 * the popup then decides when each chime sounds.
 */
#include "Systems/QuestRewardSystem/CellRewardSystem.h"

#include "Runtime/Core/Errors.h"
#include "Systems/QuestRewardSystem/RewardSpawner.h"

RewardSpawner& CellRewardSystem::ObtainPopup() {
    if (!poolableReward) throw Runtime::EmptyReferenceError(ToString() + " has no reward popup");
    Runtime::SceneObject* popup = nullptr;
    if (usePool) {
        popup = &objectsPool->Obtain(*poolableReward);
    } else {
        if (!poolableReward->Template())
            throw Runtime::EmptyReferenceError(ToString() + " has a reward popup without template");
        popup = &poolableReward->Template()->Instantiate();
    }
    auto* spawner = popup->GetComponent<RewardSpawner>();
    if (spawner == nullptr)
        throw Runtime::EmptyReferenceError(ToString() + ": the reward popup has no RewardSpawner");
    return *spawner;
}

void CellRewardSystem::SpawnReward(Runtime::SceneObject& root) {
    if (!rewardItem) throw Runtime::EmptyReferenceError(ToString() + " has no reward item");
    // One running pitch per popup, shared by its chimes.
    auto pitch = std::make_shared<float>(startPitch);
    RewardSpawner& popup = ObtainPopup();
    popup.Owner().SetPosition(root.Position() + offset);
    // With pitches 0.6 to 1.2 and an amount of 6 the step is 0.1, so the chimes run from 0.6 to
    // 1.1: endPitch itself is not reached. An amount of zero or less must not be divided by.
    const float step = rewardItem->Amount() > 0
                           ? (endPitch - startPitch) / static_cast<float>(rewardItem->Amount())
                           : 0.0f;
    ISoundsSystem* sounds = soundsSystem.Get();
    Runtime::AudioClipRef clip = rewardSound;
    // The popup calls this after SpawnReward has returned, so it captures copies and the shared
    // pitch, not locals by reference.
    popup.Spawn(rewardItem, targetUI, [sounds, clip, pitch, step] {
        if (sounds != nullptr) sounds->PlayClip(clip, *pitch);
        *pitch += step;
    });
}
