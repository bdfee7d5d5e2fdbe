/*
 * Runs each reward's flight as its own routine, so several items can be in the air at once,
 * sharing only the authored curves and speed.
 */
#include "Entities/Reward/RewardAnimator.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Definitions/Reward.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

namespace {

// In world units, measured in a straight line to the end point.
constexpr float ArrivalDistance = 0.1f;

}  // namespace

void RewardAnimator::ShowReward(std::shared_ptr<const Reward> reward, const Runtime::Vector3& start,
                                const Runtime::Vector3& end) {
    StartRoutine(LaunchReward(std::move(reward), start, end));
}

// The arguments are taken by value because the routine goes on over later frames, after the
// caller's own are gone.
Runtime::Routine RewardAnimator::LaunchReward(std::shared_ptr<const Reward> reward,
                                              Runtime::Vector3 start, Runtime::Vector3 end) {
    auto itemTemplate = reward ? reward->Template() : nullptr;
    if (!itemTemplate)
        throw Runtime::EmptyReferenceError(ToString() + " has no reward item template to fly");
    Runtime::Ref<Runtime::SceneObject> item =
        &itemTemplate->Instantiate(start, Runtime::Quaternion(1, 0, 0, 0));
    float time = 0;
    // Arrival ends the flight, and so does the item being destroyed elsewhere between frames.
    while (item) {
        if (glm::distance(item->Position(), end) < ArrivalDistance) {
            item->SetPosition(end);
            Runtime::SceneObject::Destroy(item.Get());
            co_return;
        }
        // Depth follows the clock itself, held to 0 to 1, not a curve.
        item->SetPosition({start.x + (end.x - start.x) * horizontal.Evaluate(time),
                           start.y + (end.y - start.y) * vertical.Evaluate(time),
                           start.z + (end.z - start.z) * std::clamp(time, 0.0f, 1.0f)});
        item->SetLocalScale(Runtime::Vector3(1.0f - scale.Evaluate(time)));
        const float delta = Runtime::Time::DeltaTime();
        // With the default curves, a 0.02 s frame at time 0.5 adds 0.02 + 0.02 * 0.5 = 0.03.
        time += speedScale * (delta + delta * speed.Evaluate(time));
        co_await Runtime::NextFrame();
    }
}
