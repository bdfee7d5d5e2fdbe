#include "Systems/QuestRewardSystem/RewardSpawner.h"

#include "Definitions/Reward.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Utils/CanvasUtils.h"
#include "Utils/Tween/Tween.h"

using Utils::Tween::Tween;

void RewardSpawner::OnCreated() {
    if (!camera) camera = Runtime::Camera::Main();
    if (label) label->Owner().SetActive(false);
    rewardAnimator = Owner().GetComponent<RewardAnimator>();
}

void RewardSpawner::Spawn(std::shared_ptr<const Reward> reward,
                          Runtime::Ref<Runtime::SceneObject> target, Callback callback) {
    StartRoutine(Launch(std::move(reward), std::move(target), std::move(callback)));
}

Runtime::Routine RewardSpawner::Launch(std::shared_ptr<const Reward> reward,
                                       Runtime::Ref<Runtime::SceneObject> target,
                                       Callback callback) {
    if (!reward) throw Runtime::EmptyReferenceError(ToString() + " was given no reward");
    if (!label || !image)
        throw Runtime::EmptyReferenceError(ToString() + " needs its picture and its label");
    Runtime::Ref<Runtime::SceneObject> labelNode = &label->Owner();
    Runtime::Ref<Runtime::SceneObject> imageNode = &image->Owner();

    labelNode->SetActive(true);
    imageNode->SetActive(true);
    labelNode->SetLocalScale(Runtime::Vector3(0.0f));
    imageNode->SetLocalScale(Runtime::Vector3(0.0f));
    Tween::Add(Tween::Parallel(Tween::Scale(labelNode, Runtime::Vector3(1.0f), showDuration),
                               Tween::Scale(imageNode, Runtime::Vector3(1.0f), showDuration)));

    std::int32_t left = reward->Amount();
    while (true) {
        if (left <= 0) {
            Tween::Add(Tween::Sequence(
                Tween::Parallel(Tween::Scale(labelNode, Runtime::Vector3(0.0f), hideDuration),
                                Tween::Scale(imageNode, Runtime::Vector3(0.0f), hideDuration)),
                Tween::ImmediateAction([labelNode, imageNode] {
                    if (labelNode) labelNode->SetActive(false);
                    if (imageNode) imageNode->SetActive(false);
                })));
            co_return;
        }
        left -= 1;
        if (label) label->text = Runtime::Format(format, left);
        if (!camera) throw Runtime::EmptyReferenceError(ToString() + " has no camera");
        if (!target) throw Runtime::EmptyReferenceError(ToString() + " has no target to fly to");
        const Runtime::Vector3 end =
            Utils::CanvasUtils::WorldToUIPosition(*camera, target->Position());
        if (!rewardAnimator)
            throw Runtime::EmptyReferenceError(ToString() + " has no reward animator");
        rewardAnimator->StartRoutine(rewardAnimator->LaunchReward(reward, Owner().Position(), end));
        if (callback) callback();
        co_await Runtime::WaitSeconds(interval);
    }
}
