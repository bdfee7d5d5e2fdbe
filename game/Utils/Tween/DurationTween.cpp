/*
 * Turns elapsed time into eased progress, which subclasses read after the base update.
 */
#include "Utils/Tween/DurationTween.h"

#include <algorithm>

namespace Utils::Tween {

DurationTween::DurationTween(float duration, InterpolationFunc interpolationFunc)
    : timer(duration), duration(duration), interpolationFunc(std::move(interpolationFunc)) {
    if (!this->interpolationFunc) this->interpolationFunc = [](float t) { return t; };
}

void DurationTween::Update(float delta) {
    // Returning here also keeps a zero duration away from the division below.
    if (timer <= 0) {
        isEnded = true;
        return;
    }
    timer = std::max(timer - delta, 0.0f);
    // The clamp above keeps the input at most 1; duration 2 with 0.5 left gives 0.75.
    progress = interpolationFunc(1 - timer / duration);
}

void DurationTween::ResetTime() {
    isEnded = false;
    timer = duration;
}

}  // namespace Utils::Tween
