// Flies one reward item from a world point to another (the reward popup's animator).
#pragma once

#include <memory>

#include "Runtime/Core/Math.h"

class Reward;

class IRewardAnimator {
public:
    virtual ~IRewardAnimator() = default;
    virtual void ShowReward(std::shared_ptr<const Reward> reward, const Runtime::Vector3& start,
                            const Runtime::Vector3& end) = 0;
};
