/*
 * Runs the base countdown first, then hands the resulting progress to a callback.
 */
#include "Utils/Tween/ActionTween.h"

namespace Utils::Tween {

ActionTween::ActionTween(float duration, InterpolationFunc interpolationFunc, ProgressAction action)
    : DurationTween(duration, std::move(interpolationFunc)), action(std::move(action)) {}

void ActionTween::Update(float delta) {
    DurationTween::Update(delta);
    // Calling an empty std::function would throw std::bad_function_call, so an unset action is
    // skipped.
    if (action) action(Progress());
}

}  // namespace Utils::Tween
