/*
 * Forwards each update to the members still running and derives its own end from theirs, keeping
 * no progress itself.
 */
#include "Utils/Tween/ParallelTween.h"

#include <algorithm>

namespace Utils::Tween {

ParallelTween::ParallelTween(std::vector<TweenPtr> tweens) : tweens(std::move(tweens)) {
    // Update and IsEnded dereference members without a check, so nulls must go here.
    std::erase(this->tweens, nullptr);
}

void ParallelTween::Update(float delta) {
    for (const TweenPtr& tween : tweens)
        if (!tween->IsEnded()) tween->Update(delta);
}

bool ParallelTween::IsEnded() const {
    return std::all_of(tweens.begin(), tweens.end(),
                       [](const TweenPtr& tween) { return tween->IsEnded(); });
}

}  // namespace Utils::Tween
