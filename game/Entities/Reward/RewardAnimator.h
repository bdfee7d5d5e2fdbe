// Flies reward items: each ShowReward makes a copy of the reward's item template at the
// start point and moves it towards the end point along the authored curves (horizontal
// and vertical progress, shrinking by `scale`, its clock sped up by `speed`), destroying
// it once it is within 0.1 units of the end.
//   animator.ShowReward(reward, popup.Position(), targetOnScreen);
#pragma once

#include "Entities/Reward/IRewardAnimator.h"
#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Component.h"
#include "Utils/Curve.h"

class RewardAnimator : public Runtime::Component, public IRewardAnimator {
public:
    // Starts LaunchReward on this component.
    void ShowReward(std::shared_ptr<const Reward> reward, const Runtime::Vector3& start,
                    const Runtime::Vector3& end) override;
    // One item's flight, frame by frame. A reward without an item template is an
    // EmptyReferenceError.
    Runtime::Routine LaunchReward(std::shared_ptr<const Reward> reward, Runtime::Vector3 start,
                                  Runtime::Vector3 end);

    // Authored, with their defaults (speedScale 0.01 to 5; the curves straight from (0, 0)
    // to (1, 1)).
    float speedScale = 1.0f;
    Utils::Curve speed = Utils::Curve::Line(0, 1);
    Utils::Curve scale = Utils::Curve::Line(0, 1);
    Utils::Curve vertical = Utils::Curve::Line(0, 1);
    Utils::Curve horizontal = Utils::Curve::Line(0, 1);
};
