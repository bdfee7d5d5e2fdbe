// Shows a completed quest's reward: a reward popup over the quest tile launches one
// flying item per tile of `rewardItem` towards `targetUI`, each with a chime whose pitch
// rises from startPitch towards endPitch. Decoration only: the stock has already grown.
// The game scene wires the quests system's questCompleted to SpawnReward.
//   questsSystem.questCompleted.Add([&](Runtime::SceneObject& tile) { rewards.SpawnReward(tile);
//   });
#pragma once

#include <memory>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Definitions/Reward.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"
#include "Utils/IObjectsPool.h"
#include "Utils/PoolableObject.h"

class RewardSpawner;

class CellRewardSystem : public Core::System {
public:
    // The popup comes from the pool (usePool) or is a new copy of the poolable's template.
    // A missing reward item, poolable or popup spawner is an EmptyReferenceError.
    void SpawnReward(Runtime::SceneObject& root);

    // Authored, with their defaults.
    std::shared_ptr<const Reward> rewardItem;
    Runtime::Vector3 offset{0.0f};
    Runtime::Ref<Runtime::SceneObject> targetUI;
    std::shared_ptr<const Utils::PoolableObject> poolableReward;
    bool usePool = true;
    Runtime::AudioClipRef rewardSound;
    float startPitch = 0.6f;
    float endPitch = 1.2f;

private:
    RewardSpawner& ObtainPopup();

    Core::Dependency<Utils::IObjectsPool> objectsPool{this};
    Core::Dependency<ISoundsSystem> soundsSystem{this};
};
