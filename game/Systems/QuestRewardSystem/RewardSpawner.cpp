/*
 * Runs the reward popup as a coroutine: Spawn starts Launch, which scales the picture and label
 * up, sends off the items one by one and scales both down again. FlightEnd works out the end point
 * of each flight, and the animator on the same object carries out the flight. OnCreated must have
 * run first, since it fetches that animator and the default camera.
 */
#include "Systems/QuestRewardSystem/RewardSpawner.h"

#include "Definitions/Reward.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Utils/Tween/Tween.h"

using Utils::Tween::Tween;

namespace {

// Where an item flies to reach the target as the player sees it: the target's point on
// screen (the middle of an element of a screen canvas, else its world position seen by the
// camera), taken back into the world at the popup's own distance from the camera, so that the
// item crosses the screen towards the target wherever the camera has moved.
Runtime::Vector3 FlightEnd(const Runtime::Camera& camera, const Runtime::SceneObject& target,
                           const Runtime::Vector3& start) {
    Runtime::Vector3 screen = camera.WorldToScreenPoint(target.Position());
    const auto* element = target.GetComponent<Runtime::InterfaceRect>();
    const auto* canvas = target.GetComponentInParent<Runtime::Canvas>();
    // An element's rect is already in screen coordinates, so its middle replaces the projected
    // point: x 100 and width 40 give 120. The zero depth is only a placeholder for the next step.
    if (element && canvas && canvas->space == Runtime::CanvasSpace::Screen) {
        const Runtime::ScreenRect rect = element->Rect();
        screen = {rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
    }
    // ScreenToWorldPoint reads z as the distance from the camera, so the end point takes the depth
    // of the start.
    screen.z = camera.WorldToScreenPoint(start).z;
    return camera.ScreenToWorldPoint(screen);
}

}  // namespace

void RewardSpawner::OnCreated() {
    if (!camera) camera = Runtime::Camera::Main();
    if (label) label->Owner().SetActive(false);
    rewardAnimator = Owner().GetComponent<RewardAnimator>();
}

void RewardSpawner::Spawn(std::shared_ptr<const Reward> reward,
                          Runtime::Ref<Runtime::SceneObject> target, Callback callback) {
    // Launch takes its arguments by value: the coroutine's frame keeps them across its waits, when
    // references to this call's arguments would dangle.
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
    // Both start from zero on every launch, whatever scale an earlier run of the same popup left
    // behind.
    labelNode->SetLocalScale(Runtime::Vector3(0.0f));
    imageNode->SetLocalScale(Runtime::Vector3(0.0f));
    // The tween is not awaited, so with the defaults the items at 0 and 0.1 seconds leave while
    // the popup is still growing for 0.15.
    Tween::Add(Tween::Parallel(Tween::Scale(labelNode, Runtime::Vector3(1.0f), showDuration),
                               Tween::Scale(imageNode, Runtime::Vector3(1.0f), showDuration)));

    std::int32_t left = reward->Amount();
    while (true) {
        // An amount of 3 shows 2, 1 and 0 as its items leave, and the wait after the last item
        // passes before the hiding starts. Zero or less launches nothing.
        if (left <= 0) {
            Tween::Add(Tween::Sequence(
                Tween::Parallel(Tween::Scale(labelNode, Runtime::Vector3(0.0f), hideDuration),
                                Tween::Scale(imageNode, Runtime::Vector3(0.0f), hideDuration)),
                Tween::ImmediateAction([labelNode, imageNode] {
                    // This runs after the coroutine has ended, so it holds the nodes themselves
                    // and tests them in case they are gone by then.
                    if (labelNode) labelNode->SetActive(false);
                    if (imageNode) imageNode->SetActive(false);
                })));
            co_return;
        }
        left -= 1;
        if (label) label->text = Runtime::Format(format, left);
        // Camera, target and animator are tested for each item, because any of them may disappear
        // during a wait.
        if (!camera) throw Runtime::EmptyReferenceError(ToString() + " has no camera");
        if (!target) throw Runtime::EmptyReferenceError(ToString() + " has no target to fly to");
        const Runtime::Vector3 end = FlightEnd(*camera, *target, Owner().Position());
        if (!rewardAnimator)
            throw Runtime::EmptyReferenceError(ToString() + " has no reward animator");
        // The flight is a routine of the animator, so this loop does not wait for it and several
        // items can be in the air together.
        rewardAnimator->StartRoutine(rewardAnimator->LaunchReward(reward, Owner().Position(), end));
        if (callback) callback();
        co_await Runtime::WaitSeconds(interval);
    }
}
